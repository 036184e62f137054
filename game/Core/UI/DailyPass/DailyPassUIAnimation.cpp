#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::DailyPass {

namespace Tw = Engine::Tweening;

void DailyPassUIAnimation::Init(DailyPass_MainUI* window) { dailyPassUI = Engine::Ptr<DailyPass_MainUI>(window); }

Engine::RoutineHandle DailyPassUIAnimation::Run(Engine::Routine routine) {
  StopCoroutine(running_);
  scroll_.Kill(false);
  if (scrollRect) scrollRect->SetEnabled(true);
  running_ = StartCoroutine(std::move(routine));
  return running_;
}

Engine::RoutineHandle DailyPassUIAnimation::FirstShow() { return Run(FirstShowRoutine()); }
Engine::RoutineHandle DailyPassUIAnimation::Show(float targetY) { return Run(ShowRoutine(targetY)); }
Engine::RoutineHandle DailyPassUIAnimation::Exit() { return Run(ExitRoutine()); }

Engine::Routine DailyPassUIAnimation::PrepareContent() {
  if (content) {
    Tw::DOTween::Kill(content.get());
    content->SetAlpha(0.0f);
    content->gameObject()->SetActive(true);
  }
  co_await Engine::NextFrame{};
  if (content) content->gameObject()->SetActive(false);
}

// About 4.3 s: a frame, the fade, two waits and the slow scroll to the bottom of the ladder.
Engine::Routine DailyPassUIAnimation::FirstShowRoutine() {
  if (hideButton) hideButton->gameObject()->SetActive(false);
  if (scrollRect) {
    scrollRect->SetVerticalNormalizedPosition(1.0f);
    scrollRect->scrollSensitivity = 0.0f;
  }
  co_await PrepareContent();
  co_await ShowContent();
  co_await Engine::WaitForSeconds{kShowWait};
  co_await Engine::WaitForSeconds{firstShowDelay};
  float target = 0.0f;
  if (scrollRect && scrollRect->content && scrollRect->viewRect()) {
    const float away = std::fabs(scrollRect->content->rect().height - scrollRect->viewRect()->rect().height / 2.0f);
    target = std::min(away, GetMaxScrollPosition());
  }
  co_await ScrollTo(target, firstShowTime);
  if (scrollRect) scrollRect->scrollSensitivity = 1.0f;
  if (hideButton) hideButton->gameObject()->SetActive(true);
}

Engine::Routine DailyPassUIAnimation::ShowRoutine(float targetY) {
  co_await PrepareContent();
  co_await ShowContent();
  co_await Engine::WaitForSeconds{kShowWait};
  co_await ScrollTo(std::clamp(targetY, 0.0f, std::max(0.0f, GetMaxScrollPosition())), showScrollTime);
}

Engine::Routine DailyPassUIAnimation::ExitRoutine() { co_await HideContent(); }

Tw::Tween DailyPassUIAnimation::ShowContent() {
  if (!content) return {};
  Engine::UI::CanvasGroup* group = content.get();
  Tw::DOTween::Kill(group);
  group->gameObject()->SetActive(true);
  group->SetBlocksRaycasts(true);
  Engine::Ptr<Engine::UI::CanvasGroup> guard(group);
  return Engine::UI::DOFade(*group, 1.0f, kFadeTime).OnComplete([guard] {
    if (guard) guard->SetInteractable(true);
  });
}

Tw::Tween DailyPassUIAnimation::HideContent() {
  if (!content) return {};
  Engine::UI::CanvasGroup* group = content.get();
  Tw::DOTween::Kill(group);
  group->SetInteractable(false);
  Engine::Ptr<Engine::UI::CanvasGroup> guard(group);
  return Engine::UI::DOFade(*group, 0.0f, kFadeTime).OnComplete([guard] {
    if (!guard) return;
    guard->gameObject()->SetActive(false);
    guard->SetBlocksRaycasts(false);
  });
}

Tw::Tween DailyPassUIAnimation::ScrollTo(float targetY, float time) {
  if (!scrollRect) return {};
  scroll_.Kill(false);
  scroll_ = ::Extensions::ScrollTo(*scrollRect, targetY, time, Tw::Ease::InOutQuart);
  return scroll_;
}

float DailyPassUIAnimation::GetMaxScrollPosition() const {
  return scrollRect ? ::Extensions::GetMaxScrollPosition(*scrollRect) : 0.0f;
}

void DailyPassUIAnimation::SetInteractable(bool interactable) {
  if (content) content->SetInteractable(interactable);
}

void DailyPassUIAnimation::SetFillLineValue(float value) {
  if (fillLineSlider) fillLineSlider->SetValue(value);
}

}  // namespace Core::UI::DailyPass
