#include <gtest/gtest.h>

#include "engine/devices/DeviceInfo.h"
#include "engine/devices/LocalNotifications.h"
#include "ModuleFixture.h"
#include "sdk_extensions/Notifications/AndroidNotificationsProvider.h"
#include "sdk_extensions/Notifications/NotificationCSVParser.h"
#include "sdk_extensions/Notifications/NotificationsController.h"

namespace {

namespace NT = Kestrow::OrvantaExternals::Notifications;
using Engine::DateTime;
using Engine::Devices::LocalNotificationService;
using Engine::Devices::PermissionService;
using Engine::Devices::SystemLanguage;
using NT::NotificationsController;

constexpr const char* kTable =
    "day;time;interval;en_title;en_body;ua_title;ua_body\n"
    "friday;18:30;7:0:0;Shop;Open up;Магазин;Відчиняй\n"
    "someday;20:15;;Late;Tonight;Пізно;Сьогодні\n";

// The clock stands on Friday 2026-01-02 at 19:00 local time.
class NotificationsTest : public Modules::ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    world->clock().SetUtcNowTicks(DateTime(2026, 1, 2, 19, 0).Ticks());
    world->clock().Freeze(true);
  }
  void TearDown() override {
    NotificationsController::notificationsProvider.reset();
    ModuleTest::TearDown();
  }
  void Starts(bool enabled, const std::optional<std::string>& table) {
    Orvanta::remoteConfig().NotificationEnabled = enabled;
    Orvanta::remoteConfig().NotificationData = table;
    NotificationsController::Initialize();
    Step(2);
  }
  static std::vector<std::string> Titles() {
    std::vector<std::string> out;
    for (const auto& [id, sent] : LocalNotificationService::scheduled())
      out.push_back(std::to_string(id) + " " + sent.notification.title);
    return out;
  }
  static DateTime FireOf(int id) { return DateTime(LocalNotificationService::scheduled().at(id).notification.fireTimeTicks); }
};

TEST_F(NotificationsTest, EveryStartCancelsAllAsksThePermissionAndRegistersTheChannel) {
  Starts(false, kTable);
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 1);
  EXPECT_EQ(PermissionService::requests(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
  ASSERT_EQ(LocalNotificationService::channels().size(), 1u);
  const auto& channel = LocalNotificationService::channels()[0];
  EXPECT_EQ(channel.id, "schedule_channel_id");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 3);
  EXPECT_TRUE(LocalNotificationService::scheduled().empty());
  NewWorld();
  Starts(false, kTable);
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 2);
  EXPECT_EQ(PermissionService::requests().size(), 1u);
}

