#include "game/Core/UI/DailyPass/DailyPassIntroductionUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"

namespace Core::UI::DailyPass {

void DailyPassIntroductionUIAnimation::Init(DailyPass_IntroductionUI* window) {
  dailyPassIntroductionUI = Engine::Ptr<DailyPass_IntroductionUI>(window);
  if (content) content->SetAlpha(0.0f);
}

bool DailyPassIntroductionUIAnimation::IsEnabledContent() const { return content && content->gameObject()->activeSelf(); }

void DailyPassIntroductionUIAnimation::SetContentActive(bool active) {
  if (content) content->gameObject()->SetActive(active);
}

// A fade running in the other direction gives way to the new one.
Engine::RoutineHandle DailyPassIntroductionUIAnimation::Show() {
  StopCoroutine(running_);
  running_ = StartCoroutine(ShowRoutine());
  return running_;
}

Engine::RoutineHandle DailyPassIntroductionUIAnimation::Hide(std::function<void()> onEnd) {
  StopCoroutine(running_);
  running_ = StartCoroutine(HideRoutine(std::move(onEnd)));
  return running_;
}

Engine::Routine DailyPassIntroductionUIAnimation::ShowRoutine() {
  if (!content) co_return;
  Engine::Tweening::DOTween::Kill(content.get());
  SetContentActive(true);
  co_await Engine::UI::DOFade(*content, 1.0f, kFadeTime);
}

Engine::Routine DailyPassIntroductionUIAnimation::HideRoutine(std::function<void()> onEnd) {
  if (content) {
    Engine::Tweening::DOTween::Kill(content.get());
    co_await Engine::UI::DOFade(*content, 0.0f, kFadeTime);
  }
  SetContentActive(false);
  if (onEnd) onEnd();
}

}  // namespace Core::UI::DailyPass
