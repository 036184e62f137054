#pragma once
// Waits a time of game time. It always completes from its delayed call, never inside its start,
// so a zero wait still lets one frame pass; a stopped game clock holds it.
#include "engine/tween/Tween.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitTimeTask : public BasicTask {
 public:
  float timeInSeconds = 0.0f;
  Engine::Tweening::Tween delayedTween;

  void OnValidate() override {}
  void StartTask() override;
  // The call has fired by the time the step completes; it is not cancelled here.
  void ManualOnDestroy() override { delayedTween.Kill(); }
};

}  // namespace Core::TaskSystem::Tasks
