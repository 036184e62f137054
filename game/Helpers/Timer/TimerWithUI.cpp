#include "game/Helpers/Timer/TimerWithUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Helpers {

using Runner = ::Core::Infrastructure::CoroutineRunner;

void TimerWithUI::Init(float time, std::function<void()> callback) {
  currentTime = time;
  totalTime = time;
  DisableTimer();
  updateTimeRoutine = Runner::StartRoutine(UpdateTime(Engine::Ptr<TimerWithUI>(this), std::move(callback)));
}

void TimerWithUI::DisableTimer() {
  if (updateTimeRoutine.valid()) Runner::StopRoutine(updateTimeRoutine);
  updateTimeRoutine = {};
}

void TimerWithUI::OnDestroy() { DisableTimer(); }

void TimerWithUI::SetText(const char* text) {
  if (timerText) timerText->SetText(text);
}

Engine::Routine TimerWithUI::UpdateTime(Engine::Ptr<TimerWithUI> self, std::function<void()> callback) {
  while (self) {
    if (self->currentTime <= 0.0f) {
      self->SetText("00:00");
      if (callback) callback();
      co_return;
    }
    self->currentTime = std::max(0.0f, self->currentTime - Engine::Time::deltaTime());
    const int minutes = static_cast<int>(std::floor(self->currentTime / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(self->currentTime, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    self->SetText(text);
    co_await Engine::NextFrame{};
  }
}

}  // namespace Core::Helpers
