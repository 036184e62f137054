// The shop's rows of packs and the window's helpers: the money packs that follow the next area's
// cost and sell out until a refresh, the energy packs priced from the remote list, the scroll to a
// currency's row, the balance counter, the review-mode offers panel and the income-multiplier card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Shop/IncomeMultiplierShopOffer.h"
#include "game/Core/Shop/ShopAutoScroll.h"
#include "game/Core/Shop/ShopCurrencyCounterUI.h"
#include "game/Core/Shop/ShopDemandOffersUpdater.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/Shop/ShopMoneyOffersRefresher.h"
#include "game/Core/Shop/ShopOffersPanel.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Core/UI/Shop/ShopItemUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"

namespace {

using Core::IAP::ProductKey;
using Core::IAP::ShopProductData;
using Core::Shop::ShopItemData;
using Core::UI::Providers::ShopUIProvider;
using Core::UI::Shop::ShopItemUI;
using CurrencyType = Infrastructure::Currencies::CurrencyType;
using Engine::GameObject;
using Engine::Ptr;

// A card that counts how often its row fills it.
class CountingCard : public ShopItemUI {
 public:
  int inits = 0;
  void Init(ShopItemData* item, Core::IAP::ProductData* product) override {
    ++inits;
    ShopItemUI::Init(item, product);
  }
};

// A game-currency pack: `amount` of a currency for `price` gems.
struct Pack {
  Core::IAP::IAPCurrencyItem grant;
  ShopProductData product;
  ShopItemData entry;
  Pack(ProductKey key, CurrencyType type, uint64_t amount, uint64_t price, bool withGrant = true) {
    grant.currency = {type, amount};
    product.key = key;
    product.SetName(std::string("pack_") + std::to_string(static_cast<int>(key)));
    product.price = {CurrencyType::Gem, price};
    if (withGrant) product.items = {Ptr<Core::IAP::IAPItem>(&grant)};
    entry.key = key;
    entry.canSoldOut = true;
  }
};

// The game's balances, global data and clock, and a store that is not needed online.
class ShopRowsTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    SetOnline(true);
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&internet);
    locator->Register(&clock);
    locator->Register(&global);
    locator->Register(&currency);
    Core::IAP::IAPProvider::Instance = &iap;
    ShopUIProvider::ShopCurrencySection = CurrencyType::None;
    // The game clock runs once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
  }
  void TearDown() override {
    ShopUIProvider::OnShopCurrencyBarScroll.Clear();
    ShopUIProvider::OnMoneyOffersRefreshed.Clear();
    ShopUIProvider::OnOpenButtonPressed.Clear();
    ShopUIProvider::OnPurchaseRequest.Clear();
    ShopUIProvider::ShopCurrencySection = CurrencyType::None;
    Core::IAP::IAPProvider::Instance = nullptr;
    Orvanta::remoteConfig().DemandShopData.reset();
    Orvanta::ResetForNewRun();
    UIFixture::TearDown();
    locator.reset();
  }

  // The money row as the shop window makes it at each opening: three cards with a sold-out mark,
  // the refresher on the row with its countdown text and its paid refresh button.
  struct MoneyRow {
    Ptr<Core::Shop::Currency_ShopItemBar> bar;
    Ptr<Core::Shop::ShopMoneyOffersRefresher> refresher;
    std::vector<Ptr<CountingCard>> cards;
  };
  MoneyRow MakeMoneyRow() {
    MoneyRow row;
    auto go = GameObject::CreateWith<Engine::UI::RectTransform>("MoneyRow");
    row.bar = go->AddComponent<Core::Shop::Currency_ShopItemBar>();
    row.bar->currencyType = CurrencyType::BlueMoney;
    row.refresher = go->AddComponent<Core::Shop::ShopMoneyOffersRefresher>();
    row.refresher->moneyItemBar = row.bar;
    row.refresher->refreshButton = Engine::UI::CreateUIObject("Refresh", go->transform())->AddComponent<Engine::UI::Button>();
    row.refresher->currencyRequirement = row.refresher->refreshButton->gameObject()->AddComponent<Core::Requirements::CurrencyRequirement>();
    for (auto* pack : {&pile, &bag, &loader}) {
      auto card = Engine::UI::CreateUIObject("Card", go->transform())->AddComponent<CountingCard>();
      card->onSoldOutShow = {Engine::UI::CreateUIObject("SoldOut", card->transform())};
      card->onSoldOutShow[0]->SetActive(false);
      row.cards.push_back(card);
      row.bar->shopItems.push_back(Ptr<ShopItemUI>(card.get()));
      row.bar->itemsData.push_back(Ptr<ShopItemData>(&pack->entry));
      row.bar->productsData.push_back(Ptr<Core::IAP::ProductData>(&pack->product));
      row.refresher->updatableOffers.push_back({Ptr<ShopItemUI>(card.get()), Ptr<ShopProductData>(&pack->product), 0.0f});
    }
    row.bar->Init();
    return row;
  }
  static std::vector<bool> SoldOut(const MoneyRow& row) {
    std::vector<bool> marks;
    for (const auto& card : row.cards) marks.push_back(card->onSoldOutShow[0]->activeSelf());
    return marks;
  }
  void Close(MoneyRow& row) {
    Engine::Object::Destroy(row.bar->gameObject());
    Step(1);
    row = {};
  }
  void SetGems(uint64_t gems) {
    currency.Remove(CurrencyType::Gem, currency.GetValue(CurrencyType::Gem), "test");
    currency.Add(CurrencyType::Gem, gems, "test");
  }

  Infrastructure::Services::InternetStatus internet;
  Infrastructure::Services::UserTimeTracker clock;
  Infrastructure::Services::GlobalData global;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Core::IAP::IAPProvider iap;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Pack pile{ProductKey::Pile_of_Money, CurrencyType::BlueMoney, 5000, 20};
  Pack bag{ProductKey::Bag_of_Money, CurrencyType::BlueMoney, 25000, 90};
  Pack loader{ProductKey::Loader_of_Money, CurrencyType::BlueMoney, 100000, 300};
};

