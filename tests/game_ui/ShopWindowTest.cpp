#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/Extras/IAPDoubleReward.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/IAP/Products/ShopProductData.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/Offers/NoAds/NoAdsShopOffer.h"
#include "game/Core/Shop/Currency_ShopItemUI.h"
#include "game/Core/Shop/ShopItemData.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace {

using Core::Shop::Currency_ShopItemUI;
using Core::Shop::ShopItemData;
using Core::UI::Providers::ShopUIProvider;
using Core::UI::Shop::Currency_ShopItemUI_Rv;
using Core::UI::Shop::ShopItemUI;
using CurrencyType = Infrastructure::Currencies::CurrencyType;
using Engine::GameObject;
using Engine::Ptr;

// Cards made bare in a world with the game clock: a button, price and currency texts and icons,
// one object each for the bonus, the plain look and the sold-out look.
class ShopWindowTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    SetOnline(true);
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&internet);
    locator->Register(&clock);
    Currency_ShopItemUI_Rv::ResetForNewRun();
    ShopUIProvider::OnPurchaseRequest.Clear();
    ShopUIProvider::OnOpenButtonPressed.Clear();
  }
  void TearDown() override {
    ShopUIProvider::OnPurchaseRequest.Clear();
    ShopUIProvider::OnOpenButtonPressed.Clear();
    Currency_ShopItemUI_Rv::ResetForNewRun();
    Core::IAP::IAPProvider::Instance = nullptr;
    UIFixture::TearDown();
    locator.reset();
  }

  template <class Card = Currency_ShopItemUI>
  Ptr<Card> MakeCard() {
    auto go = GameObject::CreateWith<Engine::UI::RectTransform>("Card");
    auto card = go->AddComponent<Card>();
    auto part = [&](const char* name) { return Engine::UI::CreateUIObject(name, go->transform()); };
    card->purchaseButton = go->AddComponent<Engine::UI::Button>();
    card->priceText = part("Price")->template AddComponent<Engine::UI::Text>();
    card->priceText->SetText("authored");
    card->priceIcon = part("PriceIcon")->template AddComponent<Engine::UI::Image>();
    card->currencyIcon = part("CurrencyIcon")->template AddComponent<Engine::UI::Image>();
    card->currencyAmountText = part("Amount")->template AddComponent<Engine::UI::Text>();
    card->oldCurrencyAmountText = part("Old")->template AddComponent<Engine::UI::Text>();
    card->newCurrencyAmountText = part("New")->template AddComponent<Engine::UI::Text>();
    card->onFirstPurchaseBonusShow = {part("Bonus")};
    card->onFirstPurchaseBonusHide = {part("Plain")};
    card->onSoldOutShow = {part("SoldOut")};
    card->onSoldOutShow[0]->SetActive(false);
    return card;
  }
  // A product granting `amount` of a currency, store-sold or priced in gems.
  template <class Product>
  Product& MakeProduct(uint64_t amount, bool doubleReward = false) {
    auto item = std::make_unique<Core::IAP::IAPCurrencyItem>();
    item->currency = {CurrencyType::Gem, amount};
    auto product = std::make_unique<Product>();
    product->items = {Ptr<Core::IAP::IAPItem>(item.get())};
    if (doubleReward) product->extras = {Ptr<Core::IAP::IAPExtra>(&doubled)};
    auto& ref = *product;
    items.push_back(std::move(item));
    products.push_back(std::move(product));
    return ref;
  }
  ShopItemData& MakeEntry(bool bonus, bool canSoldOut) {
    entries.push_back(std::make_unique<ShopItemData>());
    entries.back()->hasFirstPurchaseBonus = bonus;
    entries.back()->canSoldOut = canSoldOut;
    return *entries.back();
  }
  static bool On(const Ptr<GameObject>& go) { return go->activeSelf(); }

  Infrastructure::Services::InternetStatus internet;
  Infrastructure::Services::UserTimeTracker clock;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Core::IAP::IAPDoubleReward doubled;
  std::vector<std::unique_ptr<Core::IAP::IAPCurrencyItem>> items;
  std::vector<std::unique_ptr<Core::IAP::ProductData>> products;
  std::vector<std::unique_ptr<ShopItemData>> entries;
};

