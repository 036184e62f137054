#pragma once
// The remote reminder table: lines split at "\n", cells at ";", no quoting. The header names the
// languages from its fourth cell on (the text before the first "_"); each language owns a title
// and a body cell of every line. A data line reads day, time of day and repeat interval, and its
// line number is the reminder's id. Lines it cannot read, or whose time or interval is out of its
// range, are skipped with a log line naming the field; blank lines are passed over silently.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/dotnet/DateTime.h"
#include "sdk_extensions/Notifications/Notification.h"

namespace Kestrow::OrvantaExternals::Notifications::NotificationCSVParser {

inline constexpr const char* CSV_LINE_SEPERATOR = "\n";
inline constexpr const char* CSV_FIELD_SEPERATOR = ";";
inline constexpr const char* CSV_FIRETIME_SEPERATOR = ":";
inline constexpr const char* CSV_LANGUAGE_SEPERATOR = "_";
inline constexpr int CVS_COLUMN_DAY_INDEX = 0;
inline constexpr int CVS_COLUMN_FIRETIME_INDEX = 1;
inline constexpr int CVS_COLUMN_INTERVAL_INDEX = 2;
inline constexpr const char* REPEAT_INTERVAL_FORMAT = "d\\:h\\:m";
// The most reminders one table schedules; further lines are left out with a line. A phone keeps
// only so many: iOS keeps the 64 soonest local notifications of an app, and Android refuses an
// app more than 500 alarms (the app's other alarms count too), so 64 fits both.
inline constexpr size_t kMaxScheduledReminders = 64;

// None, with a line, when the header has no languages or lacks "en"; the requested language when
// the header has it, else "en".
std::optional<std::vector<Notification>> ParseNotificationData(const std::string& csv, const std::string& language);
std::vector<std::string> GetAvailableLanguages(const std::string& header);
// A day name "monday" … "sunday" in any letter case; anything else is today (the table's reader
// logs a cell that is neither empty nor a day name).
Engine::DayOfWeek ParsePlannedDay(const std::string& cell);
// Empty: one day; otherwise exactly days:hours:minutes. None when the cell has another form.
std::optional<Engine::TimeSpan> ParseRepeatInterval(const std::string& cell);
// A repeat the phone can keep: one minute or more (a zero or negative one is not).
bool IsRepeatIntervalInRange(Engine::TimeSpan interval);
// Empty: now + interval. Otherwise the hours before the first ":" and the minutes after the last
// on the next planned day (today counts unless that time has passed). None when a part is not a
// number, or the hours are not 0 to 23 or the minutes 0 to 59.
std::optional<Engine::DateTime> ParseFireTime(Engine::DayOfWeek day, const std::string& cell, Engine::TimeSpan interval);
// The local clock the reminders are planned on.
Engine::DateTime LocalNow();

}  // namespace Kestrow::OrvantaExternals::Notifications::NotificationCSVParser
