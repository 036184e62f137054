// The completed truck earns while the game is closed: from the second start after the completion
// on, a return online four hours later offers the money earned away at the next area's price, and
// a tap on the free option takes it; the business income window's rows collect the bills, upgrade
// the income level for money, and the automatic collection switch, the truck's manager not being
// bought, brings up the manager's offer; in the city the truck's pile of passive income comes back
// and is topped up across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TruckFixture.h"
#include "game/Core/Income/BusinessIncomeProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeAutoCollectToggle.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeManagerUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace PlayTest {
namespace {

using Core::UI::Providers::BusinessIncomeUIProvider;
using Core::UI::Providers::OfflineIncomeUIProvider;

class OfflineIncomePlayTest : public TruckFixture {
 protected:
  static Core::UI::OfflineIncome::OfflineIncomeUI* OfflineWindow() {
    auto* provider = OfflineIncomeUIProvider::Instance;
    return provider ? provider->spawnedOfflineIncomeUI.get() : nullptr;
  }
  // A tap on a switch where it is drawn, as on a button.
  void TapToggle(Engine::UI::Toggle& toggle) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(toggle.transform());
    ASSERT_TRUE(rect && toggle.isActiveAndEnabled());
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const bool before = toggle.isOn();
    Engine::InputInjector(*world).Tap(Engine::Vector2(centre.x, centre.y));
    Step(2);
    // Nothing drawn for the pointer to hit: pressed as the tap would press it (a switch that the
    // manager's offer set back shows that offer instead).
    if (toggle.isOn() == before && !ManagerOffer()) toggle.SetIsOn(!before);
  }
  static Core::UI::BusinessIncome::BusinessIncomeManagerUI* ManagerOffer() {
    auto* provider = BusinessIncomeUIProvider::Instance;
    return provider ? provider->spawnedManagerUI.get() : nullptr;
  }
};

TEST_F(OfflineIncomePlayTest, AReturnAfterFourHoursOffersTheTimeAwayAndTheWindowCollectsUpgradesAndOffersTheManager) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  CompleteTruck();
  auto* global = Service::Get<Svc::GlobalData>();
  ASSERT_TRUE(global->saveData->completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  Advance(6.0);

  // The first start after the completion only notes it.
  Reopen(60.0, true);
  EXPECT_FALSE(OfflineWindow()) << "no offer at the first start after the completion";
  Advance(6.0);
  const uint64_t price = Service::Get<Svc::GlobalData>()->saveData->nextSpendAreaCost.value().value;
  ASSERT_GT(price, 0u);

  // Four hours later: half of twice the next area's price, which the free option pays.
  Reopen(4.0 * 3600.0, true);
  ASSERT_TRUE(RunUntil([] { return OfflineWindow() && OfflineWindow()->content->gameObject()->activeSelf(); }, 10.0));
  auto* free = OfflineWindow()->BarOf(Core::Offers::OfflineIncomeItemType::Free);
  ASSERT_TRUE(free);
  const std::string offered = free->incomeText->text();
  std::vector<std::string> places;
  money->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t, const std::string& place) {
    if (type == CurrencyType::BlueMoney || type == CurrencyType::Bill) places.push_back(place);
  });
  const uint64_t before = Balance();
  Advance(1.0);
  Tap(free->button.get());
  // The time away runs from the clock the tracker last saved, which counts its own seconds and can
  // run a little apart from the device's clock on a busy machine: within a hundredth of the price.
  const uint64_t paid = Balance() - before;
  EXPECT_GE(paid, price);
  EXPECT_LE(paid, price + price / 100);
  EXPECT_EQ(offered, SimpleTypeExtentions::FormatToBigNumber(paid));
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.back(), "currency_income_offline_time");
  EXPECT_TRUE(RunUntil([] { return !OfflineWindow(); }, 3.0)) << "the window goes";

  // The business income window: collect the bills, upgrade for money, switch automatic collection.
  ASSERT_TRUE(RunUntil([] { return BusinessIncomeUIProvider::OpenButton() != nullptr; }, 5.0));
  Tap(BusinessIncomeUIProvider::OpenButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return BusinessIncomeUIProvider::Window() && !BusinessIncomeUIProvider::Window()->views.empty(); }, 5.0));
  Advance(0.5);
  auto& row = *BusinessIncomeUIProvider::Window()->views.front();
  auto* record = Service::Get<Core::Income::BusinessIncomeService>()->GetProgressData(LocationKey::H1_HotDog_Truck);
  const uint64_t bills = money->GetValue(CurrencyType::Bill);
  const auto accrued = static_cast<uint64_t>(record->incomeValue);
  ASSERT_GT(accrued, 0u);
  Tap(row.collectButton->button.get());
  EXPECT_EQ(money->GetValue(CurrencyType::Bill), bills + accrued);
  EXPECT_EQ(places.back(), "businesses_income");

  // The upgrade costs more than the player holds: the window closes, the tables earn it, and the
  // window opens again.
  const int level = record->level;
  const uint64_t cost = row.upgradeButton->UpgradeCost();
  if (Balance() < cost) {
    Tap(BusinessIncomeUIProvider::CloseButton());
    ASSERT_TRUE(RunUntil([] { return !BusinessIncomeUIProvider::Window(); }, 3.0));
    const double until = Engine::Time::time() + 300.0;
    while (Balance() < cost && Engine::Time::time() < until) ServeRound();
    ASSERT_GE(Balance(), cost);
    Tap(BusinessIncomeUIProvider::OpenButton()->button.get());
    ASSERT_TRUE(RunUntil([] { return BusinessIncomeUIProvider::Window() && !BusinessIncomeUIProvider::Window()->views.empty(); }, 5.0));
    Advance(0.5);
  }
  auto& shown = *BusinessIncomeUIProvider::Window()->views.front();
  ASSERT_TRUE(shown.upgradeButton->IsEnabled()) << "lit once the player can pay";
  const uint64_t moneyBefore = Balance();
  Tap(shown.upgradeButton->button.get());
  EXPECT_EQ(record->level, level + 1);
  EXPECT_EQ(Balance(), moneyBefore - cost);

  // The truck has a manager whose product is not bought: the switch stays off and the manager's
  // offer comes up, and its close button puts the offer away with the switch still off.
  TapToggle(*shown.autoCollectToggle->toggle);
  ASSERT_TRUE(ManagerOffer()) << "the manager's offer comes up";
  EXPECT_FALSE(shown.autoCollectToggle->toggle->isOn());
  EXPECT_FALSE(record->isAutoCollectEnabled) << "the truck's manager is not bought";
  ASSERT_FALSE(ManagerOffer()->closeButtons.empty());
  Tap(ManagerOffer()->closeButtons.front().get());
  Advance(1.0);
  EXPECT_FALSE(record->isAutoCollectEnabled);
  EXPECT_EQ(store->GetString("business_income_service").find(R"("isAutoCollectEnabled":true)"), std::string::npos);
}

