#include "game/Core/UI/OfflineIncome/OfflineIncomeTimeTextProvider.h"

#include "engine/dotnet/Format.h"

namespace Core::UI::OfflineIncome {

namespace {
void RemoveFirst(std::string& text, const char* placeholder) {
  const auto at = text.find(placeholder);
  if (at != std::string::npos) text.erase(at, 3);
}
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::string OfflineIncomeTimeTextProvider::GetText(const Engine::TimeSpan& duration) const {
  const int64_t days = duration.Days(), hours = duration.Hours(), minutes = duration.Minutes(), seconds = duration.Seconds();
  std::string format = timerTextFormat;
  if (days >= 1) {
    RemoveFirst(format, "{1}");
    RemoveFirst(format, "{2}");
  } else if (hours < 1) {
    RemoveFirst(format, "{3}");
    RemoveFirst(format, "{0}");
  } else {
    RemoveFirst(format, "{3}");
    RemoveFirst(format, "{2}");
  }
  return Engine::Format(Trimmed(format), std::to_string(hours) + hoursTextCode, std::to_string(minutes) + minutesTextCode,
                        std::to_string(seconds) + secondsTextCode, std::to_string(days) + daysTextCode);
}

}  // namespace Core::UI::OfflineIncome
