// The real game from a fresh phone, straight into the hot dog truck: with the stick only, the player
// buys the truck with the new game's money, carries hot dogs from its hatch to the customers who
// order at the tables, walks over the bills they leave and pays the next areas with them. Closed
// and opened again, the game comes back to the truck as it was left; once the truck is complete,
// a last start online two hours later has earned the truck's idle income.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TruckFixture.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Income/BusinessIncomeService.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"

namespace PlayTest {
namespace {

class TruckPlayTest : public TruckFixture {};

TEST_F(TruckPlayTest, ThePlayerBuildsTheTruckFromItsTakingsAndComesBackToItAsItWasLeft) {
  // A new game whose developer default is the truck.
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  ASSERT_EQ(areas.size(), 7u);
  for (const auto& area : areas) ASSERT_TRUE(area);
  for (const auto& table : tables) ASSERT_TRUE(table.builder && table.seat && table.pile && table.plate);
  ASSERT_TRUE(hatch && kitchen);
  EXPECT_EQ(Balance(), 200u) << "a new game's money";
  EXPECT_TRUE(areas[0]->IsShowed()) << "the truck's area is open";
  for (size_t i = 1; i < areas.size(); ++i) EXPECT_FALSE(areas[i]->IsEnabled()) << areas[i]->ID();
  EXPECT_FALSE(kitchen->IsUnlocked());
  EXPECT_FALSE(tables[0].Shown());
  const double start = Engine::Time::time();

  // The truck: the new game's money pays it; the kitchen and the first table build, the two next
  // areas open.
  bool roomBuilt = false;
  auto onRoom = Core::Room::OnBuildComplete_static.Add([&](Core::Room* room) { roomBuilt = roomBuilt || room == kitchen.get(); });
  PayArea(*areas[0], 30.0);
  EXPECT_EQ(Balance(), 200u - Content::TruckAreaData(Content::kTruckAreaTruck).openCost);
  ASSERT_TRUE(RunUntil([&] { return roomBuilt; }, 10.0));
  Core::Room::OnBuildComplete_static.Remove(onRoom);
  EXPECT_TRUE(kitchen->IsUnlocked());
  EXPECT_TRUE(tables[0].Shown()) << "the first table comes with the truck";
  EXPECT_TRUE(RunUntil([&] { return areas[1]->IsShowed() && areas[2]->IsShowed(); }, 10.0)) << "both tables' areas open";
  EXPECT_FALSE(areas[3]->IsEnabled()) << "the terrace waits for both tables";

  // The second table is paid from what the first one earns.
  PayArea(*areas[1], 300.0);
  EXPECT_TRUE(RunUntil([&] { return tables[1].Shown(); }, 5.0));
  EXPECT_GT(collected, 0u);
  EXPECT_GT(served, 0) << "customers at the tables were served hot dogs";
  EXPECT_GE(made, served) << "every hot dog served came off the grill";
  const uint64_t saved = Balance();

  // Closed and opened again on the same phone: back in the truck, the paid areas done, the open one
  // shown, the balance as it was.
  Reopen(60.0, false);
  EXPECT_EQ(Balance(), saved);
  EXPECT_TRUE(areas[0]->IsComplete() && areas[1]->IsComplete());
  EXPECT_TRUE(areas[2]->IsEnabled() && areas[2]->IsShowed());
  EXPECT_FALSE(areas[3]->IsEnabled());
  EXPECT_TRUE(kitchen->IsUnlocked());
  EXPECT_TRUE(tables[0].Shown() && tables[1].Shown());
  EXPECT_FALSE(tables[2].Shown());

  // The third table, the terrace with the last table, the upgrades of the first two tables and the
  // assistant: the truck is complete within a quarter of an hour of play.
  PayArea(*areas[2], 300.0);
  PayArea(*areas[3], 300.0);
  EXPECT_TRUE(RunUntil([&] { return tables[3].Shown(); }, 5.0));
  // The terrace's table sends out its stars; the level they complete is answered, and the areas
  // shown after it, before the next area.
  EXPECT_TRUE(RunUntil([] { return StarsAbout() == 0; }, 10.0));
  SettleAfterPurchase();
  PayArea(*areas[4], 300.0);
  PayArea(*areas[5], 300.0);
  // The assistant's hire spot, whose choice the player answers with a tap, is the truck's last area.
  PayArea(*areas[6], 300.0);
  auto* global = Service::Get<Svc::GlobalData>();
  EXPECT_TRUE(global->saveData->completedBusinesses.Contains(LocationKey::H1_HotDog_Truck));
  EXPECT_LT(played + Engine::Time::time() - start, 15.0 * 60.0);
  Advance(1.0);

  // Two hours later, online: the truck has earned its idle income while the game was closed, which
  // the player collects from the business income window.
  Reopen(2.0 * 3600.0, true);
  auto* income = Service::Get<Core::Income::BusinessIncomeService>();
  auto* record = income->GetProgressData(LocationKey::H1_HotDog_Truck);
  ASSERT_TRUE(record);
  EXPECT_GE(record->incomeValue, 1200.0f) << "two hours at 600 an hour";
  std::vector<std::string> places;
  money->OnCurrencyValueAdded.Add([&](CurrencyType type, uint64_t, const std::string& place) {
    if (type == CurrencyType::Bill) places.push_back(place);
  });
  const uint64_t bills = money->GetValue(CurrencyType::Bill);
  using Core::UI::Providers::BusinessIncomeUIProvider;
  ASSERT_TRUE(RunUntil([] { return BusinessIncomeUIProvider::OpenButton() != nullptr; }, 5.0)) << "the HUD's open button";
  Tap(BusinessIncomeUIProvider::OpenButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return BusinessIncomeUIProvider::Window() && !BusinessIncomeUIProvider::Window()->views.empty(); }, 5.0));
  Advance(0.5);
  const auto expected = static_cast<uint64_t>(record->incomeValue);
  Tap(BusinessIncomeUIProvider::Window()->views.front()->collectButton->button.get());
  EXPECT_EQ(money->GetValue(CurrencyType::Bill), bills + expected);
  EXPECT_EQ(places, std::vector<std::string>{Core::Income::BusinessIncomeService::kPlace});
  EXPECT_TRUE(store->HasKey("business_income_service"));
}

}  // namespace
}  // namespace PlayTest
