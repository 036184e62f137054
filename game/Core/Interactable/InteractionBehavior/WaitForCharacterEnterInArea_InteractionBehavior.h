#pragma once
// Waits for someone in an area: 0.1 s (real time) after its start when someone is inside already,
// else on the first entry. There is no time-out.
#include "game/Core/Interactable/InteractionBehavior/AreaEntryWatch.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class WaitForCharacterEnterInArea_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Interactions::InteractableArea> interactableArea;

  // Editor fill: an unset area becomes the child area.
  void OnValidate();

  void DoNeedInteraction() override;
  void DoCompleteInteraction() override { entryWatch_.Stop(); }

  void OnDestroy() override { entryWatch_.Stop(); }

 private:
  void Area_OnEnterArea(Core::Characters::IInteractableObject* character);

  AreaEntryWatch entryWatch_;
};

}  // namespace Core::Interactable::InteractionBehavior
