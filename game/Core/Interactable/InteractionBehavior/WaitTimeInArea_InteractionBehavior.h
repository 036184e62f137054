#pragma once
// A wait that runs only while a character stands in its trigger area: the first to enter works,
// leaving stops the ticks (the time done stays) and another character still inside takes over.
// Entries and exits count only while the step is needed.
#include "game/Core/Interactable/InteractionBehavior/WaitTime_InteractionBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class WaitTimeInArea_InteractionBehavior : public WaitTime_InteractionBehavior {
 public:
  using Character = Core::Characters::IInteractableObject;

  bool isHideInteractableArea = true;
  Engine::Ptr<Interactions::InteractableArea> interactableArea;
  Engine::Ptr<Character> workCharacter;
  bool isWork = false;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void StopInteraction() override;

  // Editor fill: an empty area becomes the first one among the step's children.
  virtual void OnValidate();
  virtual void InteractableArea_OnEnterArea(Character* character);
  virtual void InteractableArea_OnExitArea(Character* character);

  void OnDestroy() override;

 private:
  void Unsubscribe();
};

}  // namespace Core::Interactable::InteractionBehavior
