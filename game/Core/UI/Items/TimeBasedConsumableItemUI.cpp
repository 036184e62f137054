#include "game/Core/UI/Items/TimeBasedConsumableItemUI.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"

namespace Core::UI::ConsumableItems {

namespace {
std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void TimeBasedConsumableItemUI::SetTimerFormat(TimerFormat format) {
  timerFormat = format;
  switch (format) {
    case TimerFormat::None:
      break;
    case TimerFormat::Format_00_00_00:
      timerTextFormat = "{0}:{1}:{2}";
      break;
    case TimerFormat::Format_0h_0m_0s:
      timerTextFormat = "{0} {1} {2}";
      break;
    case TimerFormat::Format_0h_0m:
      timerTextFormat = "{0} {1}";
      break;
    case TimerFormat::Format_0m:
      timerTextFormat = "{0}";
      break;
  }
}

bool TimeBasedConsumableItemUI::HasTextCode() const {
  return timerFormat == TimerFormat::Format_0h_0m_0s || timerFormat == TimerFormat::Format_0h_0m ||
         timerFormat == TimerFormat::Format_0m;
}

Engine::TimeSpan TimeBasedConsumableItemUI::DurationOf(float t) {
  const auto hours = static_cast<int64_t>(t / 3600.0f);
  const auto minutes = static_cast<int64_t>(std::fmod(t, 3600.0f) / 60.0f);
  const auto seconds = static_cast<int64_t>(std::fmod(t, 60.0f));
  return Engine::TimeSpan(((hours * 60 + minutes) * 60 + seconds) * Engine::TicksPerSecond);
}

std::string TimeBasedConsumableItemUI::TimerText(const Engine::TimeSpan& duration) {
  builder_.clear();
  const auto hours = static_cast<int64_t>(duration.TotalHours());
  const int64_t minutes = duration.Minutes(), seconds = duration.Seconds();
  switch (timerFormat) {
    case TimerFormat::None:
      Engine::Log::Error("<color=red>Timer text format not selected.", this);
      break;
    case TimerFormat::Format_00_00_00:
      builder_ = Engine::Format(timerTextFormat, TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds));
      break;
    case TimerFormat::Format_0h_0m_0s:
    case TimerFormat::Format_0h_0m:
      builder_ = Engine::Format(timerTextFormat, std::to_string(hours) + hoursTextCode, std::to_string(minutes) + minutesTextCode,
                                std::to_string(seconds) + secondsTextCode);
      break;
    case TimerFormat::Format_0m:
      builder_ = Engine::Format(timerTextFormat, Engine::Format("{0}", duration.TotalMinutes()) + minutesTextCode);
      break;
  }
  return builder_;
}

void TimeBasedConsumableItemUI::Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) {
  context = newContext;
  DisableCurrencyIcon();
  DisableSkinIcon();
  SetActive(context.timerIcon.get(), true);
  if (context.infoText && item) {
    const std::string description = item->GetDescription();
    char* end = nullptr;
    const float seconds = std::strtof(description.c_str(), &end);
    if (end == description.c_str())
      Engine::Log::Error("Something went wrong.. A time card's item describes no number of seconds: " + description, this);
    else
      SetInfoText(TimerText(DurationOf(seconds)));
  }
  ConsumableItemUI::Init(item, newContext);
}

}  // namespace Core::UI::ConsumableItems
