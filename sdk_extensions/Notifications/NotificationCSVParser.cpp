#include "sdk_extensions/Notifications/NotificationCSVParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Csv.h"

namespace Kestrow::OrvantaExternals::Notifications::NotificationCSVParser {

namespace {
// A whole number, surrounding white space allowed.
std::optional<int> ReadInt(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin < end && text[begin] == '+') ++begin;
  int value = 0;
  const auto [at, error] = std::from_chars(text.data() + begin, text.data() + end, value);
  if (begin == end || error != std::errc() || at != text.data() + end) return std::nullopt;
  return value;
}

void Skip(size_t line, const std::string& why) {
  Engine::Log::Warning("[Notifications] NotificationData: Line " + std::to_string(line) + " of the reminder table is skipped: " +
                       why);
}

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// A day name of the table in any letter case ("Saturday" is Saturday), or none.
std::optional<Engine::DayOfWeek> DayNamed(const std::string& cell) {
  static const std::map<std::string, Engine::DayOfWeek> days = {
      {"monday", Engine::DayOfWeek::Monday},       {"tuesday", Engine::DayOfWeek::Tuesday},
      {"wednesday", Engine::DayOfWeek::Wednesday}, {"thursday", Engine::DayOfWeek::Thursday},
      {"friday", Engine::DayOfWeek::Friday},       {"saturday", Engine::DayOfWeek::Saturday},
      {"sunday", Engine::DayOfWeek::Sunday}};
  std::string name = Trimmed(cell);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = days.find(name);
  if (it == days.end()) return std::nullopt;
  return it->second;
}

enum class TimeOfDay { Read, NotANumber, OutOfRange };

// Hours before the first ":" and minutes after the last, each within a day's clock.
TimeOfDay ReadTimeOfDay(const std::string& cell, int& hours, int& minutes) {
  const auto h = ReadInt(cell.substr(0, cell.find(CSV_FIRETIME_SEPERATOR[0])));
  const auto m = ReadInt(cell.substr(cell.rfind(CSV_FIRETIME_SEPERATOR[0]) + 1));
  if (!h || !m) return TimeOfDay::NotANumber;
  if (*h < 0 || *h > 23 || *m < 0 || *m > 59) return TimeOfDay::OutOfRange;
  hours = *h;
  minutes = *m;
  return TimeOfDay::Read;
}

bool IsBlank(const std::string& line) { return Trimmed(line).empty(); }
}  // namespace

Engine::DateTime LocalNow() { return Engine::DateTime(Engine::World::Current().clock().LocalNowTicks()); }

std::vector<std::string> GetAvailableLanguages(const std::string& header) {
  std::vector<std::string> languages;
  const std::vector<std::string> cells = Engine::Csv::SplitCells(header, CSV_FIELD_SEPERATOR);
  for (size_t i = 3; i < cells.size(); ++i) {
    const std::string code = cells[i].substr(0, cells[i].find(CSV_LANGUAGE_SEPERATOR[0]));
    if (std::find(languages.begin(), languages.end(), code) == languages.end()) languages.push_back(code);
  }
  return languages;
}

Engine::DayOfWeek ParsePlannedDay(const std::string& cell) {
  const auto day = DayNamed(cell);
  return day ? *day : LocalNow().DayOfWeek();
}

std::optional<Engine::TimeSpan> ParseRepeatInterval(const std::string& cell) {
  if (cell.empty()) return Engine::TimeSpan(Engine::TicksPerDay);
  Engine::TimeSpan interval;
  if (!Engine::TimeSpan::TryParseExact(cell, REPEAT_INTERVAL_FORMAT, interval)) return std::nullopt;
  return interval;
}

bool IsRepeatIntervalInRange(Engine::TimeSpan interval) { return interval.Ticks() >= Engine::TicksPerMinute; }

