/*
 * Checks the offer to finish a partly paid area with gems, from price to purchase, and the shine
 * that marks an affordable area. The fixture registers the currency store with a service locator,
 * sets static shop and IAP state and gives the provider a panel template. Tests then raise an
 * area's spend events by hand: a start followed by a run-out brings the panel, and pressing its
 * button takes the gems and completes the area. Analytics events are captured as strings, so their
 * numbering can be compared with the saved counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/ShinyBuyAreaOnHasMoney.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaGemComplete.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUI.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Businesses::SpendAreaGemComplete;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;
using Provider = Core::UI::Providers::CompleteSpendAreaUIProvider;
using SpendEndStates = SpendArea::SpendEndStates;

// The price is 3 + 17 x remain / openCost, truncated: 150 of 300 gives 3 + 8.5 = 11, the full cost
// gives 20, and 1 of 1,000,000 stays at 3. An open cost of zero gives 3 without a division.
TEST(GemPriceTest, TheRemainingShareOfTheOpenCostMapsOntoTheGemRangeAndAnOpenCostOfZeroCostsTheLeast) {
  struct Case {
    uint64_t openCost, remain, gems;
  };
  for (const Case& c : {Case{300, 300, 20}, Case{1'000'000, 1, 3}, Case{300, 150, 11}, Case{300, 0, 3}, Case{0, 500, 3}}) {
    SpendAreaData data;
    data.openCost = c.openCost;
    EXPECT_EQ(SpendAreaGemComplete::GemPrice(data, c.remain), c.gems) << c.openCost << " " << c.remain;
  }
}

class GemCompletionTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    OrvantaSpace::OrvantaManager::initialized = true;
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      // Other events are dropped, so the tests can count entries; each is stored as its name, a
      // space and its context.
      if (name.starts_with("complete_spend_area_")) events.push_back(name + " " + context);
    });
    locator.Init();
    locator.Register(&globalData);
    currency.OnServiceCreated();
    locator.Register(&currency);
    Core::IAP::IAPProvider::Instance = &iap;
    Core::Shop::ShopController::IsShopEnabled = true;
    root = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
    root->ManualAwake();
    // The template and its parts have to be in place before the provider's ManualAwake below.
    provider.completeSpendAreaUIPrefab = Engine::UI::UITemplate("GemPanel", [](Engine::GameObject& go) {
      auto panel = go.AddComponent<Core::UI::CompleteSpendAreaUI>();
      auto content = Engine::UI::CreateUIObject("Content", go.transform());
      panel->content = content->AddComponent<Engine::UI::CanvasGroup>();
      panel->gemCostText = Engine::UI::CreateUIObject("Cost", content->transform())->AddComponent<Engine::UI::Text>();
      panel->applyButton = Engine::UI::CreateUIObject("Apply", content->transform())->AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture does. The flags and
    // the instance below are static and would otherwise carry over into the next test.
    Orvanta::OnEventSent().Remove(sent);
    OrvantaSpace::OrvantaManager::initialized = false;
    Core::Shop::ShopController::IsShopEnabled = false;
    Core::IAP::IAPProvider::Instance = nullptr;
    WorldTest::TearDown();
  }
  // An open area of 300 with `paid` paid, its gem offer beside it.
  Ptr<SpendArea> Area(SpendAreaData& data, const std::string& id, uint64_t paid) {
    data.uniqueID = id;
    data.openCost = 300;
    auto go = Engine::GameObject::Create(id);
    // Kept inactive until the save data and the gem offer's child are attached, so both wake with
    // the area fully described.
    go->SetActive(false);
    auto area = go->AddComponent<SpendArea>();
    area->areaData = Ptr<SpendAreaData>(&data);
    area->cost = {CurrencyType::BlueMoney, 300};
    // Marks the area open with this much paid; what is left, 300 - paid, sets the gem price.
    area->saveData = {true, paid};
    auto gems = Engine::GameObject::Create("Gems");
    gems->transform()->SetParent(go->transform(), false);
    gems->AddComponent<SpendAreaGemComplete>()->uiPosition = go->transform();
    go->SetActive(true);
    return area;
  }
  // Plays one payment from start to end. The offer needs the pair, as an end without a start
  // brings no panel.
  static void Visit(SpendArea& area, SpendEndStates end) {
    area.OnValueSpendStart.Invoke();
    area.OnValueSpendEnd.Invoke(end);
  }
  // Null while no panel is spawned, so the tests use it both as the shown check and as access to
  // the panel.
  Core::UI::CompleteSpendAreaUI* Panel() const { return provider.spawnedCompleteSpendAreaUI.get(); }

  // The locator and the IAP instance are handed plain addresses of these members, so they have to
  // live as long as the test's world.
  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Core::IAP::IAPProvider iap;
  Provider provider;
  Ptr<Core::UI::UIRoot> root;
  std::vector<std::string> events;
  Engine::SubscriptionId sent{};
};

TEST_F(GemCompletionTest, ThePanelComesOnlyAfterMoneyRanOutMidPaymentAndItsGemsFinishTheArea) {
  SpendAreaData data;
  auto area = Area(data, "SA_gems", 100);
  // Entered with no money, paid in full, or ended without a start: no panel.
  area->OnValueSpendStart.Invoke();
  area->OnValueSpendEnd.Invoke(SpendEndStates::NoValueToSpend);
  Visit(*area, SpendEndStates::SpendedAllValue);
  // The visit before had its own start, so this end also shows that a start counts for one end
  // only.
  area->OnValueSpendEnd.Invoke(SpendEndStates::SpendValueEnd);
  EXPECT_FALSE(Panel());

  Visit(*area, SpendEndStates::SpendValueEnd);
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Panel()->gemCost, 14u) << "3 + 200 / 300 x 17, truncated";
  EXPECT_EQ(Panel()->gemCostText->text(), "14");
  EXPECT_EQ(events, std::vector<std::string>{
                        R"(complete_spend_area_showed "numID": 1, "uniqueID": SA_gems, "currentTileID": CT_SA_building_H1)"});
  auto* shown = Panel();
  // The same pointer and an unchanged event count show that the panel was neither respawned nor
  // announced again.
  Visit(*area, SpendEndStates::SpendValueEnd);
  EXPECT_EQ(Panel(), shown);
  EXPECT_EQ(events.size(), 1u) << "not offered again while shown";

  // Leaving hides it; the next run-out offers it again.
  area->OnExitFromArea.Invoke();
  EXPECT_FALSE(Panel());
  Visit(*area, SpendEndStates::SpendValueEnd);
  ASSERT_TRUE(Panel());

  // The price is 14 again, so 20 gems leave 6.
  currency.SetValue(CurrencyType::Gem, 20);
  Panel()->applyButton->Press();
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 6u);
  EXPECT_TRUE(area->IsComplete());
  EXPECT_FALSE(Panel()) << "hidden at once";
  // Shown 1, shown 2, purchased 1: shows and purchases are counted separately.
  ASSERT_EQ(events.size(), 3u);
  // 37 characters reach just past the one-digit number, leaving the area and tile out of the
  // comparison.
  EXPECT_EQ(events[1].substr(0, 37), R"(complete_spend_area_showed "numID": 2)");
  EXPECT_EQ(events[2], R"(complete_spend_area_purchased "numID": 1, "uniqueID": SA_gems, "currentTileID": CT_SA_building_H1)");
  // The saved values are the next numbers to use: two shows leave 3, one purchase leaves 2.
  EXPECT_EQ(store->GetString(SpendAreaGemComplete::kSaveKey), R"({"showNumID":3,"purchaseNumID":2})");

  // The numbers are shared by every area.
  SpendAreaData otherData;
  // One unit is left: 3 + 17 / 300 truncates to 3, the least price.
  auto other = Area(otherData, "SA_other", 299);
  Visit(*other, SpendEndStates::SpendValueEnd);
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Panel()->gemCost, 3u);
  EXPECT_EQ(events.back().substr(0, 37), R"(complete_spend_area_showed "numID": 3)");
}

TEST_F(GemCompletionTest, WithTheShopLockedNoPanelIsOfferedAndTheShineFollowsTheBalanceOfTheAreasCurrency) {
  Core::Shop::ShopController::IsShopEnabled = false;
  SpendAreaData data;
  auto area = Area(data, "SA_locked", 100);
  Visit(*area, SpendEndStates::SpendValueEnd);
  EXPECT_FALSE(Panel());
  EXPECT_TRUE(events.empty());

  auto go = Engine::GameObject::Create("Shine");
  // The cue is given no area directly; its place under the area is its only link to it.
  go->transform()->SetParent(area->transform(), false);
  auto particles = go->AddComponent<Engine::ParticleSystem>();
  auto cue = go->AddComponent<Core::Businesses::ShinyBuyAreaOnHasMoney>();
  cue->particleSystem = particles;
  Step();
  EXPECT_FALSE(particles->isPlaying());
  // 300 - 100 leaves 200, so 199 is one short and 200 is just enough: an equal balance already
  // counts.
  currency.SetValue(CurrencyType::BlueMoney, 199);
  EXPECT_FALSE(particles->isEmitting());
  currency.SetValue(CurrencyType::BlueMoney, 200);
  EXPECT_TRUE(particles->isEmitting()) << "the balance covers the 200 left";
  currency.SetValue(CurrencyType::Gem, 5);
  EXPECT_TRUE(particles->isEmitting()) << "another currency changes nothing";
  currency.SetValue(CurrencyType::BlueMoney, 50);
  EXPECT_FALSE(particles->isEmitting());
}

}  // namespace
