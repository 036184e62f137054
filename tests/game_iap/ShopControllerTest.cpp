// The shop behind its window, on the simulated store: "gems" (100 gems, with the double reward)
// and "pack" (500 money and 5 gems, without) are store products; the money and energy packs are
// sold for gems.
#include <algorithm>

#include "IAPFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopItemUI.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"

namespace IAPTesting {

using Core::IAP::ProductKey;
using Core::Shop::ShopController;
using Core::UI::Providers::ShopUIProvider;
using Engine::GameObject;

class ShopControllerTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    ShopController::ResetForNewRun();
    MakeUIRoot();
    gems.extras = {Ptr<Core::IAP::IAPExtra>(&doubled)};
    gems.key = ProductKey::Fistful_of_Gems;
    pack.key = ProductKey::Piggy_Bank;
    // The window: one row whose only card carries the first-purchase marks.
    ui.shopUIPrefab = Engine::UI::UITemplate("ShopUI", [](GameObject& root) {
      auto screen = root.AddComponent<Core::UI::ShopUI>();
      screen->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      screen->closeButton = Engine::UI::CreateUIObject("Close", screen->content->transform())->AddComponent<Engine::UI::Button>();
      auto bar = Engine::UI::CreateUIObject("Row", screen->content->transform())->AddComponent<Core::Shop::ShopItemsBar>();
      auto card = Engine::UI::CreateUIObject("Card", bar->transform())->AddComponent<Core::UI::Shop::ShopItemUI>();
      card->onFirstPurchaseBonusShow = {Engine::UI::CreateUIObject("Bonus", card->transform())};
      bar->shopItems = {card};
      screen->currencyItemBars = {bar};
    });
    ui.shopOpenButtonUIPrefab = Engine::UI::UITemplate("ShopButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::ShopButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
    });
    ui.ManualAwake();
    entry.hasFirstPurchaseBonus = true;
    moneyGrant.currency = {CurrencyType::BlueMoney, 3000};
    moneyPack.key = ProductKey::Pile_of_Money;
    moneyPack.price = {CurrencyType::Gem, 20};
    moneyPack.items = {Ptr<Core::IAP::IAPItem>(&moneyGrant)};
    energyGrant.currency = {CurrencyType::Energy, 50};
    energyPack.key = ProductKey::Demand_Tier_1;
    energyPack.price = {CurrencyType::Gem, 10};
    energyPack.items = {Ptr<Core::IAP::IAPItem>(&energyGrant)};
    OrvantaSpace::OrvantaManager::initialized = true;
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      if (name.rfind("shop", 0) == 0) events.push_back(name + " {" + context + "}");
    });
  }
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sent);
    Orvanta::ResetForNewRun();
    ShopUIProvider::OnPurchaseRequest.Clear();
    ShopController::ResetForNewRun();
    IAPTest::TearDown();
  }

  // The store, the balances, the global data and the factory; then the shop.
  void StartShop(bool waitForStore = true, const std::string& remote = "") {
    if (!remote.empty()) Orvanta::remoteConfig().IAPData = remote;
    Start(waitForStore);
    locator->Register(&factory);
    locator->Register(&shop);
  }
  // The player the factory announces, with its stars.
  Engine::Ptr<Core::Characters::Player::Hero> MakePlayer(int stars) {
    auto go = GameObject::Create("Player");
    auto levels = go->AddComponent<Core::Stars::PlayerLevelController>();
    levels->SetCurrentProgress(stars);
    auto hero = go->AddComponent<Core::Characters::Player::Hero>();
    factory.OnPlayerCreated.Invoke(hero);
    return hero;
  }
  bool ButtonShown() const { return ui.spawnedShopButton && ui.spawnedShopButton->gameObject()->activeSelf(); }
  ShopController::SaveData Saved() const {
    return Core::Infrastructure::Saves::SaveLoadSystem::Load<ShopController::SaveData>(shop.uniqueID);
  }
  void Request(Core::IAP::ProductData& product, const std::string& name) {
    ShopUIProvider::InvokePurchaseRequest(&product, &entry, Callback(name));
  }
  uint64_t Gems() const { return currency->GetValue(CurrencyType::Gem); }

  Core::IAP::IAPDoubleReward doubled;
  Core::Shop::ShopItemData entry;
  Core::IAP::IAPCurrencyItem moneyGrant, energyGrant;
  Core::IAP::ShopProductData moneyPack, energyPack;
  ShopUIProvider ui;
  Infrastructure::Services::GameFactory factory;
  ShopController shop;
  std::vector<std::string> events;
  Engine::SubscriptionId sent = 0;
};