TEST_F(NotificationsTest, TheTableComesInTheDevicesLanguageOrInEnglish) {
  struct Case {
    SystemLanguage device;
    const char* table;
    const char* firstTitle;
  };
  const std::string englishOnly = "day;time;interval;en_title;en_body\nfriday;18:30;7:0:0;Shop;Open up\n";
  const Case cases[] = {
      {SystemLanguage::Russian, kTable, "1 Магазин"},
      {SystemLanguage::Russian, englishOnly.c_str(), "1 Shop"},
      {SystemLanguage::Ukrainian, kTable, "1 Магазин"},
      {SystemLanguage::Polish, kTable, "1 Shop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstTitle);
    Engine::Devices::DeviceInfo::facts().systemLanguage = c.device;
    LocalNotificationService::Reset();
    Starts(true, c.table);
    ASSERT_FALSE(Titles().empty());
    EXPECT_EQ(Titles()[0], c.firstTitle);
    NewWorld();
    world->clock().SetUtcNowTicks(DateTime(2026, 1, 2, 19, 0).Ticks());
  }
}

TEST_F(NotificationsTest, FireTimesFollowTheDayTheTimeAndTheInterval) {
  namespace P = NT::NotificationCSVParser;
  const Engine::TimeSpan week(7 * Engine::TicksPerDay), day(Engine::TicksPerDay);
  struct Case {
    const char* name;
    Engine::DayOfWeek day;
    const char* time;
    Engine::TimeSpan interval;
    DateTime expected;
  };
  const Case cases[] = {
      {"Friday 18:30 read on Friday 19:00", Engine::DayOfWeek::Friday, "18:30", week, DateTime(2026, 1, 9, 18, 30)},
      {"later today", Engine::DayOfWeek::Friday, "20:15", day, DateTime(2026, 1, 2, 20, 15)},
      {"earlier today", Engine::DayOfWeek::Friday, "08:00", day, DateTime(2026, 1, 9, 8, 0)},
      {"a later weekday", Engine::DayOfWeek::Monday, "9:05", day, DateTime(2026, 1, 5, 9, 5)},
      {"no colon: the same number twice", Engine::DayOfWeek::Saturday, "7", day, DateTime(2026, 1, 3, 7, 7)},
      {"hours before the first colon, minutes after the last", Engine::DayOfWeek::Saturday, "6:99:10", day,
       DateTime(2026, 1, 3, 6, 10)},
      {"an empty time: one interval from now", Engine::DayOfWeek::Monday, "", week, DateTime(2026, 1, 9, 19, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(P::ParseFireTime(c.day, c.time, c.interval), c.expected);
  }
  EXPECT_EQ(P::ParsePlannedDay("someday"), Engine::DayOfWeek::Friday);
  EXPECT_EQ(P::ParsePlannedDay("Friday"), Engine::DayOfWeek::Friday);
  EXPECT_EQ(P::ParsePlannedDay("monday"), Engine::DayOfWeek::Monday);
  EXPECT_EQ(P::ParseRepeatInterval(""), day);
  EXPECT_EQ(P::ParseRepeatInterval("7:0:0"), week);
  EXPECT_EQ(P::ParseRepeatInterval("0:25:0"), std::nullopt);
  EXPECT_EQ(P::ParseRepeatInterval("weekly"), std::nullopt);
}

TEST_F(NotificationsTest, LinesAreNumberedFromOneAndScheduledWithTheirRepeat) {
  Starts(true, kTable);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"1 Shop", "2 Late"}));
  EXPECT_EQ(FireOf(1), DateTime(2026, 1, 9, 18, 30));
  EXPECT_EQ(LocalNotificationService::scheduled().at(1).notification.repeatIntervalTicks, 7 * Engine::TicksPerDay);
  EXPECT_EQ(FireOf(2), DateTime(2026, 1, 2, 20, 15));
  EXPECT_EQ(LocalNotificationService::scheduled().at(2).notification.repeatIntervalTicks, Engine::TicksPerDay);
  EXPECT_EQ(LocalNotificationService::scheduled().at(1).notification.text, "Open up");
  EXPECT_EQ(LocalNotificationService::scheduled().at(1).channel, "schedule_channel_id");
}

TEST_F(NotificationsTest, UnreadableLinesAreSkippedWithALogLineAndTheOthersKeepTheirIds) {
  const std::string table =
      "day;time;interval;en_title;en_body;ua_title;ua_body\n"
      "friday;18:30\n"
      "friday;18:30;weekly;Bad;interval;x;y\n"
      "friday;half past;;Bad;time;x;y\n"
      "friday;18:30;;Short\n"
      "monday;10:00;;Good;line;x;y\n";
  Starts(true, table);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"5 Good"}));
  for (const char* line : {"Line 1 of", "Line 2 of", "Line 3 of", "Line 4 of"})
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string(line) + " the reminder table is skipped")) << line;
  EXPECT_FALSE(log.Contains("Line 6")) << "the blank line after the final newline is no fault";
}

TEST_F(NotificationsTest, AnUnusableOrMissingTableSchedulesTheDefaultReminder) {
  const struct {
    std::optional<std::string> table;
    const char* line;
  } cases[] = {
      {std::string("day;time;interval\nfriday;1:0;;a;b\n"), "NotificationData names no languages in its header"},
      {std::string("day;time;interval;ua_title;ua_body\nfriday;1:0;;a;b\n"), "NotificationData has no \"en\" columns"},
      {std::nullopt, "NotificationData is missing"},
  };
  for (const auto& [table, line] : cases) {
    SCOPED_TRACE(table.value_or("(absent)"));
    LocalNotificationService::Reset();
    log.Clear();
    Starts(true, table);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, line)) << line;
    EXPECT_EQ(Titles(), std::vector<std::string>{"0 😢 We Miss You!"});
    EXPECT_EQ(LocalNotificationService::scheduled().at(0).notification.text, "Come back and continue the fun! 🎉");
    EXPECT_EQ(FireOf(0), DateTime(2026, 1, 3, 12, 0));
    EXPECT_EQ(LocalNotificationService::scheduled().at(0).notification.repeatIntervalTicks, 24 * Engine::TicksPerHour);
    NewWorld();
    world->clock().SetUtcNowTicks(DateTime(2026, 1, 2, 19, 0).Ticks());
  }
}