TEST_F(ShopRowsTest, TheMoneyPacksPayTheRemoteMultiplesOfTheNextAreasCost) {
  struct Case {
    const char* name;
    const char* remote;
    std::vector<uint64_t> amounts;
  };
  const Case cases[] = {
      {"the default multipliers", "", {3000, 15000, 60000}},
      {"a shorter list leaves the last pack as authored", R"({"moneyPacksValueMultipliers":[1.5,3]})", {2250, 4500, 100000}},
  };
  global.saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 1500});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loader.grant.currency.value = 100000;
    iap.remoteData = {};
    if (*c.remote) Engine::RecordJson::FromJsonOverwrite(c.remote, iap.remoteData);
    auto row = MakeMoneyRow();
    EXPECT_EQ((std::vector<uint64_t>{pile.grant.currency.value, bag.grant.currency.value, loader.grant.currency.value}), c.amounts);
    EXPECT_EQ(row.refresher->currencyRequirement->requiredCurrency.value, 30u);
    Close(row);
  }
}

TEST_F(ShopRowsTest, APackWithoutItsCurrencyItemIsReportedAndTheOthersAreStillUpdated) {
  global.saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 1000});
  bag.product.items.clear();
  auto row = MakeMoneyRow();
  EXPECT_TRUE(log.Contains("Cannot find currency item for product pack_112."));
  EXPECT_EQ(pile.grant.currency.value, 2000u);
  EXPECT_EQ(loader.grant.currency.value, 40000u);
}

TEST_F(ShopRowsTest, ABoughtPackStaysSoldOutAcrossAReopenedShopUntilTheCountdownEnds) {
  auto row = MakeMoneyRow();
  row.cards[1]->OnPurchaseCallback(true);
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, true, false}));
  Close(row);
  Advance(5 * 60.0);
  row = MakeMoneyRow();
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, true, false})) << "the new window's card shows it too";
  Close(row);
  Advance(4 * 60.0);
  row = MakeMoneyRow();
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, true, false}));
  Advance(70.0);
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, false, false})) << "the countdown ran on while the shop was closed";
  Close(row);
  row = MakeMoneyRow();
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, false, false}));
}

