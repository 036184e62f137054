#pragma once
// Turns a remaining time into the text a timer shows, in one of thirteen layouts.
#include <string>

#include "engine/dotnet/DateTime.h"

namespace Core {

class TimerFormater {
 public:
  enum class TimerFormat {
    None = 0,
    Format_00_11_22 = 1,
    Format_0h_1m_2s = 2,
    Format_0h_1m = 3,
    Format_1m_2s = 4,
    Format_1_2 = 5,
    Format_1_22 = 6,
    Format_00h_11m = 7,
    Format_33d_00h_or_00h_11m = 8,
    Format_3d_0h_or_0h_1m_or_1m_2s = 9,
    Format_11_22 = 10,
    Format_33_00_or_00_11_or_11_22 = 11,
    Format_2s = 12,
    Format_3d_0h_or_0h_1m_or_11_22 = 13,
  };

  TimerFormater(TimerFormat timerFormat, std::string timerTextFormat, std::string secondsTextCode = "s",
                std::string minutesTextCode = "m", std::string hoursTextCode = "h", std::string daysTextCode = "d");
  virtual ~TimerFormater() = default;

  TimerFormat timerFormat = TimerFormat::Format_00_11_22;
  // {0} hours, {1} minutes, {2} seconds, {3} days.
  std::string timerTextFormat;
  std::string secondsTextCode = "s";
  std::string minutesTextCode = "m";
  std::string hoursTextCode = "h";
  std::string daysTextCode = "d";

  virtual void SetFormat(TimerFormat format, std::string textFormat);
  std::string GetFormatedTimerText(Engine::TimeSpan time) const;

  // The layout's default text format ("" for values outside the table).
  static std::string ValidateTimerFormat(TimerFormat format);
  // Whether the layout appends unit codes to its numbers.
  static bool HasTextCode(TimerFormat format);
};

}  // namespace Core
