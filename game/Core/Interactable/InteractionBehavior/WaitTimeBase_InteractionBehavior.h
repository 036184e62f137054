#pragma once
// A timed step that shows its progress on a bar and, when asked, the seconds left as a countdown.
// Being needed only shows them; something else starts the ticks.
#include <string>

#include "engine/ui/Text.h"
#include "game/Core/Interactable/InteractionBehavior/TimeInteractionBehaviorBase.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable::InteractionBehavior {

class WaitTimeBase_InteractionBehavior : public TimeInteractionBehaviorBase {
 public:
  Engine::Ptr<Core::UI::ProgressBar> waitTimeProgressBar;
  Engine::Ptr<Engine::UI::Text> timerUI;
  bool useProgressBar = true;
  bool useTimer = false;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void StartInteraction() override;
  void StopInteraction() override;

  // The seconds left, rounded up, as a decimal integer.
  std::string RemainingSecondsText() const;

  void OnDestroy() override;

 private:
  void OnProgress(float fraction);
  void WriteTimer();
};

}  // namespace Core::Interactable::InteractionBehavior