TEST_F(ShopRowsTest, ThePaidRefreshTakesThirtyGemsOrSendsThePlayerToTheGems) {
  int refreshed = 0;
  ShopUIProvider::OnMoneyOffersRefreshed.Add([&] { ++refreshed; });
  auto row = MakeMoneyRow();
  row.cards[0]->OnPurchaseCallback(true);
  SetGems(29);
  row.refresher->refreshButton->Press();
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 29u);
  EXPECT_EQ(ShopUIProvider::ShopCurrencySection, CurrencyType::Gem);
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(refreshed, 0);
  SetGems(30);
  row.refresher->refreshButton->Press();
  EXPECT_EQ(currency.GetValue(CurrencyType::Gem), 0u);
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(refreshed, 1);
  // A full countdown starts again from the refresh.
  Advance(9 * 60.0);
  row.cards[2]->OnPurchaseCallback(true);
  Advance(30.0);
  EXPECT_EQ(SoldOut(row), (std::vector<bool>{false, false, true}));
}

TEST_F(ShopRowsTest, EachOpeningKeepsOneCountdownSoItsEndRefreshesOnce) {
  auto row = MakeMoneyRow();
  Advance(60.0);
  // A second open request while the window is up fills the row again.
  row.bar->Init();
  Advance(60.0);
  row.bar->Init();
  const int before = row.cards[0]->inits;
  Advance(9 * 60.0);
  EXPECT_EQ(row.cards[0]->inits, before + 1) << "one refresh fills the row once";
}

TEST_F(ShopRowsTest, TheEnergyPacksTakeTheRemotePacksCheapestFirst) {
  struct Case {
    const char* name;
    const char* remote;
    bool middleHasGrant;
    std::vector<uint64_t> energy, prices;
    const char* logged;
  };
  const Case cases[] = {
      {"one in any order", R"({"demandItems":[{"name":"c","energyValue":500,"gemsCost":60},{"name":"a","energyValue":60,"gemsCost":10},{"name":"b","energyValue":200,"gemsCost":30}]})",
       true, {60, 200, 500}, {10, 30, 60}, nullptr},
      {"a shorter list", R"({"demandItems":[{"name":"a","energyValue":70,"gemsCost":12}]})", true, {70, 150, 400}, {12, 25, 60}, nullptr},
      {"no remote list", "", true, {50, 150, 400}, {10, 25, 60}, nullptr},
      {"a pack without a currency item stops the update", R"({"demandItems":[{"energyValue":1,"gemsCost":1},{"energyValue":2,"gemsCost":2},{"energyValue":3,"gemsCost":3}]})",
       false, {1, 150, 400}, {1, 25, 60}, "Cannot find currency reward for product <Demand_Tier_2>."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Authored out of price order.
    Pack large{ProductKey::Demand_Tier_3, CurrencyType::Energy, 400, 60};
    Pack small{ProductKey::Demand_Tier_1, CurrencyType::Energy, 50, 10};
    Pack medium{ProductKey::Demand_Tier_2, CurrencyType::Energy, 150, 25, c.middleHasGrant};
    auto go = GameObject::CreateWith<Engine::UI::RectTransform>("EnergyRow");
    auto bar = go->AddComponent<Core::Shop::Currency_ShopItemBar>();
    auto updater = go->AddComponent<Core::Shop::ShopDemandOffersUpdater>();
    updater->demandProducts = {Ptr<ShopProductData>(&large.product), Ptr<ShopProductData>(&small.product), Ptr<ShopProductData>(&medium.product)};
    Orvanta::remoteConfig().DemandShopData = c.remote;
    bar->Init();
    EXPECT_EQ((std::vector<uint64_t>{small.grant.currency.value, medium.grant.currency.value, large.grant.currency.value}), c.energy);
    EXPECT_EQ((std::vector<uint64_t>{small.product.price.value, medium.product.price.value, large.product.price.value}), c.prices);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    Engine::Object::DestroyImmediate(go.get());
  }
}

// A scroll view 1000 high over content 3000 high, with the gem row near the top and the money row
// near the end.
class ShopScrollTest : public ShopRowsTest {
 protected:
  void SetUp() override {
    ShopRowsTest::SetUp();
    auto go = GameObject::CreateWith<Engine::UI::RectTransform>("Shop");
    auto viewport = Engine::UI::CreateUIObject("Viewport", go->transform());
    Engine::UI::RectOf(*viewport)->SetSizeDelta({1000.0f, 1000.0f});
    auto content = Engine::UI::CreateUIObject("Content", viewport->transform());
    // Anchored at the top, as a scroll view's content is: 0 shows its top.
    auto* contentRect = Engine::UI::RectOf(*content);
    contentRect->SetAnchorMin({0.5f, 1.0f});
    contentRect->SetAnchorMax({0.5f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSizeDelta({1000.0f, 3000.0f});
    scrollRect = go->AddComponent<Engine::UI::ScrollRect>();
    // The scroll view's own pull at its edges is its business; here only the shop's scroll moves it.
    scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Unrestricted;
    scrollRect->viewport = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*viewport));
    scrollRect->content = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*content));
    scroll = go->AddComponent<Core::Shop::ShopAutoScroll>();
    scroll->scrollRect = scrollRect;
    for (auto [type, y] : {std::pair{CurrencyType::Gem, -500.0f}, std::pair{CurrencyType::BlueMoney, -2900.0f}}) {
      auto row = Engine::UI::CreateUIObject("Row", content->transform());
      Engine::UI::RectOf(*row)->SetAnchoredPosition({0.0f, y});
      auto bar = row->AddComponent<Core::Shop::Currency_ShopItemBar>();
      bar->currencyType = type;
      scroll->currencyItemBars.push_back(bar);
    }
  }
  float Position() const { return scrollRect->content->anchoredPosition().y; }
  Ptr<Engine::UI::ScrollRect> scrollRect;
  Ptr<Core::Shop::ShopAutoScroll> scroll;
};

