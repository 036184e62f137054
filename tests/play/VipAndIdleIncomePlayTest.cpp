// The truck's on-screen offers played as a person: the idle-income window comes up by itself, is
// closed and brought back by its HUD button, and its video pays; the income boost's HUD button
// starts its video, the income carries the boost for its five minutes while the HUD's multiplier
// badge counts it down, and the next button comes once it has run out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RvBoostFixture.h"
#include "content/Progression.h"
#include "content/RvBoosts.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/HUD/IncomeMultiplierTimerPanel.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"

namespace PlayTest {
namespace {

class VipAndIdleIncomePlayTest : public RvBoostFixture {
 protected:
  static Core::UI::RvIdleIncomeUI* IdleWindow() {
    auto* p = P::IdleIncomeOfferUIProvider::Instance;
    return p ? p->spawnedRvIdleIncomeUI.get() : nullptr;
  }
  static bool IdleShown() { return IdleWindow() && IdleWindow()->isDisplayed; }
  static Core::UI::RvIdleIncomeButtonUI* IdleButton() {
    auto* p = P::IdleIncomeOfferUIProvider::Instance;
    return p ? p->spawnedRvIdleIncomeButtonUI.get() : nullptr;
  }
  static Core::UI::RvIncomeBoostButton* BoostButton() {
    auto* p = P::IncomeBoostOfferUIProvider::Instance;
    return p ? p->spawnedButton.get() : nullptr;
  }
  static bool BoostButtonShown() { return BoostButton() && BoostButton()->IsShown(); }
  static float Income() { return Content::PlayerStatsOfTheRun().incomeMultiplierStat->StatValue(); }
  static Core::UI::IncomeMultiplierTimerPanel* Badge() {
    return Engine::FindObjectOfType<Core::UI::IncomeMultiplierTimerPanel>(true).get();
  }
  static bool BadgeShown() { return Badge() && Badge()->gameObject()->activeInHierarchy(); }
  // What the badge's countdown row reads ("04:59"), in seconds; -1 when it reads no time.
  static int BadgeSecondsLeft() {
    int minutes = 0, seconds = 0;
    const auto* text = Badge() && Badge()->timerUI ? Badge()->timerUI->timerText.get() : nullptr;
    if (!text || std::sscanf(text->text().c_str(), "%d:%d", &minutes, &seconds) != 2) return -1;
    return minutes * 60 + seconds;
  }
};

TEST_F(VipAndIdleIncomePlayTest, TheIdleIncomeWindowComesByItselfAndTheIncomeBoostRunsItsFiveMinutes) {
  BootToTruck();
  ASSERT_FALSE(HasFatalFailure());
  BuyTheTruck();
  ASSERT_FALSE(HasFatalFailure());
  KeepOfferedName();
  ASSERT_FALSE(HasFatalFailure());
  MakeVideosReady();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> idlePaid;
  money->OnCurrencyValueAdded.Add([&](Cur::CurrencyType type, uint64_t amount, const std::string& place) {
    if (type == Cur::CurrencyType::BlueMoney && place == "rew_idle_income") idlePaid.push_back(std::to_string(amount));
  });

  // The idle income pops up on its own; closed, its HUD button brings it back.
  ASSERT_TRUE(RunUntil([] { return IdleShown(); }, Content::kIdleIncomeStartAfter + 5.0));
  const uint64_t base = IdleWindow()->moneyAmount;
  const uint64_t bonus = IdleWindow()->bonusMoneyAmount;
  EXPECT_GT(base, 0u);
  Advance(1.0);
  Tap(IdleWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !IdleShown(); }, 2.0));
  ASSERT_TRUE(RunUntil([] { return IdleButton() && IdleButton()->IsShown(); }, 2.0));
  Tap(IdleButton()->openButton.get());
  ASSERT_TRUE(RunUntil([] { return IdleShown(); }, 3.0));
  Advance(1.0);
  Tap(IdleWindow()->applyButton.get());
  WatchAdvert();
  ASSERT_TRUE(RunUntil([&] { return !idlePaid.empty(); }, 5.0));
  EXPECT_EQ(idlePaid, std::vector<std::string>{std::to_string(base + bonus)});

  // The income boost: its button starts the video at once; the income doubles for five minutes.
  ASSERT_TRUE(RunUntil([] { return BoostButtonShown(); }, Content::kIncomeBoostStartAfter + 5.0));
  const float before = Income();
  ASSERT_TRUE(Badge()) << "the HUD carries the multiplier badge";
  EXPECT_EQ(BadgeShown(), before != 1.0f) << "the badge shows only a multiplier off its default";
  Tap(BoostButton()->openButton.get());
  WatchAdvert();
  ASSERT_TRUE(RunUntil([&] { return Income() > before; }, 5.0));
  EXPECT_FLOAT_EQ(Income(), before * 2.0f);
  const float boostedAt = Engine::Time::time();
  EXPECT_FALSE(BoostButtonShown());
  // The badge shows the doubled multiplier and opens its row on the boost's five minutes.
  ASSERT_TRUE(RunUntil([] { return BadgeShown() && Badge()->isShowedTimer; }, 2.0));
  EXPECT_EQ(Badge()->multiplierText->text(), Core::UI::IncomeMultiplierTimerPanel::FormatedMultiplier(Income()) + "x");
  const int counted = BadgeSecondsLeft();
  EXPECT_NEAR(counted, Content::kIncomeBoostSeconds, 3);
  Advance(60.0);
  EXPECT_NEAR(BadgeSecondsLeft(), counted - 60, 2) << "the row counts the boost down";
  EXPECT_TRUE(BadgeShown());
  ASSERT_TRUE(RunUntil([&] { return Income() == before; }, Content::kIncomeBoostSeconds + 5.0));
  EXPECT_NEAR(Engine::Time::time() - boostedAt, Content::kIncomeBoostSeconds, 3.0);
  // Run out, the row closes; back at its default the badge hides.
  ASSERT_TRUE(RunUntil([] { return !Badge()->isShowedTimer; }, 2.0));
  EXPECT_EQ(BadgeShown(), before != 1.0f);
  EXPECT_FALSE(BoostButtonShown()) << "not until startAfterTime after the boost ran out";
  ASSERT_TRUE(RunUntil([] { return BoostButtonShown(); }, Content::kIncomeBoostStartAfter + 5.0));
  EXPECT_NEAR(Engine::Time::time() - boostedAt, Content::kIncomeBoostSeconds + Content::kIncomeBoostStartAfter, 5.0);
}

}  // namespace
}  // namespace PlayTest
