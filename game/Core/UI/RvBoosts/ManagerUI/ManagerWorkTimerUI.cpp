#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

namespace Core::UI::Managers {

ManagerWorkTimerUI::~ManagerWorkTimerUI() { Unsubscribe(); }

Engine::UI::RectTransform* ManagerWorkTimerUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void ManagerWorkTimerUI::ManualAwake() { gameObject()->SetActive(false); }

::Core::Helpers::Timer* ManagerWorkTimerUI::BoundTimer() const {
  return timer_ && timerLife_ && timerLife_->alive ? timer_ : nullptr;
}

void ManagerWorkTimerUI::Unsubscribe() {
  if (auto* timer = BoundTimer()) timer->OnComplete.Remove(completeSubscription_);
  timer_ = nullptr;
  timerLife_.reset();
  completeSubscription_ = 0;
}

void ManagerWorkTimerUI::ShowTimer(::Core::Helpers::Timer* timer, std::function<void()> onTimerEndCallback) {
  Unsubscribe();
  gameObject()->SetActive(true);
  if (onScreenUIPart) onScreenUIPart->Show(kShowTime);
  onTimerEnd_ = std::move(onTimerEndCallback);
  if (!timer) return;
  timer_ = timer;
  timerLife_ = timer->lifetime();
  completeSubscription_ = timer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); });
  if (timerUI) timerUI->Init(timer);
}

void ManagerWorkTimerUI::Timer_OnComplete() {
  Unsubscribe();
  HideTimer();
  auto callback = std::move(onTimerEnd_);
  onTimerEnd_ = nullptr;
  if (callback) callback();
}

void ManagerWorkTimerUI::HideTimer() {
  Unsubscribe();
  if (onScreenUIPart) onScreenUIPart->Hide(kHideTime);
  gameObject()->SetActive(false);
}

}  // namespace Core::UI::Managers
