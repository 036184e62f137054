// The real game in the hot dog truck, offline for videos: the warnings a player meets. Standing in
// an area the money cannot pay shows the not-enough-money warning over the hero until it shrinks
// away; tapping a video button with no video ready shows the no-video warning at the button, at
// most once every two seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "RvBoostFixture.h"
#include "content/HotDogTruck.h"
#include "content/HotDogTruckTutorial.h"
#include "engine/camera/Camera.h"
#include "engine/devices/AdMediation.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarning.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"

namespace PlayTest {
namespace {

using Engine::Devices::AdMediation;
using Engine::Devices::NativeAnswer;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;

class UIProvidersPlayTest : public RvBoostFixture {};

TEST_F(UIProvidersPlayTest, AnAreaTheMoneyCannotPayShowsTheWarningOverTheHeroUntilItShrinksAway) {
  // A player who has bought the truck and its kitchen, with the second table's area open and ten
  // coins left of the 180 it costs.
  store->SetString(Content::kTruckAreaTruck, R"({"isEnabled":false,"spentValue":)" +
                                                 std::to_string(Content::TruckAreaData(Content::kTruckAreaTruck).openCost) + "}");
  store->SetString(Content::kTruckAreaTable2, R"({"isEnabled":true,"spentValue":0})");
  store->SetString("H1_Room_Kitchen", R"({"uniqueID":"H1_Room_Kitchen","isUnlocked":true})");
  store->SetString("H1_Table_1_Builder", R"({"isBuilt":true})");
  store->SetString(Content::kTruckTutorialSaveKey,
                   R"({"completeTasksID":["H1_ftue_truck_entered","H1_first_hot_dog","H1_first_order",)"
                   R"("H1_ftue_first_order","H1_skip_next_hot_dog","H1_next_hot_dog"]})");
  store->SetString("currency_data", R"({"resources":[{"type":1,"value":10}]})");
  BootToTruck();
  if (HasFatalFailure()) return;

  Engine::Ptr<Core::Businesses::SpendArea> table;
  for (const auto& a : Engine::FindObjectsOfType<Core::Businesses::SpendArea>(true))
    if (a->ID() == Content::kTruckAreaTable2) table = a;
  ASSERT_TRUE(table);
  ASSERT_TRUE(RunUntil([&] { return table->gameObject()->activeInHierarchy(); }, 5.0));
  ASSERT_LT(money->GetValue(CurrencyType::BlueMoney), table->Cost().value) << "the money cannot pay the table";

  int hides = 0;
  float shownAt = -1.0f;
  auto shown = P::NotEnoughMoneyWarningUIProvider::OnWarningShow.Add([&] { shownAt = Engine::Time::time(); });
  auto hidden = P::NotEnoughMoneyWarningUIProvider::OnWarningHide.Add([&] { ++hides; });
  struct Unsubscribe {
    Engine::SubscriptionId show, hide;
    ~Unsubscribe() {
      P::NotEnoughMoneyWarningUIProvider::OnWarningShow.Remove(show);
      P::NotEnoughMoneyWarningUIProvider::OnWarningHide.Remove(hide);
    }
  } unsubscribe{shown, hidden};
  // The ten coins go into the table: something was paid, so no warning yet.
  ASSERT_TRUE(WalkTo(*hero, Ground(*table), 20.0));
  ASSERT_TRUE(RunUntil([&] { return money->GetValue(CurrencyType::BlueMoney) == 0; }, 10.0));
  Advance(1.0);
  EXPECT_LT(shownAt, 0.0f);

  // Stepping out and back in with nothing left shows it at once.
  ASSERT_TRUE(WalkTo(*hero, Ground(*table) + Vector3(0.0f, 0.0f, -6.0f), 10.0));
  shownAt = -1.0f;
  ASSERT_TRUE(WalkTo(*hero, Ground(*table), 10.0));
  ASSERT_TRUE(RunUntil([&] { return shownAt >= 0.0f; }, 2.0));
  ASSERT_TRUE(P::NotEnoughMoneyWarningUIProvider::IsShowed());
  auto widget = P::NotEnoughMoneyWarningUIProvider::Instance->spawnedUI;
  ASSERT_TRUE(widget);

  // It follows the hero: over the head on screen, wherever the hero stands.
  Step(2);
  auto camera = Engine::Camera::main();
  ASSERT_TRUE(camera);
  const Vector3 overHead = camera->WorldToScreenPoint(hero->transform()->position() + Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_LT(Engine::Distance(widget->content->position(), overHead), 1.0f);

  // Two seconds of game time later it shrinks, and its hide event follows the shrink.
  ASSERT_TRUE(RunUntil([] { return !P::NotEnoughMoneyWarningUIProvider::IsShowed(); }, 5.0));
  EXPECT_NEAR(2.5f, Engine::Time::time() - shownAt, 0.1f) << "2 s up, 0.5 s of shrink";
  EXPECT_EQ(1, hides);
  EXPECT_FALSE(P::NotEnoughMoneyWarningUIProvider::Instance->spawnedUI) << "the widget is gone";
}

TEST_F(UIProvidersPlayTest, AVideoButtonWithNoVideoShowsTheWarningAtTheButtonAtMostOnceEveryTwoSeconds) {
  AdMediation::SetAnswer("LoadRewardedAd", NativeAnswer::Fail());
  Engine::Ptr<RvMoneyBoost> boost;
  BootBuyAndAwaitMoneyBoost(boost);
  if (HasFatalFailure()) return;
  Advance(1.0);
  ASSERT_TRUE(WalkInto(*boost, &MoneyWindow));

  auto& warnings = *P::NoRvAvailableWarningUIProvider::Instance;
  auto* button = MoneyWindow()->applyButton.get();
  Tap(button);
  ASSERT_TRUE(warnings.spawnedNoRvAvailableWarning) << "the no-video warning";
  EXPECT_LT(Engine::Distance(warnings.spawnedNoRvAvailableWarning->content->position(), button->transform()->position()), 1e-3f)
      << "at the button";
  const float first = warnings.lastDisplayTime;

  Advance(1.0);
  Tap(button);
  EXPECT_EQ(first, warnings.lastDisplayTime) << "a tap a second later shows nothing";

  // 2.5 s after the first: the first warning has gone and a new one shows.
  Advance(2.5 - (Engine::Time::time() - first));
  Tap(button);
  EXPECT_GT(warnings.lastDisplayTime, first + 2.0f);
  EXPECT_TRUE(warnings.spawnedNoRvAvailableWarning);
}

}  // namespace
}  // namespace PlayTest
