#include "game/Core/Helpers/GlobalTextFormat.h"

#include "engine/dotnet/Format.h"

namespace Core::Helpers::GlobalTextFormat {

std::string FormatTimeSecond(int totalSecond) {
  return FormatTimeSpan(Engine::TimeSpan(static_cast<int64_t>(totalSecond) * Engine::TicksPerSecond));
}

std::string FormatTimeSpan(Engine::TimeSpan timeSpan) {
  // Whole days of the total, not limited to a month.
  const int days = timeSpan.Days();
  const int hours = timeSpan.Hours();
  const int minutes = timeSpan.Minutes();
  const int seconds = timeSpan.Seconds();
  if (days >= 1) return Engine::Format("{0:D2}d {1:D2}h {2:D2}m {3:D2}s", days, hours, minutes, seconds);
  if (hours >= 1) return Engine::Format("{0:D2}h {1:D2}m {2:D2}s", hours, minutes, seconds);
  if (minutes >= 1) return Engine::Format("{0:D2}m {1:D2}s", minutes, seconds);
  return Engine::Format("{0:D2}s", seconds);
}

std::string FormatSecondsToString(int seconds) {
  const Engine::TimeSpan span(static_cast<int64_t>(seconds) * Engine::TicksPerSecond);
  if (span.Days() >= 1)
    return Engine::Format("{0:00}:{1:00}:{2:00}:{3:00}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
  if (span.Hours() >= 1) return Engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
  if (span.Minutes() >= 1) return Engine::Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
  return Engine::Format("{0:00}", span.Seconds());
}

}  // namespace Core::Helpers::GlobalTextFormat