TEST_F(ShopScrollTest, OpeningForACurrencyScrollsToItsRowAfterAFifthOfASecondAndPunchesIt) {
  ShopUIProvider::ShopCurrencySection = CurrencyType::Gem;
  scroll->ManualAwake();
  Advance(0.15);
  EXPECT_EQ(Position(), 0.0f) << "nothing moves before 0.2 s";
  // The scroll ends on |-500 + 800| = 300 (at 1500 units a second, 0.2 s), and then the row is punched.
  ASSERT_TRUE(RunUntil([&] { return scroll->currencyItemBars[0]->transform()->localScale().x != 1.0f; }, 1.0));
  EXPECT_NEAR(Position(), 300.0f, 0.5f);
}

TEST_F(ShopScrollTest, TwoRequestsWithinTheDelayScrollOnceToTheSecondAndTargetsStayInRange) {
  scroll->ManualAwake();
  std::vector<float> positions;
  ShopUIProvider::OnShopCurrencyBarScroll.Invoke(CurrencyType::Gem);
  Advance(0.1);
  ShopUIProvider::OnShopCurrencyBarScroll.Invoke(CurrencyType::BlueMoney);
  ASSERT_TRUE(RunUntil(
      [&] {
        positions.push_back(Position());
        return scroll->currencyItemBars[1]->transform()->localScale().x != 1.0f;
      },
      3.0));
  EXPECT_NEAR(Position(), 2000.0f, 0.5f) << "|-2900 + 800| = 2100 is held to the maximum 3000 - 1000";
  EXPECT_EQ(scroll->currencyItemBars[0]->transform()->localScale().x, 1.0f) << "only the second row is punched";
  for (float p : positions) EXPECT_NE(p, 300.0f) << "the gem row was never the target";
  scroll->ScrollImmediately(-50.0f);
  EXPECT_EQ(Position(), 0.0f);
  scroll->ScrollImmediately(5000.0f);
  EXPECT_EQ(Position(), 2000.0f);
  EXPECT_EQ(scroll->GetMaxScrollPosition(), 2000.0f);
}