// Served values out of their range: a day in another letter case is that day, a cell naming no
// day is today with a line, and a time or interval the phone cannot keep skips its line with a
// line naming the field. The clock stands on Friday 19:00.
TEST_F(NotificationsTest, ValuesOutOfTheirRangeAreSkippedWithALineNamingTheField) {
  const struct {
    const char* row;
    std::optional<DateTime> fire;  // none: the line is skipped
    const char* line;
  } cases[] = {
      {"Saturday;11:00;7:0:0", DateTime(2026, 1, 3, 11, 0), nullptr},
      {" SUNDAY ;11:00;7:0:0", DateTime(2026, 1, 4, 11, 0), nullptr},
      {"Satrday;20:00;7:0:0", DateTime(2026, 1, 2, 20, 0), "the day \"Satrday\" is not a day name"},
      {"monday;99:99;1:0:0", std::nullopt, "the time of day \"99:99\" is not hours 0 to 23 and minutes 0 to 59"},
      {"monday;-5:-5;1:0:0", std::nullopt, "the time of day \"-5:-5\" is not hours 0 to 23"},
      {"monday;24:00;1:0:0", std::nullopt, "the time of day \"24:00\" is not hours 0 to 23"},
      {"monday;10:00;0:0:0", std::nullopt, "the interval \"0:0:0\" is not at least one minute"},
      {"monday;10:00;-1:0:0", std::nullopt, "the interval \"-1:0:0\" is not at least one minute"},
      {"monday;23:59;0:0:1", DateTime(2026, 1, 5, 23, 59), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    LocalNotificationService::Reset();
    log.Clear();
    Starts(true, std::string("day;time;interval;en_title;en_body\n") + c.row + ";Title;Body\n");
    if (c.fire) {
      ASSERT_EQ(Titles(), std::vector<std::string>{"1 Title"});
      EXPECT_EQ(FireOf(1), *c.fire);
      EXPECT_GT(LocalNotificationService::scheduled().at(1).notification.repeatIntervalTicks, 0);
    } else {
      EXPECT_TRUE(Titles().empty());
    }
    if (c.line) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "NotificationData: Line 1 of the reminder table"));
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.line)) << c.line;
    } else {
      EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    }
    NewWorld();
    world->clock().SetUtcNowTicks(DateTime(2026, 1, 2, 19, 0).Ticks());
  }
}

// A table as shipped ends its last line with "\n": the blank line after it is no warning.
TEST_F(NotificationsTest, ATableEndingInANewlineStartsWithoutAWarning) {
  Starts(true, "day;time;interval;en_title;en_body;ua_title;ua_body\n"
               "saturday;11:00;7:0:0;Truck;Come back;Фургон;Повертайся\n"
               ";19:30;1:0:0;Income;Collect it;Дохід;Забери\n");
  EXPECT_EQ(Titles().size(), 2u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// A phone keeps only so many reminders of an app: a long table schedules the first 64 of its
// lines, and says so once.
TEST_F(NotificationsTest, ALongTableSchedulesNoMoreRemindersThanThePhoneKeeps) {
  std::string table = "day;time;interval;en_title;en_body\n";
  for (int i = 0; i < 20000; ++i) table += "monday;10:00;7:0:0;Reminder " + std::to_string(i + 1) + ";Body\n";
  Starts(true, table);
  const auto& scheduled = LocalNotificationService::scheduled();
  EXPECT_EQ(scheduled.size(), NT::NotificationCSVParser::kMaxScheduledReminders);
  EXPECT_EQ(scheduled.begin()->first, 1);
  EXPECT_EQ(scheduled.rbegin()->first, 64);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the first 64 are scheduled and the 19936 lines from line 65 on are left out"));
}

TEST_F(NotificationsTest, ADeliveredNotificationIsClearedWhenItOpensTheGameOrArrivesDuringPlay) {
  LocalNotificationService::SetOpenedBy(4);
  LocalNotificationService::SetStatus(4, Engine::Devices::NotificationStatus::Delivered);
  LocalNotificationService::SetStatus(5, Engine::Devices::NotificationStatus::Scheduled);
  Starts(true, kTable);
  EXPECT_EQ(LocalNotificationService::cancelledIds(), std::vector<int>{4});
  LocalNotificationService::Deliver(1);
  EXPECT_EQ(LocalNotificationService::cancelledIds(), (std::vector<int>{4, 1}));
}

}  // namespace
