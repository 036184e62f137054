// The real game from a fresh phone, online, in the hot dog truck: once the player has bought the
// truck, rewarded pick-ups grow in on the spots of its built room. The player walks into them and
// answers their offers with taps: no video ready shows the warning and pays nothing, a watched
// video pays the money boost (and, late, one whose countdown ran out), and the speed boost adds
// ride time. Reopened, the game has none of the earlier run's pick-ups out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvBoostFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "content/HotDogTruck.h"
#include "content/RvBoosts.h"
#include "engine/devices/AdMediation.h"
#include "engine/input/Input.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"
#include "game/Core/RvPlacements/RvPlacementsController.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "sdk/OrvantaAds.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
namespace P = Core::UI::Providers;
using Engine::Devices::AdMediation;
using Engine::Devices::NativeAnswer;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyDataStore;
using Infrastructure::Currencies::CurrencyType;

class RvBoostPlayTest : public RvBoostFixture {};

TEST_F(RvBoostPlayTest, PickupsInTheBuiltTruckPayAfterAVideoAndNoneOutlivesTheRun) {
  // No rewarded video loads until the test lets one.
  AdMediation::SetAnswer("LoadRewardedAd", NativeAnswer::Fail());
  // The player buys the truck; its kitchen is built and shows its spots, and a money boost grows in
  // on the active spot nearest the hero within the first minute.
  Engine::Ptr<RvMoneyBoost> boost;
  BootBuyAndAwaitMoneyBoost(boost);
  if (HasFatalFailure()) return;
  EXPECT_LT(boost->transform()->localScale().x, 1.0f) << "it grows in";
  auto* holder = boost->transform()->parent()->gameObject()->GetComponent<RvPlacementHolder>().get();
  ASSERT_TRUE(holder);
  const Vector3 heroAt = hero->transform()->position();
  auto distance = [&](const RvPlacementHolder& h) { return Engine::Magnitude(h.transform()->position() - heroAt); };
  for (const auto& other : controller->placementHolders) {
    if (other.get() != holder && other->gameObject()->activeInHierarchy() && other->IsEmpty()) {
      EXPECT_LE(distance(*holder), distance(*other)) << "the nearest active spot";
    }
  }
  Advance(1.0);
  EXPECT_FLOAT_EQ(boost->transform()->localScale().x, 1.0f);

  // No video ready: the tap shows the warning and pays nothing.
  const uint64_t before = money->GetValue(CurrencyType::BlueMoney);
  ASSERT_TRUE(WalkInto(*boost, &MoneyWindow));
  Tap(MoneyWindow()->applyButton.get());
  EXPECT_TRUE(P::NoRvAvailableWarningUIProvider::Instance->spawnedNoRvAvailableWarning) << "the no-video warning";
  WatchAdvert();
  EXPECT_TRUE(paid.empty());
  // Closed, then walked into again, the offer comes back.
  Tap(MoneyWindow()->closeButton.get());
  EXPECT_FALSE(MoneyWindow());
  StepAway(*boost);
  ASSERT_TRUE(boost->IsOut());
  ASSERT_TRUE(WalkInto(*boost, &MoneyWindow));

  // A watched video pays the base and the bonus.
  MakeVideosReady();
  ASSERT_TRUE(boost->IsOut()) << "still out while the video loads";
  const uint64_t total = boost->moneyAmount + boost->bonusMoneyAmount;
  EXPECT_GT(total, 0u);
  Tap(MoneyWindow()->applyButton.get());
  WatchAdvert();
  EXPECT_EQ(paid, (std::vector<uint64_t>{total}));
  EXPECT_GE(money->GetValue(CurrencyType::BlueMoney), before + total);
  EXPECT_FALSE(MoneyWindow());
  ASSERT_TRUE(RunUntil([&] { return !boost->gameObject()->activeInHierarchy(); }, 1.0)) << "it shrinks away";
  EXPECT_FALSE(holder->IsEmpty());
  Advance(4.0);
  EXPECT_FALSE(holder->IsEmpty()) << "the spot rests for 5 s";
  Advance(1.5);
  EXPECT_TRUE(holder->IsEmpty());

  // A pick-up whose countdown runs out while its window is open still pays once, late, and
  // leaves the pick-ups out by then alone.
  StepAway(*boost);
  ASSERT_TRUE(RunUntil([&] { return !Out<RvMoneyBoost>().empty(); }, 40.0));
  auto late = Out<RvMoneyBoost>().front();
  ASSERT_TRUE(WalkInto(*late, &MoneyWindow));
  const uint64_t lateTotal = late->totalMoneyAmount;
  ASSERT_TRUE(RunUntil([&] { return !late->IsOut(); }, Content::kBoostLifeTime + 1.0));
  ASSERT_TRUE(RunUntil([&] { return !Out<RvMoneyBoost>().empty(); }, 40.0));
  const auto outThen = Out<RvMoneyBoost>();
  ASSERT_TRUE(MoneyWindow()) << "the money offer stays up";
  paid.clear();
  Tap(MoneyWindow()->applyButton.get());
  WatchAdvert();
  EXPECT_EQ(paid, (std::vector<uint64_t>{lateTotal}));
  for (const auto& other : outThen) EXPECT_TRUE(other->IsOut()) << "the next pick-up stays";

  // A speed boost paid the same way adds two minutes of ride.
  ASSERT_TRUE(RunUntil([&] { return !Out<RvSpeedBoost>().empty(); }, 90.0));
  auto speed = Out<RvSpeedBoost>().front();
  ASSERT_TRUE(WalkInto(*speed, &SpeedWindow));
  auto* monowheel = Core::Monowheel::MonowheelService::Instance;
  ASSERT_TRUE(monowheel);
  const int ridingBefore = monowheel->RemainingSeconds();
  Tap(SpeedWindow()->applyButton.get());
  WatchAdvert();
  EXPECT_FALSE(SpeedWindow());
  EXPECT_NEAR(monowheel->RemainingSeconds(), ridingBefore + 120, 2);
  EXPECT_TRUE(RunUntil([&] { return !speed->IsOut(); }, 1.0));

  // Reopened, nothing of the earlier run is out.
  ASSERT_TRUE(RunUntil([&] { return !Out<RvMoneyBoost>().empty(); }, 40.0));
  world.reset();
  ResetProcess();
  NewWorld();
  BootToTruck();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Out<RvMoneyBoost>().empty());
  EXPECT_TRUE(Out<RvSpeedBoost>().empty());
}

}  // namespace
}  // namespace PlayTest
