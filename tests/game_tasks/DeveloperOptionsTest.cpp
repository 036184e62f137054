// The game's page of the developer console: the money actions on the balances, the player level,
// the advert switches, and the page as the console lists and presses it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PlayerTasksKit.h"
#include "engine/console/DebugConsole.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Infrastructure/DeveloperOptions/DeveloperOptions.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace {

using Infrastructure::Currencies::CurrencyType;
using Infrastructure::DeveloperOptions::DeveloperOptions;
using Infrastructure::Services::AdsProvider;

// As a double this value rounds up to two to the sixty-fourth, so the tests compare balances as
// integers.
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Actions are pressed through the console, not called directly, so each test also proves that the
// action is listed under the name it uses.
class DeveloperOptionsTest : public TaskKit::PlayerTaskTest {
 protected:
  void SetUp() override {
    PlayerTaskTest::SetUp();
    // The advert switches are static, so they are put back both before and after each test to keep
    // one test from affecting the next.
    AdsProvider::ResetForNewRun();
    DeveloperOptions::Install();
    // Read only after Install, which sets up the page for this run.
    options = DeveloperOptions::Current;
    currency->SetValue(CurrencyType::BlueMoney, 0);  // the store's starting money aside
  }
  void TearDown() override {
    AdsProvider::ResetForNewRun();
    PlayerTaskTest::TearDown();
  }
  uint64_t Balance(CurrencyType type = CurrencyType::BlueMoney) const { return currency->GetValue(type); }
  void Press(const std::string& action) {
    auto result = Engine::Console::DebugConsole::Current().Execute("press " + action);
    // A failed assertion here leaves only this helper; the calling test goes on with its next
    // line.
    ASSERT_TRUE(result.ok) << result.output;
  }
  // The page installed by SetUp, which the fixture does not own. After another Install, read
  // Current again instead of using this pointer.
  DeveloperOptions* options = nullptr;
};

// The count is checked before anything else, even for the zero and max actions, which do not need
// its value. The -0.5 case matters because dropping the fraction first would turn it into a valid
// 0 and wipe the 700.
TEST_F(DeveloperOptionsTest, ANegativeOrNotANumberCountLeavesEveryBalanceWhicheverMoneyActionIsPressed) {
  currency->SetValue(CurrencyType::BlueMoney, 700);
  for (const double count : {-1.0, -0.5, std::nan("")}) {
    for (const char* action : {"ApplyCurrencyValue", "AddCurrencyValue", "ZeroCurrencyValue", "MaxCurrencyValue"}) {
      SCOPED_TRACE(std::string(action) + " of " + std::to_string(count));
      options->CurrencyCount = count;
      Press(action);
      EXPECT_EQ(Balance(), 700u);
    }
  }
}

TEST_F(DeveloperOptionsTest, CountsDropTheirFractionAndFromTwoToTheSixtyFourGiveTheLargestAmount) {
  struct Case {
    double count;
    uint64_t applied;
  };
  // 18446744073709549568 is the largest double below two to the sixty-fourth, 2048 less than it,
  // and must pass through exactly. The next double up no longer fits the integer type, where a
  // plain cast would be undefined, so from there on, infinity included, the amount is capped.
  for (const Case c : {Case{12.9, 12}, Case{0.0, 0}, Case{18446744073709549568.0, 18446744073709549568ull},
                       Case{18446744073709551616.0, kMax}, Case{1e30, kMax}, Case{INFINITY, kMax}}) {
    SCOPED_TRACE(c.count);
    options->CurrencyCount = c.count;
    Press("ApplyCurrencyValue");
    EXPECT_EQ(Balance(), c.applied);
  }
}

// Adding 250 to a full balance would wrap round to a small number; the currency service drops the
// addition instead, and the balance stays full.
TEST_F(DeveloperOptionsTest, MaxThenAddStaysAtTheLargestAmountAndAddUsesTheEditorSource) {
  std::vector<std::string> sources;
  currency->OnCurrencyValueAdded.Add([&](CurrencyType, uint64_t, const std::string& place) { sources.push_back(place); });
  options->CurrencyCount = 250.0;
  Press("AddCurrencyValue");
  EXPECT_EQ(Balance(), 250u);
  EXPECT_EQ(sources, std::vector<std::string>{"currency_income_editor"});
  Press("MaxCurrencyValue");
  EXPECT_EQ(Balance(), kMax);
  Press("AddCurrencyValue");
  EXPECT_EQ(Balance(), kMax) << "the overflowing addition is ignored";
  Press("ZeroCurrencyValue");
  EXPECT_EQ(Balance(), 0u);
}

