#pragma once
// Waits for a character carrying an item of a kind in an area: checked at the start and at every
// later entry (someone inside who picks the item up later is not noticed). There is no time-out.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/AreaEntryWatch.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class WaitItemInteractorInArea_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::ItemData> expectedItem;
  Engine::Ptr<Interactions::InteractableArea> interactableArea;

  void DoNeedInteraction() override;
  void DoCompleteInteraction() override { entryWatch_.Stop(); }

  void OnDestroy() override { entryWatch_.Stop(); }

 private:
  bool Carries(Core::Characters::IInteractableObject* character) const;
  void Area_OnEnterArea(Core::Characters::IInteractableObject* character);

  AreaEntryWatch entryWatch_;
};

}  // namespace Core::Interactable::InteractionBehavior
