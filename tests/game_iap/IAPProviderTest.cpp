#include "IAPFixture.h"

namespace IAPTesting {

using Core::IAP::IAPProvider;
using Engine::LogLevel;

TEST_F(IAPTest, ACompletedPurchaseGrantsReportsAnnouncesThenAnswersAndIsConfirmed) {
  Start();
  Buy("gems", "callback");
  EXPECT_EQ(trace, std::vector<std::string>{"request gems"});
  Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"request gems", "grant gems 100", "sdk gems valid []", "purchased gems",
                                             "callback true"}));
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 100u);
  EXPECT_EQ(InAppStore::ConfirmedTransactions().size(), 1u);
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
  EXPECT_EQ(store->GetString("IAPProducts", ""), R"({"purchasedProducts":[{"productID":"gems","purchaseCount":1}]})");
  EXPECT_TRUE(log.Contains("Purchase Complete - Product: gems"));
}

TEST_F(IAPTest, AFailedPurchaseAnnouncesThenAnswersFalseAndGrantsNothing) {
  Start();
  const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Buy("pack", "callback");
  Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"request pack", "failed pack", "callback false"}));
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money);
  EXPECT_TRUE(log.Contains("UserCancelled"));
}

TEST_F(IAPTest, RequestsTheCatalogueOrTheStoreCannotServeAreRefusedWithoutAnyAnswer) {
  Start(false);  // the fake initialisation has marked the service ready; the store has not answered
  Buy("gems", "early");
  Step(2);
  Buy("unknown", "unknown");
  Buy("stray", "stray");  // sold by the store, missing from the catalogue
  Advance(5.0);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  size_t refused = 0;
  for (const auto& e : log.entries())
    if (e.text.find("Purchasing process failed. Product not founded or not available:") != std::string::npos) ++refused;
  EXPECT_EQ(refused, 3u);
}

TEST_F(IAPTest, EachRequestGetsTheAnswerOfItsOwnProductInRequestOrder) {
  Start();
  InAppStore::SetPurchaseAnswer("pack", StoreAnswer::After(1.0));
  Buy("pack", "pack request");
  Buy("gems", "first gems request");
  Buy("gems");  // no callback of its own: it must not take the next one's answer
  Buy("gems", "third gems request");
  Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"request pack", "request gems", "request gems", "request gems",
                                             "grant gems 100", "sdk gems valid []", "purchased gems",
                                             "first gems request true", "grant gems 100", "sdk gems valid []",
                                             "purchased gems", "grant gems 100", "sdk gems valid []", "purchased gems",
                                             "third gems request true"}));
  trace.clear();
  Advance(1.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"grant money 500", "grant gems 5", "sdk pack valid []", "purchased pack",
                                             "pack request true"}));
}

TEST_F(IAPTest, ACompletedPurchaseOutsideTheCatalogueIsConfirmedAndGrantsNothing) {
  InAppStore::Initialize({}, {"stray"});  // an earlier build sold it and died before settling it
  Step(2);
  InAppStore::Purchase("stray");
  Step(2);
  InAppStore::Restart();
  Start();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(InAppStore::ConfirmedTransactions().size(), 1u);
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
  EXPECT_FALSE(store->HasKey("IAPProducts"));
  EXPECT_TRUE(log.Contains("stray"));
}

TEST_F(IAPTest, ANonConsumableIsGrantedOnceButEveryPurchaseIsAnnouncedAndCounted) {
  Start();
  const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
  Buy("pack");
  Step(2);
  Buy("pack");  // owned: not sold again
  provider.Restore({});  // delivered again by the store, as a new transaction
  Step(2);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase, "pack"), 1u);
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 500u);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "purchased pack"), 2);
  EXPECT_EQ(globalData->saveData->purchasedIAPProducts.value(), std::vector<std::string>{"pack"});
  EXPECT_EQ(catalogue.PurchaseCount("pack"), 2);

  // The counts survive a restart.
  Core::IAP::IAPProducts reopened;
  reopened.productsData = catalogue.productsData;
  IAPProvider other;
  reopened.Initialize(other);
  EXPECT_EQ(reopened.PurchaseCount("pack"), 2);
}

