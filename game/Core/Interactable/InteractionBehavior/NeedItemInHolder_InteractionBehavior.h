#pragma once
// A need step whose item may be there already: the holder admits the kind from the start, and a
// run that finds the kind in the holder completes 0.01 s (real time) later without asking anyone.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class NeedItemInHolder_InteractionBehavior : public NeedItem_InteractionBehavior {
 public:
  // Count only unreserved items when testing whether the kind is there.
  bool isCheckReserveItem = false;

  void Init() override;
  void DoNeedInteraction() override;
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) override;
  void CompleteInteraction() override;

  void OnDestroy() override;

 private:
  bool HolderHasKind() const;

  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
