/*
 * Drives a debug console through text commands and checks both the reply and the effect on the
 * page behind it. A page registers toggles, numbers, choices, texts and actions in an option
 * container, and the console finds them by member name or by Category/member. Values go straight
 * into the page's fields, while change notices travel from the container through the console to
 * its listeners. The later tests cover the trigger that must be on before the console opens, and
 * the separate console that comes with a new world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "test_support/WorldFixture.h"

namespace Engine::Console {
namespace {

// The numbers matter as well as the names: "set Currency 0" picks None by value, while 7 matches
// no entry and is refused.
enum class Currency { None = 0, BlueMoney = 1, Gems = 2 };

// A small options page in the shape game pages take: values, buttons that apply them, a text.
struct Page {
  // The options are bound to these fields, so a successful "set" shows up here directly. The
  // action and text lambdas also capture the page's address, so a Page must stay where it was
  // built while its container is in use.
  bool flag = false;
  double count = 0;
  int timeScale = 1;
  uint64_t balance = 0;
  Currency currency = Currency::BlueMoney;
  std::string stats = "a=1";
  int applied = 0;
  std::shared_ptr<OptionContainer> container = std::make_shared<OptionContainer>("page");

  // Registration order differs from sort order on purpose. Count (2) is added before Currency (1),
  // and ApplyFlag and Update before or after their neighbours, so a listing that merely followed
  // registration would not match.
  Page() {
    auto& c = *container;
    c.AddToggle("IsFlag", {"Helpers", 0, std::nullopt}, flag);
    c.AddAction("ApplyFlag", {"Helpers", 1, "Apply"}, [this] { ++applied; });
    c.AddNumber("TimeScale", {"Time Scale", 1, "TimeScale:"}, timeScale, 1, 0.0, 5.0);
    c.AddAction("ApplyTimeScale", {"Time Scale", 2, "Apply"}, [this] { ++applied; });
    c.AddNumber("Count", {"Money", 2, "Count:"}, count, 1000);
    c.AddChoice("Currency", {"Money", 1, "Money Type:"}, currency,
                {{"None", Currency::None}, {"BlueMoney", Currency::BlueMoney}, {"Gems", Currency::Gems}});
    c.AddNumber("Balance", {"Money", 3, "Balance"}, balance);
    c.AddText("StatsValues", {"Stats", 2, ""}, [this] { return stats; });
    // Changing stats alone tells no one; pressing this action is what announces that StatsValues
    // should be read again.
    c.AddAction("Update", {"Stats", 1, std::nullopt}, [this] { container->NotifyPropertyChanged("StatsValues"); });
  }
};

class DebugConsoleTest : public ::testing::Test {
 protected:
  // Neither Init nor Open is called on this console, so the tests built on the fixture also show
  // that Execute works while the console is closed.
  void SetUp() override { console.AddOptionContainer(page.container); }
  DebugConsole console;
  Page page;
};

TEST_F(DebugConsoleTest, ListsByCategoryThenSortKeyWithLabels) {
  // Categories appear in the order they were first registered, and the sort key counts only within
  // a category. Money therefore prints Currency (1), Count (2), Balance (3). An option given no
  // label, such as IsFlag, shows its member name instead.
  EXPECT_EQ(console.Execute("list").output,
            "Helpers/IsFlag \"IsFlag\" toggle = false\n"
            "Helpers/ApplyFlag \"Apply\" action\n"
            "Time Scale/TimeScale \"TimeScale:\" number = 1 (step 1, range 0..5)\n"
            "Time Scale/ApplyTimeScale \"Apply\" action\n"
            "Money/Currency \"Money Type:\" choice = BlueMoney (None|BlueMoney|Gems)\n"
            "Money/Count \"Count:\" number = 0 (step 1000)\n"
            "Money/Balance \"Balance\" number = 0 (step 1)\n"
            "Stats/Update \"Update\" action\n"
            "Stats/StatsValues \"\" read-only text = a=1\n");
}

TEST_F(DebugConsoleTest, CommandsChangeValuesAndPressActions) {
  struct Case {
    const char* line;
    bool ok;
    const char* output;
  };
  // The rows share one console and run in order, so moving one can break those after it. TimeScale
  // 9 is clamped to 5, the refused 2.5 leaves it there, and "dec" with step 1 then gives 4.
  // Balance is unsigned: -3 becomes 0 and 1e30 stops at the largest 64-bit value, whereas 1e400
  // does not fit a double and is refused.
  const Case cases[] = {
      {"set IsFlag on", true, "IsFlag = true\n"},
      {"set IsFlag maybe", false, "Option 'IsFlag': 'maybe' is not on or off.\n"},
      {"set \"Time Scale/TimeScale\" 3", true, "Time Scale/TimeScale = 3\n"},
      {"set TimeScale 9", true, "TimeScale = 5\n"},  // clamped to the range
      {"set TimeScale 2.5", false, "Option 'TimeScale': '2.5' is not a whole number.\n"},
      {"dec TimeScale", true, "TimeScale = 4\n"},
      {"inc Count", true, "Count = 1000\n"},
      {"set Count -12.5", true, "Count = -12.5\n"},
      {"set Count 1e400", false, "Option 'Count': '1e400' is not a number.\n"},
      {"set Currency gems", true, "Currency = Gems\n"},
      {"set Currency 0", true, "Currency = None\n"},
      {"set Currency 7", false, "Option 'Currency': '7' is not one of the choices.\n"},
      {"set Balance -3", true, "Balance = 0\n"},
      {"set Balance 1e30", true, "Balance = 18446744073709551615\n"},
      {"set StatsValues x", false, "Option 'StatsValues' cannot be set.\n"},
      {"press IsFlag", false, "Option 'IsFlag' is not an action.\n"},
      {"press ApplyFlag", true, "pressed ApplyFlag\n"},
      {"get Currency", true, "None\n"},
      {"set Nope 1", false, "No option 'Nope'.\n"},
      {"frobnicate", false, "Unknown command 'frobnicate'.\n"},
  };
  for (const Case& c : cases) {
    DebugConsole::CommandResult r = console.Execute(c.line);
    EXPECT_EQ(r.ok, c.ok) << c.line;
    EXPECT_EQ(r.output, c.output) << c.line;
  }
  // The fields are checked as well as the replies, which shows the commands reached the page.
  // applied is 1 because ApplyFlag was pressed once and the "press" on the toggle was refused.
  EXPECT_TRUE(page.flag);
  EXPECT_EQ(page.timeScale, 4);
  EXPECT_EQ(page.balance, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(page.currency, Currency::None);
  EXPECT_EQ(page.applied, 1);
}

TEST_F(DebugConsoleTest, SameMemberOnTwoPagesIsNamedByCategory) {
  auto other = std::make_shared<OptionContainer>("other");
  int pressed = 0;
  other->AddAction("Update", {"Items", 1, std::nullopt}, [&] { ++pressed; });
  console.AddOptionContainer(other);
  console.AddOptionContainer(other);  // listed once

  DebugConsole::CommandResult r = console.Execute("press Update");
  EXPECT_FALSE(r.ok);
  // The bare name matches in both Stats and Items, so nothing is pressed and the message offers
  // the full names. Items/Update appears once although its container was added twice.
  EXPECT_EQ(r.output, "Option 'Update' is ambiguous; name it as Category/member: \"Stats/Update\" \"Items/Update\"\n");
  EXPECT_TRUE(console.Execute("press Items/Update").ok);
  EXPECT_EQ(pressed, 1);

  EXPECT_TRUE(console.RemoveOptionContainer(*other));
  EXPECT_FALSE(console.Execute("press Items/Update").ok);
  // Removing an option from the container is enough; the console sees the change without the
  // container being added again.
  EXPECT_TRUE(page.container->Remove("Count"));
  EXPECT_EQ(console.Execute("get Count").output, "No option 'Count'.\n");
}

TEST_F(DebugConsoleTest, OwnerNotificationsReachListenersAndTextsAreReadAgain) {
  std::vector<std::string> changed;
  int id = console.AddChangeListener(
      [&](const OptionContainer&, const Option& o) { changed.push_back(o.memberName + "=" + o.ValueText()); });
  // Written behind the console's back. The listener gets "a=2" because ValueText asks the page for
  // its text when called, not when the option was registered.
  page.stats = "a=2";
  EXPECT_TRUE(console.Execute("press Update").ok);
  EXPECT_TRUE(console.Execute("set IsFlag 1").ok);
  page.container->NotifyPropertyChanged("NoSuchMember");  // ignored
  EXPECT_EQ(changed, (std::vector<std::string>{"StatsValues=a=2", "IsFlag=true"}));

  console.RemoveChangeListener(id);
  console.RemoveOptionContainer(*page.container);
  page.container->NotifyPropertyChanged("StatsValues");
  EXPECT_EQ(changed.size(), 2u);
}

TEST_F(DebugConsoleTest, AFailingOwnerIsReportedNotThrown) {
  // The capture has to exist before the command runs, since the exception text goes to the log and
  // the reply says only that the action failed.
  LogCapture log;
  page.container->AddAction("Broken", {"Helpers", 2, std::nullopt}, [] { throw std::runtime_error("boom"); });
  DebugConsole::CommandResult r = console.Execute("press Broken");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.output, "Action 'Broken' failed.\n");
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

TEST(DebugConsole, OpensOnlyOnceTheTriggerIsOn) {
  DebugConsole console;
  std::vector<bool> seen;
  console.AddTriggerListener([&](bool on) { seen.push_back(on); });
  console.Init();
  EXPECT_TRUE(console.IsInitialized());
  EXPECT_FALSE(console.IsTriggerEnabled());
  EXPECT_FALSE(console.Open());
  console.SetIsTriggerEnabled(true);
  EXPECT_TRUE(console.Open());
  EXPECT_TRUE(console.IsOpen());
  EXPECT_EQ(console.Execute("trigger off").output, "trigger off\n");
  EXPECT_FALSE(console.IsOpen());
  // Two entries show that Init and the refused Open notify nobody. Turning the trigger off also
  // closed the open console.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  DebugConsole enabledAtStart;
  // Set before Init, which is where the starting state of the trigger is taken from this field.
  enabledAtStart.triggerEnabledAtStart = true;
  enabledAtStart.Init();
  EXPECT_TRUE(enabledAtStart.IsTriggerEnabled());
}

}  // namespace
}  // namespace Engine::Console

namespace Engine::Console {
namespace {

class CurrentConsoleTest : public TestSupport::WorldTest {};

TEST_F(CurrentConsoleTest, EachWorldHasItsOwnConsole) {
  auto page = std::make_shared<OptionContainer>("page");
  bool flag = false;
  page->AddToggle("Flag", {"General", 0, std::nullopt}, flag);
  DebugConsole::Current().AddOptionContainer(page);
  DebugConsole::Current().SetIsTriggerEnabled(true);
  EXPECT_TRUE(DebugConsole::Current().Execute("set Flag on").ok);
  EXPECT_TRUE(flag);

  // Current() now gives the new world's console, so neither the page nor the enabled trigger
  // carries over.
  NewWorld();
  EXPECT_TRUE(DebugConsole::Current().containers().empty());
  EXPECT_FALSE(DebugConsole::Current().IsTriggerEnabled());
}

}  // namespace
}  // namespace Engine::Console