TEST_F(ShopWindowTest, ThePriceIsPlainDigitsOfGameCurrencyAndAMissingStoreProductKeepsTheAuthoredText) {
  auto& gemsPriced = MakeProduct<Core::IAP::ShopProductData>(5000);
  gemsPriced.price = {CurrencyType::Gem, 1500};
  struct Case {
    const char* name;
    Core::IAP::ProductData* product;
    std::string price;
    bool priceIcon;
  } cases[] = {
      {"game currency", &gemsPriced, "1500", true},
      {"store product unknown to the store", &MakeProduct<Core::IAP::IAPProductData>(80), "authored", false},
      {"no product", nullptr, "authored", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto card = MakeCard();
    card->Init(&MakeEntry(false, false), c.product);
    EXPECT_EQ(card->priceText->text(), c.price);
    EXPECT_EQ(card->priceIcon->gameObject()->activeSelf(), c.priceIcon);
    EXPECT_TRUE(On(card->onFirstPurchaseBonusHide[0]) && !On(card->onFirstPurchaseBonusShow[0])) << "the plain look";
  }
}

TEST_F(ShopWindowTest, APackShowsItsAmountOrQuestionMarksWithoutACurrencyItem) {
  auto card = MakeCard();
  card->Init(&MakeEntry(false, false), &MakeProduct<Core::IAP::IAPProductData>(2'500));
  EXPECT_EQ(card->currencyAmountText->text(), SimpleTypeExtentions::FormatToBigNumber(2'500));
  EXPECT_TRUE(card->currencyIcon->gameObject()->activeSelf());
  auto& bare = MakeProduct<Core::IAP::IAPProductData>(0);
  bare.items.clear();
  card->Init(&MakeEntry(false, false), &bare);
  EXPECT_EQ(card->currencyAmountText->text(), "???");
}

TEST_F(ShopWindowTest, TheFirstPurchaseBonusNeedsTheEntrysMarkAndOnAPackTheDoubleReward) {
  struct Case {
    const char* name;
    bool entryBonus;
    bool doubleReward;
    bool shown;
    std::string oldAmount, newAmount;
  } cases[] = {
      {"bonus pack", true, true, true, SimpleTypeExtentions::FormatToBigNumber(1000), SimpleTypeExtentions::FormatToBigNumber(2000)},
      {"entry without the bonus", false, true, false, SimpleTypeExtentions::FormatToBigNumber(1000),
       SimpleTypeExtentions::FormatToBigNumber(2000)},
      {"pack without the double reward", true, false, false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto card = MakeCard();
    card->Init(&MakeEntry(c.entryBonus, false), &MakeProduct<Core::IAP::IAPProductData>(1000, c.doubleReward));
    card->ShowFirstPurchaseBonus();
    EXPECT_EQ(On(card->onFirstPurchaseBonusShow[0]), c.shown);
    EXPECT_EQ(On(card->onFirstPurchaseBonusHide[0]), !c.shown);
    EXPECT_EQ(card->oldCurrencyAmountText->text(), c.oldAmount);
    EXPECT_EQ(card->newCurrencyAmountText->text(), c.newAmount);
    card->HideFirstPurchaseBonus();
    EXPECT_FALSE(On(card->onFirstPurchaseBonusShow[0]));
    EXPECT_TRUE(On(card->onFirstPurchaseBonusHide[0]));
  }
}

TEST_F(ShopWindowTest, ARowAsksForEachCardAndHandsTheAnswerBackToThatCard) {
  auto bar = GameObject::CreateWith<Engine::UI::RectTransform>("Row")->AddComponent<Core::Shop::ShopItemsBar>();
  auto keeps = MakeCard();
  auto sells = MakeCard();
  bar->shopItems = {keeps, sells};
  bar->itemsData = {Ptr<ShopItemData>(&MakeEntry(false, false)), Ptr<ShopItemData>(&MakeEntry(true, true))};
  bar->productsData = {Ptr<Core::IAP::ProductData>(&MakeProduct<Core::IAP::IAPProductData>(10)),
                       Ptr<Core::IAP::ProductData>(&MakeProduct<Core::IAP::IAPProductData>(20))};
  bar->onFirstPurchaseBonusShow = {Engine::UI::CreateUIObject("RowBonus", bar->transform())};
  bar->onFirstPurchaseBonusShow[0]->SetActive(false);
  std::vector<ShopItemUI*> soldOut;
  sells->OnSoldOut.Add([&](ShopItemUI* card, Core::IAP::ProductData*) { soldOut.push_back(card); });
  std::vector<Core::IAP::ProductData*> asked;
  bool answer = false;
  bar->OnPurchaseRequest.Add([&](Core::IAP::ProductData* product, ShopItemData*, std::function<void(bool)> callback) {
    asked.push_back(product);
    callback(answer);
  });
  bar->Init();

  struct Step {
    Ptr<Currency_ShopItemUI> card;
    bool answer;
    bool soldOut;
  } steps[] = {{sells, false, false}, {keeps, true, false}, {sells, true, true}};
  for (const auto& s : steps) {
    answer = s.answer;
    s.card->purchaseButton->Press();
    EXPECT_EQ(asked.back(), s.card->productData);
    EXPECT_EQ(On(s.card->onSoldOutShow[0]), s.soldOut);
  }
  EXPECT_EQ(soldOut, std::vector<ShopItemUI*>{sells.get()}) << "a card that cannot sell out never does";
  sells->ResetSoldOut();
  EXPECT_FALSE(On(sells->onSoldOutShow[0]));

  bar->ShowFirstPurchaseBonus();
  EXPECT_TRUE(On(bar->onFirstPurchaseBonusShow[0])) << "one of its entries has the bonus";
  bar->HideFirstPurchaseBonus();
  EXPECT_FALSE(On(bar->onFirstPurchaseBonusShow[0]));

  SetOnline(false);
  sells->purchaseButton->Press();
  EXPECT_EQ(asked.size(), 3u) << "offline the card asks nothing";
}

TEST_F(ShopWindowTest, TheFreeGemsCardLocksAfterItsClaimAndOpensAgainWhenTheLockEndsWhileShown) {
  Core::IAP::IAPProvider iap;
  iap.remoteData.updateFreeGemsIntervalInMinutes = 1;
  Core::IAP::IAPProvider::Instance = &iap;
  auto card = MakeCard<Currency_ShopItemUI_Rv>();
  card->redDot = Engine::UI::CreateUIObject("RedDot", card->transform())->AddComponent<Engine::UI::Image>();
  auto timerText = Engine::UI::CreateUIObject("Timer", card->transform())->AddComponent<Engine::UI::Text>();
  card->timerUI = timerText->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  card->timerUI->timerText = timerText;
  std::vector<bool> dots;
  card->OnRedDotSetActive().Add([&](bool on) { dots.push_back(on); });
  int claimed = 0;
  Currency_ShopItemUI_Rv::OnPurchased_static.Add([&] { ++claimed; }, card.get());
  card->Init(&MakeEntry(false, true), &MakeProduct<Core::IAP::ShopProductData>(10));
  EXPECT_EQ(dots, std::vector<bool>{true});
  EXPECT_TRUE(card->purchaseButton->interactable());
  EXPECT_TRUE(card->redDot->gameObject()->activeSelf());
  int requests = 0;
  card->OnPurchaseButtonPressed.Add([&](Core::IAP::ProductData*, ShopItemData*, std::function<void(bool)>) { ++requests; });
  card->purchaseButton->Press();
  EXPECT_EQ(requests, 0) << "without a video nothing is asked";

  card->OnPurchaseCallback(true);
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(On(card->onSoldOutShow[0])) << "the free card never sells out";
  EXPECT_TRUE(card->IsLocked());
  EXPECT_FALSE(card->purchaseButton->interactable());
  EXPECT_FALSE(card->priceText->gameObject()->activeSelf());
  EXPECT_TRUE(card->timerUI->gameObject()->activeSelf());
  EXPECT_EQ(dots.back(), false);
  card->OnPurchasedButtonClicked();
  EXPECT_TRUE(card->IsLocked()) << "a press while locked does nothing";

  // A second card of the same key, as in a shop opened again, reads the lock from its save.
  auto again = MakeCard<Currency_ShopItemUI_Rv>();
  again->Init(&MakeEntry(false, true), &MakeProduct<Core::IAP::ShopProductData>(10));
  EXPECT_FALSE(again->purchaseButton->interactable());
  Engine::Object::Destroy(again->gameObject());

  Advance(61.0);
  EXPECT_FALSE(card->IsLocked());
  EXPECT_TRUE(card->purchaseButton->interactable());
  EXPECT_EQ(dots.back(), true) << "the lock's end brings the red dot back";
  Currency_ShopItemUI_Rv::OnPurchased_static.RemoveAll(card.get());
}

TEST_F(ShopWindowTest, ALockOutlivesItsClosedShopOnlyMarkingItsSave) {
  Core::IAP::IAPProvider iap;
  iap.remoteData.updateFreeGemsIntervalInMinutes = 1;
  Core::IAP::IAPProvider::Instance = &iap;
  auto card = MakeCard<Currency_ShopItemUI_Rv>();
  card->Init(&MakeEntry(false, true), &MakeProduct<Core::IAP::ShopProductData>(10));
  card->OnPurchaseCallback(true);
  Engine::Object::Destroy(card->gameObject());
  Step();
  Advance(61.0);
  Core::Helpers::SavableTimer saved(&Core::Infrastructure::CoroutineRunner::Instance(), "ShopFreeGems");
  EXPECT_TRUE(saved.saveData.isCompleted);
  EXPECT_FALSE(saved.HasSavedTimer()) << "the next card opens in the offer state";
}

TEST_F(ShopWindowTest, TheWindowRelaysItsRowsRequestsAndItsRedDotsToTheProviderAndMarksTheBonusOnItsRows) {
  auto window = GameObject::CreateWith<Engine::UI::RectTransform>("ShopUI")->AddComponent<Core::UI::ShopUI>();
  window->content = Engine::UI::CreateUIObject("Content", window->transform())->AddComponent<Engine::UI::CanvasGroup>();
  auto bar = Engine::UI::CreateUIObject("Row", window->content->transform())->AddComponent<Core::Shop::ShopItemsBar>();
  auto pack = MakeCard();
  pack->transform()->SetParent(bar->transform(), false);
  bar->shopItems = {pack};
  bar->itemsData = {Ptr<ShopItemData>(&MakeEntry(true, false))};
  bar->productsData = {Ptr<Core::IAP::ProductData>(&MakeProduct<Core::IAP::IAPProductData>(1000, true))};
  auto free = MakeCard<Currency_ShopItemUI_Rv>();
  free->transform()->SetParent(bar->transform(), false);
  window->currencyItemBars = {bar};
  window->CollectRedDotOwners();
  ASSERT_EQ(window->redDotOwnersEditor.size(), 1u);
  std::vector<std::string> heard;
  ShopUIProvider::OnPurchaseRequest.Add(
      [&](Core::IAP::ProductData*, ShopItemData*, std::function<void(bool)> callback) {
        heard.push_back("request");
        callback(true);
      },
      window.get());
  ShopUIProvider::OnOpenButtonRedDotStateChange.Add([&](bool on) { heard.push_back(on ? "dot on" : "dot off"); }, window.get());
  window->ManualAwake();
  window->Init();
  window->Show();
  free->OnRedDotSetActive().Invoke(true);
  pack->purchaseButton->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"dot on", "request"}));
  window->ShowShopFirstPurchaseBonus();
  EXPECT_TRUE(On(pack->onFirstPurchaseBonusShow[0]));
  window->HideFirstPurchaseBonus();
  EXPECT_FALSE(On(pack->onFirstPurchaseBonusShow[0]));
  ShopUIProvider::OnOpenButtonRedDotStateChange.RemoveAll(window.get());
}

TEST_F(ShopWindowTest, TheNoAdsCardShowsOnlyWhileTheOfferIsAvailableAndGoesWithItsPurchase) {
  Core::Offers::NoAdsOffer offer;
  auto& product = MakeProduct<Core::IAP::IAPProductData>(300);
  offer.productData = Ptr<Core::IAP::IAPProductData>(dynamic_cast<Core::IAP::IAPProductData*>(&product));
  locator->Register(&offer);
  auto go = GameObject::CreateWith<Engine::UI::RectTransform>("NoAdsCard");
  auto card = go->AddComponent<Core::Offers::NoAdsShopOffer>();
  card->content = Engine::UI::CreateUIObject("Content", go->transform());
  card->costCount = Engine::UI::CreateUIObject("Cost", card->content->transform())->AddComponent<Engine::UI::Text>();
  card->noAdsProduct = offer.productData;
  Core::Offers::NoAdsOffer::IsAvailable = false;
  card->Init();
  EXPECT_FALSE(card->content->activeSelf());
  Core::Offers::NoAdsOffer::IsAvailable = true;
  card->Init();
  EXPECT_TRUE(card->content->activeSelf());
  EXPECT_EQ(card->costCount->text(), "???") << "the store does not know the product";
  offer.OnPurchased.Invoke();
  EXPECT_FALSE(card->content->activeSelf());
  Core::Offers::NoAdsOffer::IsAvailable = false;
}

TEST_F(ShopWindowTest, AnInterruptedShopHidesWithoutItsCallbackAndAnOfflineButtonOnlyWarns) {
  auto window = GameObject::CreateWith<Engine::UI::RectTransform>("ShopUI")->AddComponent<Core::UI::ShopUI>();
  window->content = Engine::UI::CreateUIObject("Content", window->transform())->AddComponent<Engine::UI::CanvasGroup>();
  window->ManualAwake();
  window->Init();
  window->Show();
  window->Interrupted();
  int hidden = 0;
  window->Hide([&] { ++hidden; });
  Advance(1.0);
  EXPECT_EQ(hidden, 0);
  window->Show();
  window->Hide([&] { ++hidden; });
  Advance(1.0);
  EXPECT_EQ(hidden, 1);

  auto button = GameObject::CreateWith<Engine::UI::RectTransform>("ShopButton")->AddComponent<Core::UI::ShopButton>();
  button->button = button->gameObject()->AddComponent<Engine::UI::Button>();
  EXPECT_EQ(button->OnScreenUIPanelType(), Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Left);
  button->Init(true);
  int opened = 0;
  ShopUIProvider::OnOpenButtonPressed.Add([&] { ++opened; });
  SetOnline(false);
  button->button->Press();
  EXPECT_EQ(opened, 0);
  SetOnline(true);
  button->button->Press();
  EXPECT_EQ(opened, 1);
}

}  // namespace
