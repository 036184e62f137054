#pragma once
// Hides a trigger area (animated, or at once); completes 0.01 s (real time) after its start.
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class AreaHide_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Interactions::InteractableArea> interactableArea;
  bool hideOnInit = false;
  bool hideImmediately = false;

  void Init() override;
  void DoNeedInteraction() override;
  // Always the animated hide.
  void CompleteImmediately() override;

 private:
  void HideArea();
};

}  // namespace Core::Interactable::InteractionBehavior
