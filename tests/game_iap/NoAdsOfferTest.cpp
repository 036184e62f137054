#include "IAPFixture.h"
#include "engine/data/PreferenceStore.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/Items/IAPNoAdsItem.h"
#include "game/Core/Offers/NoAds/NoAdsOffer.h"
#include "game/Core/UI/Offers/NoAdsOfferButton.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace IAPTesting {

using Core::Offers::NoAdsOffer;
using Core::UI::Providers::NoAdsOfferUIProvider;

namespace {

// The offer sold as "noads" (non-consumable, 3.99 USD: the removal of adverts and 300 gems), with
// its window and HUD button; the chain grants every turn at once and counts the popups.
class NoAdsOfferTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    InAppStore::SetListing({{"gems", StoreProductType::Consumable, true, Price("4.99"), "USD"},
                            {"noads", StoreProductType::NonConsumable, true, Price("3.99"), "USD"}});
    noAdsGems.currency = {CurrencyType::Gem, 300};
    noads.id = "noads";
    noads.type = 1;
    noads.key = Core::IAP::ProductKey::NoAds_Offer;
    noads.items = {Ptr<Core::IAP::IAPItem>(&removal), Ptr<Core::IAP::IAPItem>(&noAdsGems)};
    catalogue.productsData = {Ptr<Core::IAP::IAPProductData>(&gems), Ptr<Core::IAP::IAPProductData>(&noads)};
    MakeUIRoot();
    screens.offerUIPrefab = Engine::UI::UITemplate("NoAdsOfferUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::NoAdsOfferUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->closeButton = Engine::UI::CreateUIObject("Close", window->content->transform())->AddComponent<Engine::UI::Button>();
      window->purchaseButton = Engine::UI::CreateUIObject("Buy", window->content->transform())->AddComponent<Engine::UI::Button>();
      window->gemsText = Engine::UI::CreateUIObject("Gems", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->priceText = Engine::UI::CreateUIObject("Price", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->content->SetActive(false);
    });
    screens.offerButtonPrefab = Engine::UI::UITemplate("NoAdsOfferButton", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::NoAdsOfferButton>()->button = root.AddComponent<Engine::UI::Button>();
    });
    screens.ManualAwake();
    screens.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
      ++popups;
      if (d.mainAction) d.mainAction();
    });
  }
  void TearDown() override {
    offer.reset();
    Orvanta::remoteConfig().NoAdsData.reset();
    OrvantaSpace::OrvantaManager::noAds = false;
    NoAdsOffer::IsAvailable = false;
    IAPTest::TearDown();
  }
  // The offer on the running store; the saved flags are set before.
  void MakeOffer(const char* remote = nullptr) {
    if (remote)
      Orvanta::remoteConfig().NoAdsData = remote;
    else
      Orvanta::remoteConfig().NoAdsData.reset();
    offer = std::make_unique<NoAdsOffer>();
    offer->productData = Ptr<Core::IAP::IAPProductData>(&noads);
    locator->Register(offer.get());
    Step();
  }
  bool ButtonShown() const { return screens.spawnedOfferButton && screens.spawnedOfferButton->IsShown(); }
  bool WindowShown() const { return screens.spawnedOfferUI && screens.spawnedOfferUI->IsShown(); }
  void SetLevel(int level) {
    auto data = globalData->saveData->currentSpendAreaData.value();
    data.curLevel = level;
    globalData->saveData->currentSpendAreaData.SetValue(data);
  }

  Core::IAP::IAPNoAdsItem removal;
  Core::IAP::IAPCurrencyItem noAdsGems;
  Core::IAP::IAPProductData noads;
  NoAdsOfferUIProvider screens;
  std::unique_ptr<NoAdsOffer> offer;
  int popups = 0;
};

}  // namespace