TEST_F(ShopRowsTest, TheCounterShowsASpendAtOnceAndCountsAGainUpAfterASecond) {
  currency.Add(CurrencyType::Gem, 100, "test");
  auto go = GameObject::CreateWith<Engine::UI::RectTransform>("Counter");
  go->SetActive(false);
  auto counter = go->AddComponent<Core::Shop::ShopCurrencyCounterUI>();
  counter->currencyType = CurrencyType::Gem;
  auto text = Engine::UI::CreateUIObject("Value", go->transform())->AddComponent<Engine::UI::Text>();
  go->SetActive(true);
  EXPECT_EQ(text->text(), "100") << "the first text below it";
  currency.Add(CurrencyType::Gem, 500, "test");
  Advance(0.9);
  EXPECT_EQ(text->text(), "100");
  Advance(0.5);
  const int midway = std::stoi(text->text());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 600);
  Advance(0.65);
  EXPECT_EQ(text->text(), "600") << "counted up within the second";
  // A second purchase during a count finishes it at once and counts on from there.
  currency.Add(CurrencyType::Gem, 50, "test");
  Advance(0.5);
  currency.Add(CurrencyType::Gem, 50, "test");
  EXPECT_EQ(text->text(), "650");
  Advance(2.1);
  EXPECT_EQ(text->text(), "700");
  currency.Remove(CurrencyType::Gem, 30, "test");
  EXPECT_EQ(text->text(), "670") << "a spend shows at once";
}

// An offer that is active when told.
class PanelOffer : public Core::IAP::IAPOffer {
 public:
  void SetActive(bool active) { isActive_ = active; }
  void Initialize() override {}
  void Invoke() override {}
  void ShowOffer() override {}
  void ActivateSilently() override {}

 protected:
  void InitializeActivator(const std::shared_ptr<Core::IAP::IAPOfferActivator::Data>&) override {}
  void OnProductPurchaseFailed(const Core::IAP::IAPProductData&) override {}
  void OnProductPurchased(const Core::IAP::IAPProductData&) override {}
};

TEST_F(ShopRowsTest, TheOffersPanelShowsInReviewModeEachButtonWhileItsOfferIsActive) {
  Core::IAP::IAPOffersProvider offers;
  locator->Register(&offers);
  PanelOffer newbie, generic;
  newbie.uniqueID = "newbie_offer";
  generic.uniqueID = "generic_offer";
  newbie.SetActive(true);
  auto make = [&] {
    auto go = GameObject::CreateWith<Engine::UI::RectTransform>("Panel");
    auto panel = go->AddComponent<Core::Shop::ShopOffersPanel>();
    for (auto* offer : {&newbie, &generic}) {
      auto button = Engine::UI::CreateUIObject("Button", go->transform());
      button->AddComponent<Engine::UI::Button>();
      panel->offersData.push_back({Ptr<Core::IAP::IAPOffer>(offer), button});
    }
    panel->CollectButtons();
    panel->ManualAwake();
    return panel;
  };
  auto hidden = make();
  EXPECT_FALSE(hidden->gameObject()->activeSelf()) << "outside review mode";
  iap.remoteData.reviewModeEnabled = true;
  auto panel = make();
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  auto shown = [&] { return std::vector<bool>{panel->offersData[0].button->activeSelf(), panel->offersData[1].button->activeSelf()}; };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
  offers.OnOfferAdded.Invoke(&generic);
  offers.OnOfferRemoved.Invoke(&newbie);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
  EXPECT_EQ(panel->offersButtons.size(), 2u) << "every button closes the shop when tapped";
}

