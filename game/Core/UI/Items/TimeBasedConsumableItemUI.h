#pragma once
// The card of a reward that lasts (a manager, a boost, ride time): its duration as a timer text.
#include <string>

#include "engine/dotnet/DateTime.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"

namespace Core::UI::ConsumableItems {

class TimeBasedConsumableItemUI : public ConsumableItemUI {
 public:
  enum class TimerFormat : int32_t { None = 0, Format_00_00_00 = 1, Format_0h_0m_0s = 2, Format_0h_0m = 3, Format_0m = 4 };

  std::string timerTextFormat = "{0}:{1}:{2}";
  TimerFormat timerFormat = TimerFormat::Format_00_00_00;
  std::string secondsTextCode = "s";
  std::string minutesTextCode = "m";
  std::string hoursTextCode = "h";

  // Chooses the format together with the text format that belongs to it (None keeps the text).
  void SetTimerFormat(TimerFormat format);
  bool HasTextCode() const;
  void Init(::Core::ConsumableItems::ConsumableItem* item, const Context& newContext) override;
  // Whole seconds of `t`, each part truncated.
  static Engine::TimeSpan DurationOf(float t);
  // Empty (and logged) without a format.
  std::string TimerText(const Engine::TimeSpan& duration);

 private:
  std::string builder_;
};

}  // namespace Core::UI::ConsumableItems