TEST_F(NoAdsOfferTest, AtStartAnOfferAlreadyDueShowsOnlyItsButtonAndOtherwiseNothing) {
  const struct {
    const char* name;
    const char* remote;
    bool earlierInterstitial;
    bool sdkNoAds;
    int level;
    bool available;
  } cases[] = {
      {"an interstitial seen in an earlier run", nullptr, true, false, 0, true},
      {"no interstitial yet", nullptr, false, false, 9, false},
      {"no ads bought elsewhere", nullptr, true, true, 0, false},
      {"switched off", R"({"isEnabled":false})", true, false, 0, false},
      {"the area level reached", R"({"isActivatedByAreaIndex":true})", false, false, 4, true},
      {"the area level not reached", R"({"isActivatedByAreaIndex":true})", true, false, 3, false},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offer.reset();
    NoAdsOfferUIProvider::HideAll();
    NoAdsOffer::IsAvailable = false;
    popups = 0;
    globalData->saveData->isFirstInterstitialDisplayed.SetValue(c.earlierInterstitial);
    SetLevel(c.level);
    OrvantaSpace::OrvantaManager::noAds = c.sdkNoAds;
    MakeOffer(c.remote);
    EXPECT_EQ(NoAdsOffer::IsAvailable, c.available);
    EXPECT_EQ(ButtonShown(), c.available);
    EXPECT_EQ(popups, 0);
    if (c.available) {
      EXPECT_EQ(screens.spawnedOfferUI->priceText->text(), Core::IAP::IAPProvider::GetFormattedPriceForProduct(noads));
    }
  }
}

TEST_F(NoAdsOfferTest, TheFirstInterstitialOfPlayBringsTheButtonAndOnePopupAndIsRemembered) {
  Start();
  MakeOffer(R"({"popupShowDelayInSeconds":2})");
  EXPECT_FALSE(ButtonShown());
  Infrastructure::Services::AdsProvider::OnInterstitialEnd.Invoke();
  EXPECT_TRUE(globalData->saveData->isFirstInterstitialDisplayed.value());
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(NoAdsOffer::IsAvailable);
  Advance(1.9);
  EXPECT_EQ(popups, 0);
  Advance(0.2);
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(WindowShown());
  Infrastructure::Services::AdsProvider::OnInterstitialEnd.Invoke();
  Advance(3.0);
  EXPECT_EQ(popups, 1) << "only the moment it becomes available";
}

TEST_F(NoAdsOfferTest, ReachingTheAreaLevelDuringPlayPopsTheOfferUp) {
  Start();
  MakeOffer(R"({"isActivatedByAreaIndex":true,"activateAfterAreaIndex":2})");
  SetLevel(1);
  EXPECT_FALSE(NoAdsOffer::IsAvailable);
  SetLevel(2);
  Step();
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(popups, 1);
}

TEST_F(NoAdsOfferTest, TheTutorialStepHidesTheButtonAndShowsItAgainWithoutAPopup) {
  Start();
  globalData->saveData->isFirstInterstitialDisplayed.SetValue(true);
  MakeOffer();
  offer->HideButton();
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(NoAdsOffer::IsAvailable) << "the offer stays available";
  offer->ShowButton();
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(popups, 0);
}

TEST_F(NoAdsOfferTest, BuyingFromTheWindowRemovesAdvertsPaysTheGemsAndTakesButtonAndWindowAway) {
  Start();
  globalData->saveData->isFirstInterstitialDisplayed.SetValue(true);
  MakeOffer();
  int purchased = 0;
  offer->OnPurchased.Add([&] { ++purchased; });
  // Another product is not the offer's.
  Buy("gems");
  Step(3);
  EXPECT_TRUE(NoAdsOffer::IsAvailable);
  screens.spawnedOfferButton->button->Press();
  ASSERT_TRUE(WindowShown());
  EXPECT_EQ(screens.spawnedOfferUI->gemsText->text(), "+300");
  trace.clear();
  screens.spawnedOfferUI->purchaseButton->Press();
  Step(3);
  EXPECT_EQ(purchased, 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("orvanta_noads"), 1);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "grant gems 300"), trace.end());
  EXPECT_FALSE(NoAdsOffer::IsAvailable);
  EXPECT_FALSE(screens.spawnedOfferUI);
  EXPECT_FALSE(screens.spawnedOfferButton);
  EXPECT_TRUE(offer->IsPurchased());
}

}  // namespace IAPTesting
