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
  Engine::Log::Warning("[Notifications] Line " + std::to_string(line) + " of the reminder table is skipped: " + why);
}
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
  static const std::map<std::string, Engine::DayOfWeek> days = {
      {"monday", Engine::DayOfWeek::Monday},       {"tuesday", Engine::DayOfWeek::Tuesday},
      {"wednesday", Engine::DayOfWeek::Wednesday}, {"thursday", Engine::DayOfWeek::Thursday},
      {"friday", Engine::DayOfWeek::Friday},       {"saturday", Engine::DayOfWeek::Saturday},
      {"sunday", Engine::DayOfWeek::Sunday}};
  auto it = days.find(cell);
  return it == days.end() ? LocalNow().DayOfWeek() : it->second;
}

std::optional<Engine::TimeSpan> ParseRepeatInterval(const std::string& cell) {
  if (cell.empty()) return Engine::TimeSpan(Engine::TicksPerDay);
  Engine::TimeSpan interval;
  if (!Engine::TimeSpan::TryParseExact(cell, REPEAT_INTERVAL_FORMAT, interval)) return std::nullopt;
  return interval;
}

std::optional<Engine::DateTime> ParseFireTime(Engine::DayOfWeek day, const std::string& cell, Engine::TimeSpan interval) {
  const Engine::DateTime now = LocalNow();
  if (cell.empty()) return now + interval;
  const auto hours = ReadInt(cell.substr(0, cell.find(CSV_FIRETIME_SEPERATOR[0])));
  const auto minutes = ReadInt(cell.substr(cell.rfind(CSV_FIRETIME_SEPERATOR[0]) + 1));
  if (!hours || !minutes) return std::nullopt;
  const int ahead = (static_cast<int>(day) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
  Engine::DateTime fire = now.Date().AddDays(ahead).AddHours(*hours).AddMinutes(*minutes);
  if (ahead == 0 && fire < now) fire = fire.AddDays(7);
  return fire;
}

std::optional<std::vector<Notification>> ParseNotificationData(const std::string& csv, const std::string& language) {
  const std::vector<std::string> lines = Engine::Csv::SplitLines(csv);
  const std::vector<std::string> languages = GetAvailableLanguages(lines[0]);
  if (std::find(languages.begin(), languages.end(), "en") == languages.end()) return std::nullopt;
  auto chosen = std::find(languages.begin(), languages.end(), language);
  if (chosen == languages.end()) chosen = std::find(languages.begin(), languages.end(), "en");
  const size_t titleCell = 3 + 2 * static_cast<size_t>(chosen - languages.begin());
  std::vector<Notification> notifications;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> cells = Engine::Csv::SplitCells(lines[line], CSV_FIELD_SEPERATOR);
    if (cells.size() < 3) {
      Skip(line, "fewer than three cells");
      continue;
    }
    if (cells.size() < titleCell + 2) {
      Skip(line, "no title and body for \"" + *chosen + "\"");
      continue;
    }
    const Engine::DayOfWeek day = ParsePlannedDay(cells[CVS_COLUMN_DAY_INDEX]);
    const auto interval = ParseRepeatInterval(cells[CVS_COLUMN_INTERVAL_INDEX]);
    if (!interval) {
      Skip(line, "the interval is not days:hours:minutes");
      continue;
    }
    const auto fireTime = ParseFireTime(day, cells[CVS_COLUMN_FIRETIME_INDEX], *interval);
    if (!fireTime) {
      Skip(line, "the time of day is not a number");
      continue;
    }
    notifications.push_back({static_cast<int>(line), *fireTime, *interval, cells[titleCell], cells[titleCell + 1]});
  }
  return notifications;
}

}  // namespace Kestrow::OrvantaExternals::Notifications::NotificationCSVParser