// Setting None succeeds but stores the main money, so the add that follows has a real currency to
// work on and the console reads back the stored value.
TEST_F(DeveloperOptionsTest, NoCurrencyBecomesTheMainMoneyAndTheConsoleIsTold) {
  std::vector<std::string> changed;
  options->OnPropertyChangedEvent.Add([&](DeveloperOptions*, const std::string& name) { changed.push_back(name); });
  options->PropertyChanged.Add(
      [&](DeveloperOptions*, const DeveloperOptions::PropertyChangedEventArgs& e) { changed.push_back("std " + e.PropertyName); });
  ASSERT_TRUE(Engine::Console::DebugConsole::Current().Execute("set CurrencyType None").ok);
  Engine::Console::DebugConsole::Current().Execute("set CurrencyCount 40");
  Press("AddCurrencyValue");
  EXPECT_EQ(options->CurrencyType, CurrencyType::BlueMoney);
  EXPECT_EQ(Balance(), 40u);
  // One change is announced once through each of the two events, the page's own first. Setting the
  // count adds nothing to the list.
  EXPECT_EQ(changed, (std::vector<std::string>{"CurrencyType", "std CurrencyType"}));
  EXPECT_EQ(Engine::Console::DebugConsole::Current().Execute("get CurrencyType").output, "BlueMoney\n");
}

// Applying the level the player already has must not raise the level event, since listeners would
// treat it as a level gained.
TEST_F(DeveloperOptionsTest, ApplyingThePlayersOwnLevelShowsNothingAndAnotherLevelIsSet) {
  Core::Stars::LevelUpData table;
  for (int max : {3, 9, 20}) table.levelsData.push_back({0, max, 0, "L"});
  // The rows are pushed without real numbers of their own, so they are numbered before the table
  // is handed over.
  Core::Stars::LevelUpData::Renumber(table.levelsData);
  Levels().SetLevelTable(&table);
  ASSERT_EQ(Levels().CurrentLevel(), 1);
  std::vector<int> raised;
  Levels().OnLevelChanged.Add([&](int level) { raised.push_back(level); });

  options->PlayerLevelNumber = 1;
  Press("ApplyPlayerLevel");
  EXPECT_TRUE(raised.empty());
  options->PlayerLevelNumber = 2;
  Press("ApplyPlayerLevel");
  EXPECT_EQ(Levels().CurrentLevel(), 2);
  // The table is a local variable; the level service must let go of it before it goes out of
  // scope.
  Levels().SetLevelTable(nullptr);
}

// Editing a switch changes only the page. The advert service follows when the matching action is
// pressed, in both directions, and a rewarded video is refused while the switch is off.
TEST_F(DeveloperOptionsTest, TheAdvertSwitchesForceTheServiceAndDisabledRewardedVideosAreRefused) {
  options->IsEnableRewarded = false;
  Press("ApplyEnableRewarded");
  EXPECT_TRUE(AdsProvider::IsRewardedForceDisabled);
  int answered = 0;
  EXPECT_FALSE(AdsProvider::TryShowRewarded("rew_test", [&](bool) { ++answered; })) << "refused";
  options->IsEnableInterstitial = false;
  Press("ApplyEnableInterstitial");
  EXPECT_TRUE(AdsProvider::IsInterstitialForceDisabled);
  options->IsEnableRewarded = true;
  options->IsEnableInterstitial = true;
  Press("ApplyEnableRewarded");
  Press("ApplyEnableInterstitial");
  EXPECT_FALSE(AdsProvider::IsRewardedForceDisabled);
  EXPECT_FALSE(AdsProvider::IsInterstitialForceDisabled);
}

TEST_F(DeveloperOptionsTest, ThePageListsItsCategoriesInOrderAndEditingAValueAloneChangesNothing) {
  auto& console = Engine::Console::DebugConsole::Current();
  std::vector<std::string> categories;
  for (const auto& entry : console.SortedOptions())
    if (categories.empty() || categories.back() != entry.option->info.category) categories.push_back(entry.option->info.category);
  EXPECT_EQ(categories, (std::vector<std::string>{"Helpers", "Languages", "Money", "Player Level", "Time Scale",
                                                  "Location Loading", "Businesses", "ADS", "Battle Pass", "Stats", "Items"}));
  ASSERT_TRUE(console.Execute("set CurrencyCount 900").ok);
  // The new count waits on the page until a money action is pressed.
  EXPECT_EQ(Balance(), 0u);
  console.Execute("set TimeScale 6");
  EXPECT_NE(console.Execute("get TimeScale").output, "6\n") << "range 0 to 5";
  // Installing again stands for a new run: the 900 typed above must not carry over.
  DeveloperOptions::Install();
  EXPECT_EQ(DeveloperOptions::Current->CurrencyCount, 0.0) << "a new run starts from the defaults";
}

}  // namespace
