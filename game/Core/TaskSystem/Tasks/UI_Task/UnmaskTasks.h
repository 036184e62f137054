#pragma once
// Steps of the unmask overlay that darkens the screen around one control or object: show it, show
// it once its target exists, hide it, and wait until it has gone.

#include "engine/routines/Routine.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/UI/Tutorial/UnmaskSettings.h"

namespace Core::TaskSystem::Tasks {

class ShowTutorialUnmaskTask : public BasicTask {
 public:
  // Show the overlay again when a resumed list replays the step.
  bool useCompleteImmediately = false;
  ::Core::UI::UnmaskSettings settings;

  void StartTask() override;
  void CompleteTaskImmediately() override;

 protected:
  void ShowUnmask();
};

// Looks for the overlay's target every 0.2 s on its own object; a target that never comes keeps the
// step waiting until its object goes.
class SafeShowTutorialUnmask : public ShowTutorialUnmaskTask {
 public:
  static constexpr float kPollSeconds = 0.2f;
  void StartTask() override;

 private:
  Engine::Routine WaitTargetAndShow();
};

class HideTutorialUnmaskTask : public BasicTask {
 public:
  void StartTask() override;
};

class WaitHideTutorialUnmaskTask : public BasicTask {
 public:
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void TutorialUnmaskUIProvider_OnHide();
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
