#pragma once
// The time-away text of the offline income popup: the two largest units that matter (days and
// hours, hours and minutes, or minutes and seconds).
#include <string>

#include "engine/core/Component.h"
#include "engine/dotnet/DateTime.h"

namespace Core::UI::OfflineIncome {

class OfflineIncomeTimeTextProvider : public Engine::Behaviour {
 public:
  std::string secondsTextCode = "s";
  std::string minutesTextCode = "m";
  std::string hoursTextCode = "h";
  std::string daysTextCode = "d";
  // {0} hours, {1} minutes, {2} seconds, {3} days.
  std::string timerTextFormat = "{3} {0} {1} {2}";

  std::string GetText(const Engine::TimeSpan& duration) const;
};

}  // namespace Core::UI::OfflineIncome
