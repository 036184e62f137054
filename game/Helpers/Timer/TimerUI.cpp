#include "game/Helpers/Timer/TimerUI.h"

#include "engine/core/GameObject.h"
#include "game/Extensions/Extensions.h"

namespace Core::Helpers {

using Engine::TimeSpan;

Timer* TimerUI::BoundTimer() const { return timerLife_ && timerLife_->alive ? currentTimer : nullptr; }

void TimerUI::Unsubscribe() {
  if (Timer* t = BoundTimer()) {
    t->OnStart.Remove(this, &TimerUI::Timer_OnStart);
    t->OnUpdate.Remove(this, &TimerUI::Timer_OnUpdate);
    t->OnComplete.Remove(this, &TimerUI::Timer_OnComplete);
  }
}

void TimerUI::Init(Timer* timer) {
  timerFormater = std::make_unique<TimerFormater>(timerFormat, timerTextFormat, secondsTextCode, minutesTextCode,
                                                  hoursTextCode, daysTextCode);
  Unsubscribe();
  currentTimer = timer;
  timerLife_ = timer ? timer->lifetime() : nullptr;
  if (!timer) return;
  SetTimeText(timer->remainTime);
  timer->OnStart.Add(this, &TimerUI::Timer_OnStart);
  timer->OnUpdate.Add(this, &TimerUI::Timer_OnUpdate);
  timer->OnComplete.Add(this, &TimerUI::Timer_OnComplete);
}

void TimerUI::Timer_OnStart(Timer*, TimeSpan time) { SetTimeText(time); }
void TimerUI::Timer_OnUpdate(Timer*, TimeSpan time) { SetTimeText(time); }
void TimerUI::Timer_OnComplete(Timer*, TimeSpan) {}

void TimerUI::Show() {
  if (content) ::Extensions::SetActive(content->gameObject());
}

void TimerUI::Hide() {
  if (content) ::Extensions::SetInactive(content->gameObject());
}

void TimerUI::SetTimeText(TimeSpan time) {
  if (!timerText || !timerFormater) return;
  timerText->SetText(timerFormater->GetFormatedTimerText(time));
}

void TimerUI::SetFormat(TimerFormater::TimerFormat format) {
  timerFormat = format;
  timerTextFormat = timerTextPrefix + TimerFormater::ValidateTimerFormat(format) + timerTextSufix;
  if (!timerFormater) return;
  timerFormater->SetFormat(timerFormat, timerTextFormat);
  if (Timer* t = BoundTimer()) SetTimeText(t->remainTime);
}

void TimerUI::OnValidate() {
  if (!content) content = GetComponentInChildren<Engine::UI::CanvasGroup>(true);
  if (!timerText) timerText = GetComponentInChildren<Engine::UI::Text>(true);
  timerTextFormat = timerTextPrefix + TimerFormater::ValidateTimerFormat(timerFormat) + timerTextSufix;
}

void TimerUI::OnDestroy() {
  Unsubscribe();
  currentTimer = nullptr;
  timerLife_.reset();
}

}  // namespace Core::Helpers