TEST_F(ShopControllerTest, TheShopUnlocksAtNineStarsOnceAndForGood) {
  StartShop();
  EXPECT_FALSE(ShopController::IsShopEnabled);
  auto hero = MakePlayer(8);
  EXPECT_FALSE(ShopController::IsShopEnabled);
  EXPECT_FALSE(ui.spawnedShopButton) << "a new player has no shop button";
  hero->LevelController()->SetCurrentProgress(9);
  hero->LevelController()->OnProgressChanged.Invoke(9);
  EXPECT_TRUE(ShopController::IsShopEnabled);
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(Saved().isShopEnabled);
  EXPECT_EQ(hero->LevelController()->OnProgressChanged.Count(), 0u) << "the stars are no longer watched";
}

struct StartCase {
  const char* name;
  const char* remote;
  bool savedUnlock;
  int stars;
  bool enabledBeforePlayer;
  bool buttonWithPlayer;
};

class ShopStartTest : public ShopControllerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ShopStartTest, TheShopOpensAtStartOnlyForReviewModeASavedUnlockOrEnoughStars) {
  const auto& c = GetParam();
  if (c.savedUnlock) Engine::PlayerPrefs::SetString(shop.uniqueID, R"({"isShopEnabled":true})");
  StartShop(true, c.remote);
  EXPECT_EQ(ShopController::IsShopEnabled, c.enabledBeforePlayer);
  MakePlayer(c.stars);
  EXPECT_EQ(ButtonShown(), c.buttonWithPlayer);
  EXPECT_EQ(ShopController::IsShopEnabled, c.buttonWithPlayer);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopStartTest,
                         ::testing::Values(StartCase{"ReviewMode", R"({"reviewModeEnabled":true})", false, 0, true, true},
                                           StartCase{"SavedUnlock", "", true, 0, true, true},
                                           StartCase{"EnoughStars", "", false, 12, false, true},
                                           StartCase{"TooFewStars", "", false, 3, false, false},
                                           StartCase{"SwitchedOffRemotely", R"({"isShopEnabled":false})", true, 20, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopControllerTest, AfterARestartTheButtonComesBackOnceTheStoreIsReady) {
  Engine::PlayerPrefs::SetString(shop.uniqueID, R"({"isShopEnabled":true})");
  provider.isFakeInitialize = false;
  StartShop(false);
  MakePlayer(0);
  EXPECT_TRUE(ShopController::IsShopEnabled);
  EXPECT_FALSE(ui.spawnedShopButton) << "the store is not ready yet";
  Step(2);
  ASSERT_TRUE(Core::IAP::IAPProvider::IsInitialized());
  EXPECT_TRUE(ButtonShown());
}

TEST_F(ShopControllerTest, AFeatureShortOfGemsUnlocksTheShopAndOpensItWithTheFirstPurchaseMarks) {
  StartShop();
  MakePlayer(0);
  ShopUIProvider::InvokeShopCurrencyBarScroll(CurrencyType::Gem);
  EXPECT_TRUE(ShopController::IsShopEnabled);
  EXPECT_TRUE(ButtonShown());
  ASSERT_TRUE(ui.spawnedShopUI) << "the window is made and queued";
  auto& card = *ui.spawnedShopUI->currencyItemBars[0]->shopItems[0];
  card.Init(&entry, &gems);
  ui.spawnedShopUI->ShowShopFirstPurchaseBonus();
  EXPECT_TRUE(card.onFirstPurchaseBonusShow[0]->activeSelf());
  // The first doubled pack uses the bonus up and takes its marks away.
  Request(gems, "shop");
  Step(2);
  EXPECT_FALSE(card.onFirstPurchaseBonusShow[0]->activeSelf());
}

TEST_F(ShopControllerTest, TheFirstPackWithTheDoubleRewardPaysTwiceAndAPackWithoutLeavesTheBonus) {
  StartShop();
  Request(pack, "pack");
  Step(2);
  EXPECT_EQ(Gems(), 5u) << "a pack without the extra pays once";
  EXPECT_TRUE(Saved().isFirstPurchaseBonusAvailable);
  Request(gems, "first");
  Step(2);
  EXPECT_EQ(Gems(), 5u + 200u) << "the first doubled pack pays twice";
  EXPECT_FALSE(Saved().isFirstPurchaseBonusAvailable);
  Request(gems, "second");
  Step(2);
  EXPECT_EQ(Gems(), 5u + 300u) << "the next one once";
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "first true") + std::count(trace.begin(), trace.end(), "second true"), 2);
  EXPECT_EQ(Saved().purchasedProducts,
            (std::vector<ProductKey>{ProductKey::Piggy_Bank, ProductKey::Fistful_of_Gems, ProductKey::Fistful_of_Gems}));
}

