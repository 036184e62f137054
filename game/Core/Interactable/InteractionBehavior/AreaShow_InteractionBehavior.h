#pragma once
// Shows a trigger area; completes 0.01 s (real time) after its start.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class AreaShow_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Interactions::InteractableArea> interactableArea;
  bool showOnInit = false;

  void Init() override;
  void DoNeedInteraction() override;
  void CompleteImmediately() override;
};

}  // namespace Core::Interactable::InteractionBehavior