TEST_F(IAPTest, AnUnconfirmedPurchaseOfAnEarlierRunIsGrantedAtTheNextInitialisation) {
  InAppStore::Initialize({}, {"gems"});  // a run that died before it could settle the purchase
  Step(2);
  InAppStore::Purchase("gems");
  Step(2);
  ASSERT_EQ(InAppStore::PendingPurchases().size(), 1u);
  InAppStore::Restart();
  Start();
  EXPECT_EQ(trace, (std::vector<std::string>{"grant gems 100", "sdk gems valid []", "purchased gems"}));
  EXPECT_TRUE(InAppStore::PendingPurchases().empty());
}

TEST_F(IAPTest, RestoreDeliversOwnedProductsAndAnswersWithTheStoresFlag) {
  Start();
  Buy("pack");
  Step(2);
  trace.clear();
  bool answered = false;
  provider.Restore([&](bool ok) { answered = ok; });
  Step(2);
  EXPECT_TRUE(answered);
  EXPECT_EQ(trace, (std::vector<std::string>{"sdk pack valid []", "purchased pack"}));  // owned: nothing granted
  EXPECT_TRUE(log.Contains("In-App OnRestore - Status: True, Message: "));
}

TEST_F(IAPTest, PriceTextsAlwaysShowTwoDecimals) {
  Start();
  const struct {
    const char* id;
    const char* text;
  } cases[] = {{"gems", "4<size=+10><sup>99</sup></size> <size=-10>USD</size>"},
               {"pack", "12<size=+10><sup>00</sup></size> <size=-10>EUR</size>"}};
  for (const auto& c : cases) {
    Core::IAP::IAPProductData data{c.id};
    EXPECT_EQ(IAPProvider::GetFormattedPriceForProduct(data), c.text) << c.id;
  }
  Core::IAP::IAPProductData missing{"missing"};
  EXPECT_EQ(IAPProvider::GetFormattedPriceForProduct(missing), "???");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "<color=red>Something went wrong.. Product with id <missing> cannot be found.</color>"));
}

TEST_F(IAPTest, AFakeInitialisationRaisesTwiceAndAHandlerThatUnsubscribesRunsOnce) {
  int once = 0, every = 0;
  Engine::SubscriptionId id = 0;
  id = provider.OnInitComplete.Add([&] {
    ++once;
    provider.OnInitComplete.Remove(id);
  });
  provider.OnInitComplete.Add([&] { ++every; });
  Start(false);
  EXPECT_TRUE(IAPProvider::IsInitialized());
  EXPECT_EQ(every, 1);
  EXPECT_EQ(Core::IAP::IAPProvider::GetFormattedPriceForProduct(gems), "???");  // no store yet
  Step(2);
  EXPECT_EQ(every, 2);
  EXPECT_EQ(once, 1);
}

TEST_F(IAPTest, WithoutTheFakeInitialisationTheServiceIsReadyOnlyOnceTheStoreConfirms) {
  provider.isFakeInitialize = false;
  int raised = 0;
  provider.OnInitComplete.Add([&] { ++raised; });
  InAppStore::SetAnswer(InAppStore::kInitialize,
                        StoreAnswer::FailInit(Engine::Devices::StoreInitFailure::PurchasingUnavailable, "billing off"));
  Start();
  EXPECT_FALSE(IAPProvider::IsInitialized());
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(log.Contains("billing off"));
}

TEST_F(IAPTest, OfflineTheStoreIsAskedOnlyAtTheFirstConnection) {
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  Start();
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kInitialize), 0u);
  EXPECT_FALSE(IAPProvider::IsInitialized());
  Infrastructure::Services::InternetStatus::OnConnected.Invoke();
  Infrastructure::Services::InternetStatus::OnConnected.Invoke();
  Step(2);
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kInitialize), 1u);
  EXPECT_TRUE(IAPProvider::IsInitialized());
}

TEST_F(IAPTest, ReviewModeOpensTheShopAtOnceWhateverTheStarCount) {
  Orvanta::remoteConfig().IAPData = R"({"reviewModeEnabled":true,"starsCountForEnableShop":25,"refreshMoneyOffersCost":40})";
  Start();
  EXPECT_EQ(provider.RemoteData().starsCountForEnableShop, 0);
  EXPECT_EQ(provider.RemoteData().refreshMoneyOffersCost, 40);
  EXPECT_EQ(provider.RemoteData().updateFreeGemsIntervalInMinutes, 1440);
}

}  // namespace IAPTesting