std::optional<Engine::DateTime> ParseFireTime(Engine::DayOfWeek day, const std::string& cell, Engine::TimeSpan interval) {
  const Engine::DateTime now = LocalNow();
  if (cell.empty()) return now + interval;
  int hours = 0, minutes = 0;
  if (ReadTimeOfDay(cell, hours, minutes) != TimeOfDay::Read) return std::nullopt;
  const int ahead = (static_cast<int>(day) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
  Engine::DateTime fire = now.Date().AddDays(ahead).AddHours(hours).AddMinutes(minutes);
  if (ahead == 0 && fire < now) fire = fire.AddDays(7);
  return fire;
}

std::optional<std::vector<Notification>> ParseNotificationData(const std::string& csv, const std::string& language) {
  const std::vector<std::string> lines = Engine::Csv::SplitLines(csv);
  const std::vector<std::string> languages = GetAvailableLanguages(lines[0]);
  if (languages.empty()) {
    Engine::Log::Warning("[Notifications] NotificationData names no languages in its header; the default reminder is scheduled.");
    return std::nullopt;
  }
  if (std::find(languages.begin(), languages.end(), "en") == languages.end()) {
    Engine::Log::Warning("[Notifications] NotificationData has no \"en\" columns; the default reminder is scheduled.");
    return std::nullopt;
  }
  auto chosen = std::find(languages.begin(), languages.end(), language);
  if (chosen == languages.end()) chosen = std::find(languages.begin(), languages.end(), "en");
  const size_t titleCell = 3 + 2 * static_cast<size_t>(chosen - languages.begin());
  std::vector<Notification> notifications;
  for (size_t line = 1; line < lines.size(); ++line) {
    // A blank line (the one after a final "\n") holds no reminder and is no fault.
    if (IsBlank(lines[line])) continue;
    if (notifications.size() == kMaxScheduledReminders) {
      const auto left = std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(line), lines.end(),
                                      [](const std::string& l) { return !IsBlank(l); });
      Engine::Log::Warning("[Notifications] NotificationData holds more reminders than the phone keeps; the first " +
                           std::to_string(kMaxScheduledReminders) + " are scheduled and the " + std::to_string(left) +
                           " lines from line " + std::to_string(line) + " on are left out.");
      break;
    }
    const std::vector<std::string> cells = Engine::Csv::SplitCells(lines[line], CSV_FIELD_SEPERATOR);
    if (cells.size() < 3) {
      Skip(line, "fewer than three cells");
      continue;
    }
    if (cells.size() < titleCell + 2) {
      Skip(line, "no title and body for \"" + *chosen + "\"");
      continue;
    }
    const std::string& dayCell = cells[CVS_COLUMN_DAY_INDEX];
    if (!IsBlank(dayCell) && !DayNamed(dayCell))
      Engine::Log::Warning("[Notifications] NotificationData: Line " + std::to_string(line) + " of the reminder table: the day \"" +
                           dayCell + "\" is not a day name (monday to sunday); the reminder is planned for today.");
    const Engine::DayOfWeek day = ParsePlannedDay(dayCell);
    const auto interval = ParseRepeatInterval(cells[CVS_COLUMN_INTERVAL_INDEX]);
    if (!interval) {
      Skip(line, "the interval is not days:hours:minutes");
      continue;
    }
    if (!IsRepeatIntervalInRange(*interval)) {
      Skip(line, "the interval \"" + cells[CVS_COLUMN_INTERVAL_INDEX] + "\" is not at least one minute");
      continue;
    }
    const std::string& timeCell = cells[CVS_COLUMN_FIRETIME_INDEX];
    int hours = 0, minutes = 0;
    if (!timeCell.empty()) {
      const TimeOfDay read = ReadTimeOfDay(timeCell, hours, minutes);
      if (read == TimeOfDay::NotANumber) {
        Skip(line, "the time of day is not a number");
        continue;
      }
      if (read == TimeOfDay::OutOfRange) {
        Skip(line, "the time of day \"" + timeCell + "\" is not hours 0 to 23 and minutes 0 to 59");
        continue;
      }
    }
    const auto fireTime = ParseFireTime(day, timeCell, *interval);
    if (!fireTime) {
      Skip(line, "the time of day is not a number");
      continue;
    }
    notifications.push_back({static_cast<int>(line), *fireTime, *interval, cells[titleCell], cells[titleCell + 1]});
  }
  return notifications;
}

}  // namespace Kestrow::OrvantaExternals::Notifications::NotificationCSVParser
