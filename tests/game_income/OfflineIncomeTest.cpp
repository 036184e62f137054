/*
 * Plays the offline income offer from a stored save to the credited money. Start writes the save,
 * starts the services with a given time away and registers the purchase provider and the offer;
 * Claim then sends an option through the provider's static request event and collects the answers.
 * Tests compare those answers with the balances, which begin at 200 money. The cases cover the
 * size of the offer, each way of paying, a lost connection and a store that is slow to list its
 * products.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/devices/InAppStore.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/Text.h"
#include "engine/net/Http.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeOffer.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeUI.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/OfflineIncomeUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/GemOfferWindow.h"
#include "test_support/RunServices.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Offers::OfflineIncomeOffer;
using Core::UI::Providers::OfflineIncomeUIProvider;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;

// The next spend area costs 10,000; the options pay 1x free, 3x by video, 5x for gems and 10x by
// purchase.
class OfflineIncomeTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::remoteConfig().OfflineIncomeData = R"({"isEnabled":true})";
    free.rewardMultiplier = 1.0f;
    rv.rewardMultiplier = 3.0f;
    gems.rewardMultiplier = 5.0f;
    purchase.rewardMultiplier = 10.0f;
    purchase.productData.id = "offline";
    // The lists point at members of this fixture, so the items and products are shared with the
    // tests and must outlive the services that use them.
    offer.rewardsData = {Ptr<Core::Offers::OfflineIncomeItem>(&free), Ptr<Core::Offers::OfflineIncomeItem>(&rv),
                         Ptr<Core::Offers::OfflineIncomeItem>(&gems), Ptr<Core::Offers::OfflineIncomeItem>(&purchase)};
    Engine::Devices::InAppStore::Reset();
    Engine::Devices::InAppStore::SetListing({{"offline", Engine::Devices::StoreProductType::Consumable, true, 2, "USD"},
                                            {"other", Engine::Devices::StoreProductType::Consumable, true, 1, "USD"}});
    products.productsData = {Ptr<Core::IAP::IAPProductData>(&offlineProduct), Ptr<Core::IAP::IAPProductData>(&otherProduct)};
    iap.allProductsData = Ptr<Core::IAP::IAPProducts>(&products);
    shown = 0;
    OfflineIncomeUIProvider::ItemRequest.RemoveAll(nullptr);
  }
  void TearDown() override {
    // The locator goes first, while the purchase provider and the offer registered with it are
    // still intact. The static store, configuration and provider state is reset next so it does
    // not leak into the following test, and the world goes last.
    run.locator.reset();
    Orvanta::remoteConfig().OfflineIncomeData.reset();
    OrvantaSpace::OrvantaManager::initialized = false;
    Engine::Devices::InAppStore::Reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    WorldTest::TearDown();
  }
  // A start `minutes` after the previous one, online, after a first completed business was seen.
  void Start(double minutes, bool firstLoad = false) {
    // The save entries are written before the run starts, so that the services find them when they
    // load.
    store->SetString("NextSpendAreaCost", R"({"currentValue":{"type":1,"value":10000},"uniqueID":"NextSpendAreaCost"})");
    store->SetString("CompletedBusinesses", R"({"items":[5]})");
    // Left out for a first load, so the offer meets a save without its own entry.
    if (!firstLoad) store->SetString("offline_income", R"({"isFirstLoad":false})");
    run.Start(*store, minutes * 60.0, true);
    // Both pointers belong to the current run and are renewed by each Start; they must not be used
    // between a reset of the locator and the next Start.
    locator = run.locator.get();
    currency = run.currency.get();
    locator->Register(&iap);
    locator->Register(&offer);
  }
  // Claims an option as its bar would, and keeps the answers.
  void Claim(Core::Offers::OfflineIncomeItem& item) {
    // An answer is recorded when the callback is called, so an empty list means that nobody has
    // answered, which differs from a Failed answer.
    OfflineIncomeUIProvider::ItemRequest.Invoke(&item, [this](UICallback r) { answers.push_back(r); });
  }
  uint64_t Money() const { return currency->GetValue(CurrencyType::BlueMoney); }

  Core::Offers::OfflineIncomeFreeItem free;
  Core::Offers::OfflineIncomeRvItem rv;
  Core::Offers::OfflineIncomeCurrencyItem gems;
  Core::Offers::OfflineIncomeIAPItem purchase;
  Core::IAP::IAPProductData offlineProduct{"offline"};
  Core::IAP::IAPProductData otherProduct{"other"};
  Core::IAP::IAPProducts products;
  Core::IAP::IAPProvider iap;
  OfflineIncomeOffer offer;
  std::vector<UICallback> answers;
  int shown = 0;
  TestSupport::RunServices run;
  Infrastructure::Services::ServiceLocator* locator = nullptr;
  Infrastructure::Currencies::CurrencyDataStore* currency = nullptr;
};

TEST_F(OfflineIncomeTest, TheOfferIsTheShareOfTwoAreaPricesForTheTimeAwayUpToEightHours) {
  struct Case {
    const char* name;
    double minutes;
    uint64_t offered;
    bool worthShowing;
  };
  // Two area prices are 20,000 for a full eight hours, or 480 minutes. So 240 minutes give 10,000,
  // and 20 minutes give 20,000 x 20 / 480 = 833 after rounding down. Three days stop at the cap of
  // 20,000, and a negative time gives 0.
  const Case cases[] = {
      {"four hours", 240.0, 10000, true},
      {"twenty minutes: 833 is not above 1,000", 20.0, 833, false},
      {"three days are paid as eight hours", 3 * 24 * 60.0, 20000, true},
      {"the clock went back", -30.0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.minutes);
    EXPECT_EQ(offer.TryGenerateOfflineIncome(), c.worthShowing);
    EXPECT_EQ(offer.offlineIncomeValue, c.offered);
    // Ends this run before the next case builds its own, because the same offer object is
    // registered again.
    run.locator.reset();
  }
}

TEST_F(OfflineIncomeTest, TheFirstStartAfterTheFirstCompletedBusinessOffersNothingAndTheNextOneDoes) {
  Start(240.0, true);
  EXPECT_TRUE(answers.empty());
  Claim(free);
  EXPECT_EQ(Money(), 200u) << "no offer: nobody answers the claim";
  // The first start offers nothing but stores that it has happened, which is what allows an offer
  // on the next start.
  EXPECT_NE(store->GetString("offline_income").find(R"("isFirstLoad":false)"), std::string::npos);
  run.locator.reset();
  Start(240.0);
  // The base for four hours is 10,000, and each option multiplies it: 1x gives 10,000 and 3x gives
  // 30,000.
  EXPECT_EQ(free.GetIncomeValue(), 10000u);
  EXPECT_EQ(rv.GetIncomeValue(), 30000u);
  EXPECT_EQ(gems.cost.value, 40u) << "the remote price of the currency option";
  Claim(free);
  EXPECT_EQ(answers, std::vector<UICallback>{UICallback::Success});
  EXPECT_EQ(Money(), 200u + 10000u);
}

TEST_F(OfflineIncomeTest, TheCurrencyOptionPaysFortyGemsOrAsksTheShopForWhatIsMissing) {
  Start(240.0);
  // 15 of the 40 gems are missing. No shop window is set up in this test, so the claim stays open
  // and nothing is answered.
  currency->SetValue(CurrencyType::Gem, 25);
  Claim(gems);
  EXPECT_TRUE(answers.empty()) << "the shop's gem offer decides";
  currency->SetValue(CurrencyType::Gem, 40);
  Claim(gems);
  // A single answer for two claims: the earlier one is not completed by the gems that arrived
  // later. The payout is 5 x 10,000.
  EXPECT_EQ(answers, std::vector<UICallback>{UICallback::Success});
  EXPECT_EQ(Money(), 200u + 50000u);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 0u);
}

TEST_F(OfflineIncomeTest, APackThatLeavesTheGemOptionUnpaidGrantsNothingAndTakesNoGems) {
  // Packs of 5 and 10 gems are both too small for the 37 that are missing from a balance of 3.
  TestSupport::GemPacks packs{5, 10};
  Core::UI::Providers::ShopUIProvider shop;
  shop.gemOfferUIPrefab = packs.Window();
  shop.ManualAwake();
  Start(240.0);
  currency->SetValue(CurrencyType::Gem, 3);
  Claim(gems);
  ASSERT_TRUE(shop.spawnedGemOfferUI);
  EXPECT_EQ(shop.spawnedGemOfferUI->CurrentProduct()->id, "gems_10") << "none covers the 37 missing: the largest";
  // The test credits the ten gems itself, as raising the purchase event by hand does not. The
  // balance has to change first, so that it is already 13 when the purchase is reported.
  currency->Add(CurrencyType::Gem, 10, "purchase");
  iap.OnProductPurchased.Invoke(packs.Pack(10));
  // The claim is answered after the gem offer has closed, so time runs just past its closing
  // delay. With 13 gems against a price of 40 the option fails.
  Advance(Core::UI::GemOfferUI::kCloseAfterPurchase + 0.1);
  EXPECT_EQ(answers, std::vector<UICallback>{UICallback::Failed});
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 13u) << "nothing taken";
  EXPECT_EQ(Money(), 200u) << "nothing granted";
}

TEST_F(OfflineIncomeTest, ThePurchaseOptionAnswersOnlyItsOwnProductAndNotAfterTheWindowClosed) {
  Start(240.0);
  Claim(purchase);
  // The purchase event is shared by all products, so the waiting option has to compare the product
  // before it pays.
  iap.OnProductPurchased.Invoke(otherProduct);
  EXPECT_TRUE(answers.empty()) << "another product's purchase is not ours";
  iap.OnProductPurchased.Invoke(offlineProduct);
  EXPECT_EQ(answers, std::vector<UICallback>{UICallback::Success});
  EXPECT_EQ(Money(), 200u + 100000u);
  // The claim was used up by the first purchase, so a second event for the same product finds
  // nothing waiting and the money stays at 200 + 10 x 10,000.
  iap.OnProductPurchased.Invoke(offlineProduct);
  EXPECT_EQ(Money(), 200u + 100000u) << "answered once";

  // A purchase that never answers, then the window closes: a later purchase pays nothing.
  Claim(purchase);
  // Closing the window drops the open claim, so the event below neither pays nor adds a second
  // answer.
  OfflineIncomeUIProvider::OnWindowClosed.Invoke();
  iap.OnProductPurchased.Invoke(offlineProduct);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(Money(), 200u + 100000u);
}

TEST_F(OfflineIncomeTest, OfflineAtClaimTimeAnswersNoInternetAndGrantsNothing) {
  Start(240.0);
  // The connection is cut after Start, so an offer exists and the refusal comes from the claim
  // itself.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  // The element type is spelled out because the four pointers have different types and a plain
  // braced list could not deduce a common one. Even the free option is refused.
  for (Core::Offers::OfflineIncomeItem* item : std::vector<Core::Offers::OfflineIncomeItem*>{&free, &rv, &gems, &purchase}) Claim(*item);
  EXPECT_EQ(answers, std::vector<UICallback>(4, UICallback::NoInternet));
  EXPECT_EQ(Money(), 200u);
}

TEST_F(OfflineIncomeTest, APurchaseBarMadeBeforeTheStoreHasListedItsProductsWritesThePriceOnceItHas) {
  // The delay and the real initialization are both set before Start, since Start registers the
  // provider; afterwards the store would already have answered.
  Engine::Devices::InAppStore::SetAnswer(Engine::Devices::InAppStore::kInitialize, Engine::Devices::StoreAnswer::After(1.0));
  iap.isFakeInitialize = false;
  Start(240.0);
  ASSERT_FALSE(Core::IAP::IAPProvider::IsInitialized());
  auto go = Engine::GameObject::Create("PurchaseBar");
  auto bar = go->AddComponent<Core::UI::OfflineIncome::OfflineIncomeIAPBar>();
  bar->priceText = Engine::GameObject::Create("Price")->AddComponent<Engine::UI::Text>();
  // A visible placeholder, so the test can tell an untouched label from one that was written with
  // an empty price.
  bar->priceText->SetText("-");
  bar->Initialize(&purchase);
  EXPECT_EQ(bar->priceText->text(), "-") << "no price to show yet, not the unknown product's";
  // Just past the store's delay of one second. The bar is not initialized again, so it has to pick
  // up the price by itself.
  Advance(1.1);
  ASSERT_TRUE(Core::IAP::IAPProvider::IsInitialized());
  EXPECT_EQ(bar->priceText->text(), Engine::Format(bar->priceTextFormat, Core::IAP::IAPProvider::GetFormattedPriceForProduct(offlineProduct)));
  // The comparison above would also hold if both sides lacked a price; looking for the 2 ties the
  // text to the amount in the listing.
  EXPECT_NE(bar->priceText->text().find('2'), std::string::npos) << bar->priceText->text();
}

}  // namespace
