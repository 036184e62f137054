// The real game online in the hot dog truck, with the phone's store: the autopilot plays until the
// truck's tables have given nine stars and the shop button shows; the player opens the shop with a
// tap and buys, by taps on its cards, the first gem pack (paid twice, the first purchase), a money
// pack for gems (then sold out) and the first income multiplier. The game closes and reopens: the
// button is back once the store is ready, the pack still sold out, the multiplier still applied.
// Then, with the gems spent, a money-boost popup's gem button sells a gem pack through the gem
// offer window and takes its 15 gems from it to pay the boost.
#include <gtest/gtest.h>

#include <string>

#include "TruckFixture.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/WindowTapper.h"
#include "content/LoopbackPublisher.h"
#include "content/Progression.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/Shop/IncomeMultiplierShopOffer.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopItemUI.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"

namespace PlayTest {
namespace {

using Core::IAP::ProductKey;
using Core::UI::Providers::ShopUIProvider;

class ShopPlay : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    withStore = true;
    servedConfig = Content::LoopbackPublisher::SecondAnswer();
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

Core::UI::ShopButton* ShopPlayButton() {
  auto* provider = ShopUIProvider::Instance;
  auto* button = provider ? provider->spawnedShopButton.get() : nullptr;
  return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
}
Core::UI::ShopUI* ShopPlayWindow() {
  auto* provider = ShopUIProvider::Instance;
  auto* window = provider ? provider->spawnedShopUI.get() : nullptr;
  return window && window->IsDisplayed() ? window : nullptr;
}
// The card of the shop's rows that sells the product of that name.
Core::UI::Shop::ShopItemUI* ShopPlayCard(const std::string& product) {
  auto* window = ShopPlayWindow();
  if (!window) return nullptr;
  for (const auto& bar : window->currencyItemBars)
    for (size_t i = 0; bar && i < bar->shopItems.size() && i < bar->productsData.size(); ++i)
      if (bar->productsData[i] && bar->productsData[i]->name() == product) return bar->shopItems[i].get();
  return nullptr;
}
bool ShopPlayAny(const std::vector<Engine::Ptr<Engine::GameObject>>& objects) {
  for (const auto& go : objects)
    if (go && go->activeInHierarchy()) return true;
  return false;
}
float ShopPlayIncome() { return Content::PlayerStatsOfTheRun().incomeMultiplierStat->StatValue(); }
Core::UI::RvMoneyBoostUI* ShopPlayBoostWindow() {
  auto* provider = Core::UI::Providers::RvMoneyBoostUIProvider::Instance;
  return provider ? provider->spawnedRvMoneyBoostUI.get() : nullptr;
}
Core::UI::GemOfferUI* ShopPlayGemOffer() {
  auto* provider = ShopUIProvider::Instance;
  return provider ? provider->spawnedGemOfferUI.get() : nullptr;
}
ProductKey ShopPlayOwnedMultiplier() {
  auto* helper = Service::Get<Core::IAP::ModifiersProductsHelper>();
  return helper ? helper->CurrentProduct() : ProductKey::None;
}

TEST_F(ShopPlay, ShopPurchasesKeptAcrossRestart) {
  BootToTruck();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(ShopPlayButton()) << "a new player has no shop";
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [] { return ShopPlayButton() != nullptr; }, 1500.0)) << pilot.StatusLine();
    // The ninth star ends a level: the autopilot answers its window and lets go once nothing has
    // come up for a few seconds.
    double quietSince = -1.0;
    ASSERT_TRUE(Play(pilot,
                     [&] {
                       const bool busy = !Engine::FindObjectsOfType<Core::Stars::Star>().empty() ||
                                         Core::UI::Providers::LevelUpsUIProvider::IsChoiceWindowShowed() ||
                                         Engine::Devices::AdMediation::FullScreenShowing() || ShopPlayWindow();
                       if (busy) quietSince = -1.0;
                       else if (quietSince < 0.0) quietSince = Engine::Time::time();
                       return quietSince >= 0.0 && Engine::Time::time() - quietSince > 5.0;
                     },
                     120.0));
  }
  EXPECT_GE(hero->LevelController()->CurrentProgress(), 9);
  EXPECT_TRUE(Core::Shop::ShopController::IsShopEnabled);
  ASSERT_TRUE(RunUntil([] { return Core::IAP::IAPProvider::IsInitialized(); }, 20.0)) << "the store opens";
  Advance(1.0);
  CloseAdverts();
  if (HasFatalFailure()) return;

  // The player opens the shop: it takes its turn in the popup chain with its first-purchase marks.
  Tap(ShopPlayButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayWindow() != nullptr; }, 5.0)) << "the shop opens";
  Advance(1.0);
  auto* gemsCard = ShopPlayCard("Fistful_of_Gems");
  ASSERT_TRUE(gemsCard);
  EXPECT_TRUE(ShopPlayAny(gemsCard->onFirstPurchaseBonusShow)) << "the doubled pack shows its bonus";

  // The first gem pack, on the store: twice its gems, and the marks go.
  const uint64_t gemsBefore = money->GetValue(CurrencyType::Gem);
  Tap(gemsCard->purchaseButton.get());
  ASSERT_TRUE(RunUntil([&] { return money->GetValue(CurrencyType::Gem) == gemsBefore + 160; }, 10.0))
      << "80 gems twice, now " << money->GetValue(CurrencyType::Gem) - gemsBefore;
  EXPECT_FALSE(ShopPlayAny(gemsCard->onFirstPurchaseBonusShow));

  // A money pack for 20 gems pays money and sells out.
  auto* moneyCard = ShopPlayCard("Pile_of_Money");
  ASSERT_TRUE(moneyCard);
  const uint64_t moneyBefore = Balance();
  const uint64_t gemsHeld = money->GetValue(CurrencyType::Gem);
  ASSERT_TRUE(ShopPlayWindow()) << "the shop is still up";
  Tap(moneyCard->purchaseButton.get());
  EXPECT_EQ(money->GetValue(CurrencyType::Gem), gemsHeld - 20);
  ASSERT_TRUE(RunUntil([&] { return Balance() > moneyBefore; }, 3.0));
  EXPECT_TRUE(ShopPlayAny(moneyCard->onSoldOutShow)) << "sold out until the refresh";

  // The first income multiplier, on the store: the shop closes and the income stat carries it.
  auto* multiplier = ShopPlayWindow()->moneyMultiplierOffer.get();
  ASSERT_TRUE(multiplier && multiplier->content->activeInHierarchy());
  ASSERT_TRUE(multiplier->currentProductData);
  EXPECT_EQ(multiplier->currentProductData->key, ProductKey::Income_Multiplier_x1_5);
  const float incomeBefore = ShopPlayIncome();
  Tap(multiplier->purchaseButton.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayOwnedMultiplier() == ProductKey::Income_Multiplier_x1_5; }, 10.0));
  EXPECT_NEAR(ShopPlayIncome(), incomeBefore * 1.5f, 0.01f);
  ASSERT_TRUE(RunUntil([] { return !ShopPlayWindow(); }, 3.0)) << "a bought multiplier closes the shop";
  Advance(1.0);
  Tap(ShopPlayButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayWindow() != nullptr; }, 5.0));
  EXPECT_EQ(ShopPlayWindow()->moneyMultiplierOffer->currentProductData->key, ProductKey::Income_Multiplier_x2)
      << "the card offers the next one";
  Tap(ShopPlayWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !ShopPlayWindow(); }, 3.0));
  const float incomeWithMultiplier = ShopPlayIncome();

  // Reopened: the button comes back once the store is ready, the pack is still sold out and the
  // multiplier still applies.
  Advance(2.0);
  Reopen(60.0, true);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return ShopPlayButton() != nullptr; }, 30.0)) << "the button is back";
  EXPECT_TRUE(Core::IAP::IAPProvider::IsInitialized());
  EXPECT_EQ(ShopPlayOwnedMultiplier(), ProductKey::Income_Multiplier_x1_5);
  EXPECT_NEAR(ShopPlayIncome(), incomeWithMultiplier, 0.01f);
  Advance(1.0);
  CloseAdverts();
  if (HasFatalFailure()) return;
  Tap(ShopPlayButton()->button.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayWindow() != nullptr; }, 5.0));
  ASSERT_TRUE(ShopPlayCard("Pile_of_Money"));
  EXPECT_TRUE(ShopPlayAny(ShopPlayCard("Pile_of_Money")->onSoldOutShow));
  EXPECT_FALSE(ShopPlayAny(ShopPlayCard("Fistful_of_Gems")->onFirstPurchaseBonusShow)) << "the bonus is used up";

  // With the shop unlocked a money-boost popup shows its gem button beside the video button. The
  // player first spends the gems on energy packs, 10 each.
  auto* energyCard = ShopPlayCard("Demand_Tier_1");
  ASSERT_TRUE(energyCard);
  for (int taps = 0; money->GetValue(CurrencyType::Gem) >= 15 && taps < 60; ++taps) Tap(energyCard->purchaseButton.get());
  const uint64_t gemsLeft = money->GetValue(CurrencyType::Gem);
  ASSERT_LT(gemsLeft, 15u);
  Tap(ShopPlayWindow()->closeButton.get());
  ASSERT_TRUE(RunUntil([] { return !ShopPlayWindow(); }, 3.0));
  // The popups the shop held back take their turn now; the player closes them.
  {
    App::WindowTapper popups(*world);
    double quietSince = -1.0;
    ASSERT_TRUE(RunUntil(
        [&] {
          const bool waiting = popups.Frame(Engine::Time::time(), {});
          if (waiting) quietSince = -1.0;
          else if (quietSince < 0.0) quietSince = Engine::Time::time();
          return quietSince >= 0.0 && Engine::Time::time() - quietSince > 3.0;
        },
        30.0));
  }
  Engine::Ptr<RvMoneyBoost> boost;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& out : Engine::FindObjectsOfType<RvMoneyBoost>())
          if (out->IsOut()) boost = out;
        return boost != nullptr;
      },
      90.0))
      << "a money boost grows in";
  Advance(1.0);
  Engine::Vector3 at = boost->transform()->position();
  at.y = 0.0f;
  const bool walked = WalkTo(*hero, at, 20.0, 0.3f);
  ASSERT_TRUE(walked) << "hero at " << hero->transform()->position().x << "," << hero->transform()->position().z << " boost at " << at.x
                      << "," << at.z << " out " << boost->IsOut() << " window " << (ShopPlayBoostWindow() != nullptr)
                      << " work " << hero->IsWork();
  ASSERT_TRUE(RunUntil([] { return ShopPlayBoostWindow() && ShopPlayBoostWindow()->content->activeSelf(); }, 3.0));
  auto* popup = ShopPlayBoostWindow();
  ASSERT_TRUE(popup->gemApplyButton && popup->gemApplyButton->gameObject()->activeInHierarchy()) << "the gem button shows";
  EXPECT_TRUE(popup->applyButton->gameObject()->activeInHierarchy()) << "beside the video button";
  const uint64_t boostMoney = boost->totalMoneyAmount;
  const uint64_t moneyBeforeBoost = Balance();
  Advance(1.0);
  // Short of gems, the tap opens the gem offer window, which sells a pack on the store.
  Tap(popup->gemApplyButton.get());
  ASSERT_TRUE(RunUntil([] { return ShopPlayGemOffer() && ShopPlayGemOffer()->IsDisplayed(); }, 3.0)) << "the gem offer opens";
  EXPECT_EQ(Balance(), moneyBeforeBoost) << "nothing is paid yet";
  const uint64_t packGems = Core::UI::GemOfferUI::GemsOf(*ShopPlayGemOffer()->CurrentProduct());
  Advance(1.0);
  Tap(ShopPlayGemOffer()->purchaseButtons.front().get());
  ASSERT_TRUE(RunUntil([&] { return Balance() >= moneyBeforeBoost + boostMoney; }, 10.0)) << "the boost is paid";
  EXPECT_EQ(money->GetValue(CurrencyType::Gem), gemsLeft + packGems - 15) << "the popup took its 15 gems";
  EXPECT_TRUE(RunUntil([] { return !ShopPlayBoostWindow(); }, 5.0)) << "the popup closes";
}

}  // namespace
}  // namespace PlayTest
