#pragma once
// Switches whether a trigger area reacts, `delay` seconds after its start; completes 0.01 s (game
// time) after its start whatever the delay, so with a longer one the chain has moved on first.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class AreaInteractionEnabled_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Interactions::InteractableArea> interactableArea;
  bool isSetOnInit = false;
  bool IsInteractionEnabled = true;
  float delay = 0.0f;

  void Init() override;
  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