TEST_F(ShopControllerTest, APackForGemsIsPaidFromTheBalanceOrSendsThePlayerToTheGems) {
  struct Case {
    const char* name;
    Core::IAP::ShopProductData* product;
    uint64_t gemsHeld;
    bool bought;
    CurrencyType paid;
    uint64_t paidAmount;
    const char* event;
  };
  const Case cases[] = {
      {"a money pack", &moneyPack, 25, true, CurrencyType::BlueMoney, 3000,
       R"(shop_money_purchase {"numID": 1, "uniqueID": Pile_of_Money, "currentTileID": CT_SA_building_H1})"},
      {"an energy pack", &energyPack, 25, true, CurrencyType::Energy, 50, nullptr},
      {"a money pack without enough gems", &moneyPack, 19, false, CurrencyType::BlueMoney, 0, nullptr},
  };
  StartShop();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    trace.clear();
    currency->Remove(CurrencyType::Gem, Gems(), "test");
    currency->Add(CurrencyType::Gem, c.gemsHeld, "test");
    const uint64_t before = currency->GetValue(c.paid);
    ShopUIProvider::ShopCurrencySection = CurrencyType::None;
    std::vector<std::string> places;
    const auto removed = currency->OnCurrencyValueRemoved.Add(
        [&](CurrencyType, uint64_t, const std::string& place) { places.push_back(place); });
    Request(*c.product, "answer");
    currency->OnCurrencyValueRemoved.Remove(removed);
    EXPECT_EQ(trace.back(), c.bought ? "answer true" : "answer false") << "answered at once";
    EXPECT_EQ(currency->GetValue(c.paid) - before, c.paidAmount);
    EXPECT_EQ(Gems(), c.bought ? c.gemsHeld - c.product->price.value : c.gemsHeld);
    EXPECT_EQ(places, c.bought ? std::vector<std::string>{"currency_outcome_shop"} : std::vector<std::string>{});
    EXPECT_EQ(ShopUIProvider::ShopCurrencySection, c.bought ? CurrencyType::None : CurrencyType::Gem);
    EXPECT_EQ(events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  }
}

TEST_F(ShopControllerTest, TheWindowsShowingHidingAndRefreshAreCountedAndReported) {
  StartShop();
  ShopUIProvider::OnMainUIShowed.Invoke();
  ShopUIProvider::OnMainUIShowed.Invoke();
  ShopUIProvider::OnMainUIHided.Invoke();
  ShopUIProvider::OnShopMoneyOffersRefreshed();
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"(shop_showed {"numID": 1, "uniqueID": shop, "currentTileID": CT_SA_building_H1})",
                        R"(shop_showed {"numID": 2, "uniqueID": shop, "currentTileID": CT_SA_building_H1})",
                        R"(shop_hided {"numID": 1, "uniqueID": shop, "currentTileID": CT_SA_building_H1})",
                        R"(shop_money_refresh {"numID": 1, "uniqueID": shop, "currentTileID": CT_SA_building_H1})"}));
  const auto saved = Saved();
  EXPECT_EQ(saved.showShopAnalyticsNumID, 2);
  EXPECT_EQ(saved.hideShopAnalyticsNumID, 1);
  EXPECT_EQ(saved.moneyOffersRefreshAnalyticsNumID, 1);
}

TEST_F(ShopControllerTest, AnotherProductsFailureDoesNotAnswerTheShopsPurchase) {
  StartShop();
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::After(1.0));
  InAppStore::SetPurchaseAnswer("pack", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Request(gems, "shop");
  Buy("pack", "elsewhere");  // bought from another window, and refused
  Step(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "shop false"), 0) << "the failure was not the shop's";
  ASSERT_TRUE(RunUntil([&] { return std::count(trace.begin(), trace.end(), "shop true") == 1; }, 3.0));
  EXPECT_EQ(Gems(), 200u) << "the shop's own purchase paid with its bonus";
}

TEST_F(ShopControllerTest, AfterAFailedPurchaseTheSameProductBoughtElsewhereIsNotTheShops) {
  StartShop();
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Request(gems, "shop");
  Step(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "shop false"), 1);
  EXPECT_EQ(shop.purchasingProductData, nullptr) << "the failed request is settled";
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Succeed());
  Buy("gems", "elsewhere");
  Step(2);
  EXPECT_EQ(Gems(), 100u) << "paid once, without the shop's bonus";
  EXPECT_TRUE(Saved().isFirstPurchaseBonusAvailable);
  EXPECT_TRUE(Saved().purchasedProducts.empty());
}

// A store purchase the service refuses to start (the store lists the pack as not for sale) gets no
// answer from it: the shop answers its card no at once and keeps nothing pending.
TEST_F(ShopControllerTest, ARequestTheStoreRefusesIsAnsweredNoAtOnce) {
  StartShop();
  InAppStore::SetListing({{"gems", StoreProductType::Consumable, false, Price("4.99"), "USD"}});
  const uint64_t before = Gems();
  Request(gems, "shop");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "shop false"), 1);
  EXPECT_EQ(shop.purchasingProductData, nullptr) << "the refused request is settled";
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  EXPECT_EQ(Gems(), before);
}

}  // namespace IAPTesting