// The four multiplier products, each a change of one income stat.
class MultiplierCardTest : public ShopRowsTest {
 protected:
  void SetUp() override {
    ShopRowsTest::SetUp();
    stat.defaultStatValue = 1.0f;
    stat.maxValue = 10.0f;
    stat.Init();
    const ProductKey keys[] = {ProductKey::Income_Multiplier_x1_5, ProductKey::Income_Multiplier_x2, ProductKey::Income_Multiplier_x2_5,
                               ProductKey::Income_Multiplier_x3};
    const char* labels[] = {"x1.5", "x2", "x2.5", "x3"};
    for (int i = 0; i < 4; ++i) {
      modifiers[i].uniqueID = labels[i];
      modifiers[i].Construct(1.5f + 0.5f * i, Core::StatsSystem::Stats::ModifierValueType::Multiply);
      changes[i].modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(&modifiers[i]);
      changes[i].addToStat = Ptr<Core::StatsSystem::Stats::StatBase>(&stat);
      helper.modifierProducts.push_back({keys[i], Ptr<Core::StatsSystem::Stats::StatModifier>(&changes[i])});
      products[i].key = keys[i];
      products[i].id = labels[i];
      entries[i].key = keys[i];
      entries[i].description = labels[i];
    }
    locator->Register(&helper);
    auto go = GameObject::CreateWith<Engine::UI::RectTransform>("Card");
    card = go->AddComponent<Core::Shop::IncomeMultiplierShopOffer>();
    card->content = Engine::UI::CreateUIObject("Content", go->transform());
    card->purchaseButton = Engine::UI::CreateUIObject("Buy", card->content->transform())->AddComponent<Engine::UI::Button>();
    for (int i = 0; i < 4; ++i) {
      card->productsData.push_back(Ptr<Core::IAP::IAPProductData>(&products[i]));
      card->shopItemData.push_back(Ptr<ShopItemData>(&entries[i]));
    }
  }
  Core::StatsSystem::Stats::StatBase stat;
  Core::StatsSystem::Stats::FloatModifier modifiers[4];
  Core::StatsSystem::Stats::StatModifier changes[4];
  Core::IAP::IAPProductData products[4];
  ShopItemData entries[4];
  Core::IAP::ModifiersProductsHelper helper;
  Ptr<Core::Shop::IncomeMultiplierShopOffer> card;
};

TEST_F(MultiplierCardTest, TheCardOffersTheMultiplierAfterTheOneOwnedAndHidesOnceTheLastIsOwned) {
  struct Case {
    int owned;  // -1: none
    const char* offered;
  };
  const Case cases[] = {{-1, "x1.5"}, {0, "x2"}, {1, "x2.5"}, {2, "x3"}, {3, nullptr}};
  card->Init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    if (c.owned >= 0) helper.ApplyModifier(&changes[c.owned]);  // the card follows the change
    EXPECT_EQ(card->content->activeSelf(), c.offered != nullptr);
    if (c.offered) {
      EXPECT_EQ(card->currentProductData->id, c.offered);
    }
  }
  EXPECT_FLOAT_EQ(stat.StatValue(), 3.0f) << "one multiplier at a time";
}

TEST_F(MultiplierCardTest, ACopyOfAListedChangeLoadedUnderItsNameIsThatProduct) {
  for (int i = 0; i < 4; ++i) changes[i].SetName(std::string("StatModifiers/") + modifiers[i].uniqueID);
  card->Init();
  Core::StatsSystem::Stats::StatModifier loaded;
  loaded.SetName("StatModifiers/x2");
  loaded.modifierToAdd = changes[1].modifierToAdd;
  loaded.addToStat = changes[1].addToStat;
  helper.ApplyModifier(&loaded);
  EXPECT_EQ(helper.CurrentProduct(), ProductKey::Income_Multiplier_x2);
  EXPECT_EQ(card->currentProductData->id, "x2.5");
  EXPECT_FLOAT_EQ(stat.StatValue(), 2.0f);
}

TEST_F(MultiplierCardTest, APressAsksTheShopForTheOfferedProductOnlineOnly) {
  card->Init();
  std::vector<std::string> asked;
  card->OnPurchaseRequest.Add([&](Core::IAP::ProductData* product, ShopItemData* item, std::function<void(bool)>) {
    asked.push_back(static_cast<Core::IAP::IAPProductData*>(product)->id + " " + item->description);
  });
  helper.ApplyModifier(&changes[1]);
  card->purchaseButton->Press();
  SetOnline(false);
  card->purchaseButton->Press();
  EXPECT_EQ(asked, std::vector<std::string>{"x2.5 x2.5"}) << "offline the warning shows instead";
}

}  // namespace
