#pragma once
// One part of an assembly: asks for the part like a need step, lets it fly to where it belongs on
// the assembly, and once it has landed shows the part there instead; completes at the landing.
#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ItemAssembly_InteractionBehavior : public NeedItem_InteractionBehavior {
 public:
  // The part as shown on the assembly.
  Engine::Ptr<Engine::GameObject> referenceModel;

  void DoNeedInteraction() override;
  void CompleteImmediately() override;
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
};

}  // namespace Core::Interactable::InteractionBehavior
