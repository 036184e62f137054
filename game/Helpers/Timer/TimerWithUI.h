#pragma once
// A countdown label in minutes and seconds that runs on frame time and calls its owner back at
// zero. Its routine runs on the shared host, so it keeps counting while the label is inactive:
// the owner stops it before the label goes away.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace Core::Helpers {

class TimerWithUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Text> timerText;
  Engine::RoutineHandle updateTimeRoutine;
  float currentTime = 0.0f;
  float totalTime = 0.0f;

  // Restarts the countdown from `time` seconds; a running one is stopped without its callback.
  void Init(float time, std::function<void()> callback);
  void DisableTimer();

 protected:
  void OnDestroy() override;

 private:
  static Engine::Routine UpdateTime(Engine::Ptr<TimerWithUI> self, std::function<void()> callback);
  void SetText(const char* text);
};

}  // namespace Core::Helpers
