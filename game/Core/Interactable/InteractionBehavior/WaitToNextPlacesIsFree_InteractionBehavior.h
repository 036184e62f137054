#pragma once
// Waits until a next place of the owning place has room: inside its start when one has, else with
// a red bar and a message, checking again every frame. There is no time-out.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class WaitToNextPlacesIsFree_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::MessageBar> messageBar;
  Core::Localization::LocalizationTextFormatObjects localizationText;

  // Editor fill: empty bars are taken from the step's children.
  void OnValidate();

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

 private:
  bool HasRoom() const;
  Engine::Routine CheckRoom();

  Engine::RoutineHandle checkRoutine_;
};

}  // namespace Core::Interactable::InteractionBehavior
