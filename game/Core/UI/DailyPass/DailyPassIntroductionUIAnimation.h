#pragma once
// Fades the daily pass introduction in and out over half a second.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"

namespace Core::UI::DailyPass {

class DailyPass_IntroductionUI;

class DailyPassIntroductionUIAnimation : public Engine::Behaviour {
 public:
  static constexpr float kFadeTime = 0.5f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<DailyPass_IntroductionUI> dailyPassIntroductionUI;

  // Starts transparent.
  void Init(DailyPass_IntroductionUI* window);
  bool IsEnabledContent() const;
  void SetContentActive(bool active);
  Engine::RoutineHandle Show();
  // The callback, when given, runs once the content is faded out and switched off.
  Engine::RoutineHandle Hide(std::function<void()> onEnd);

 private:
  Engine::Routine ShowRoutine();
  Engine::Routine HideRoutine(std::function<void()> onEnd);
  Engine::RoutineHandle running_;
};

}  // namespace Core::UI::DailyPass