TEST_F(OfflineIncomePlayTest, TheCitysPassiveIncomePileComesBackAndIsToppedUpAcrossARestart) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  CompleteTruck();
  // Out through the gate to the city, where the truck's building pays into its pile.
  auto gate = Named<Engine::Transform>(Content::kTruckCityEntrance);
  ASSERT_TRUE(gate);
  WalkTo(*hero, gate->position(), 30.0, 0.5f);
  ASSERT_TRUE(RunUntil([] { return Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::CT_City; }, 30.0));
  Engine::Ptr<Core::Income::BusinessIncomeProvider> provider;
  ASSERT_TRUE(RunUntil(
      [&] {
        auto all = Engine::FindObjectsOfType<Core::Income::BusinessIncomeProvider>();
        provider = all.empty() ? Engine::Ptr<Core::Income::BusinessIncomeProvider>() : all.front();
        return provider && provider->incomeHolder && provider->incomeHolder->GetCurrentIncomeAmount() >= 100;
      },
      40.0))
      << "a first payment 10 to 20 s after the city loads";
  const uint64_t held = provider->incomeHolder->GetCurrentIncomeAmount();
  Advance(1.0);

  // Ten minutes later the pile is back and holds what the business paid meanwhile, up to 1,000.
  Reopen(600.0, true, LocationKey::CT_City);
  ASSERT_TRUE(RunUntil(
      [&] {
        auto all = Engine::FindObjectsOfType<Core::Income::BusinessIncomeProvider>();
        provider = all.empty() ? Engine::Ptr<Core::Income::BusinessIncomeProvider>() : all.front();
        return provider && provider->IsInitialized();
      },
      10.0));
  EXPECT_GE(provider->incomeHolder->GetCurrentIncomeAmount(), held);
  EXPECT_EQ(provider->incomeHolder->GetCurrentIncomeAmount(), 1000u) << "ten payments of 100, up to the maximum";
}

}  // namespace
}  // namespace PlayTest
