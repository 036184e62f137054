// The offer window of a paid track on the simulated store: Business_Pass_Elite (9.99 USD) and
// Business_Pass_Premium (19.99 USD), each with its offer data and two reward bars.
#include "BattlePassFixture.h"
#include "engine/devices/InAppStore.h"
#include "engine/net/Http.h"
#include "engine/ui/Graphic.h"
#include "game/Core/IAP/Items/IAPBattlePassItem.h"
#include "game/Core/UI/BattlePass/BattlePass_OfferData.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Localization/Core/LocalizationObject.h"

namespace BattlePassTesting {

namespace {
using Core::UI::BattlePass::BattlePass_OfferData;
using Core::UI::BattlePass::BattlePass_OfferUI;
using Core::UI::Providers::NoInternetWarningUIProvider;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreProductType;
using Infrastructure::Services::AdsProvider;

// Goes through text so that a price such as 9.99 stays exact and does not pass through a binary
// float.
Engine::Decimal Price(const char* text) {
  Engine::Decimal d;
  Engine::Decimal::TryParse(text, d);
  return d;
}

// Changes the simulated network state for the whole process. It outlives a test, so SetUp() puts
// it back online.
void SetOnline(bool online) {
  Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : Engine::Net::NetworkReachability::NotReachable);
}
}  // namespace

class BattlePassOfferWindowTest : public BattlePassTest {
 protected:
  void SetUp() override {
    BattlePassTest::SetUp();
    // The store is static, so products and requests of an earlier test are dropped before the new
    // listing goes in.
    InAppStore::Reset();
    InAppStore::SetListing({{"Business_Pass_Elite", StoreProductType::NonConsumable, true, Price("9.99"), "USD"},
                            {"Business_Pass_Premium", StoreProductType::NonConsumable, true, Price("19.99"), "USD"}});
    SetOnline(true);
    Track(elite_, BattlePassType::Elite, "Business_Pass_Elite", "Elite Pass", "x150%", {600.0f, 800.0f}, {0.0f, 10.0f});
    Track(premium_, BattlePassType::Premium, "Business_Pass_Premium", "Premium Pass", "x300%", {700.0f, 900.0f},
          {5.0f, 20.0f});
    // The warning needs a prefab and an awake provider before a test goes offline, since the
    // purchase button reports a missing connection through it.
    warnings.noInternetWarningPrefab = Engine::Template("test_no_internet", [](Engine::GameObject& root) {
      auto warning = root.AddComponent<NoInternetWarning>();
      warning->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
    });
    warnings.ManualAwake();
  }
  void TearDown() override {
    // The warning provider is a member of the fixture, so the static pointer is cleared before the
    // object goes. The interstitial flag is static too and would leak into the next test if a
    // window were left open. The store is reset last, once the base has taken its services down.
    NoInternetWarningUIProvider::Instance = nullptr;
    AdsProvider::IsInterstitialForceDisabled = false;
    BattlePassTest::TearDown();
    InAppStore::Reset();
  }

  // The data objects of one track, owned by the fixture. Track() links them by address, and the
  // catalogue and the window point at them as well, so a TrackParts must stay where it is once it
  // has been filled.
  struct TrackParts {
    Core::IAP::IAPProductData product;
    Core::IAP::IAPBattlePassItem item;
    Core::Localization::LocalizationObject header;
    BattlePass_OfferData offer;
  };
  // Fills one track and adds its product to the catalogue. Call it before Open(), so that the
  // services come up with the product known.
  void Track(TrackParts& t, BattlePassType type, const char* id, const char* header, const char* worth,
             Engine::Vector2 size, Engine::Vector2 position) {
    t.item.passType = type;
    t.product.id = id;
    t.product.type = 1;
    // The item carries the pass type, and through it a purchase of this product unlocks the right
    // track.
    t.product.items = {Ptr<Core::IAP::IAPItem>(&t.item)};
    catalogue.productsData.push_back(Ptr<Core::IAP::IAPProductData>(&t.product));
    t.header.SetDefaultVariant({OrvantaSpace::OrvantaLanguages::English, header});
    t.offer.type = type;
    t.offer.productData = Ptr<Core::IAP::IAPProductData>(&t.product);
    t.offer.LocalizationHeader.LocalizationObject = Ptr<Core::Localization::LocalizationObject>(&t.header);
    t.offer.LocalizationHeader.format = "{0}";
    t.offer.worthFormat = worth;
    t.offer.backgroundSprite = std::make_shared<Engine::Rendering::Sprite>();
    t.offer.Size = size;
    t.offer.Position = position;
    const std::string track = type == BattlePassType::Elite ? "elite" : "premium";
    // Each track gets prefabs with names of its own, such as "elite_bar_a". Bars() reads the names
    // back, so a bar left over from the other track shows up in the comparison.
    for (const char* bar : {"_bar_a", "_bar_b"})
      t.offer.rewardBarPrefabs.push_back(Engine::Template(track + bar, [](Engine::GameObject& root) {
        root.AddComponent<Core::UI::BattlePass::BattlePass_OfferRewardBar>();
      }));
  }

  // The pass service with the store up, and the offer window built from the two tracks' data.
  void Open() {
    Run();
    pass->StartEvent();
    // The template gives the window every part it draws into. Both tracks share this one prefab,
    // and the window picks its content from offersData by type.
    provider->battlePass_OfferUIPrefab = Engine::Template("test_offer_window", [this](Engine::GameObject& root) {
      auto ui = root.AddComponent<BattlePass_OfferUI>();
      ui->content = Engine::UI::CreateUIObject("Content", root.transform());
      auto* content = ui->content->transform();
      ui->closeButton = Engine::UI::CreateUIObject("Close", content)->AddComponent<Engine::UI::Button>();
      ui->purchaseButton = Engine::UI::CreateUIObject("Purchase", content)->AddComponent<Engine::UI::Button>();
      ui->background = Engine::UI::CreateUIObject("Background", content)->AddComponent<Engine::UI::Image>();
      ui->headerText = Engine::UI::CreateUIObject("Header", content)->AddComponent<Engine::UI::Text>();
      ui->worthText = Engine::UI::CreateUIObject("Worth", content)->AddComponent<Engine::UI::Text>();
      ui->priceText = Engine::UI::CreateUIObject("Price", content)->AddComponent<Engine::UI::Text>();
      // A marker that remains visible if the window never writes a price.
      ui->priceText->SetText("template");
      for (const char* place : {"PlaceA", "PlaceB"}) {
        auto parent = Engine::UI::CreateUIObject(place, content);
        // Each place starts with a child of its own, so the tests can see that drawing a track
        // clears what was there and does not just add to it.
        Engine::UI::CreateUIObject("authored", parent->transform());
        ui->rewardBarsParents.push_back(Ptr<Engine::Transform>(parent->transform()));
      }
      ui->offersData = {Ptr<BattlePass_OfferData>(&elite_.offer), Ptr<BattlePass_OfferData>(&premium_.offer)};
    });
    // Gives the store two steps to come up, since the window takes its prices from there.
    Step(2);
  }
  // Null until a window is spawned and again once it is destroyed, so tests check it before use.
  BattlePass_OfferUI* Window() const { return provider->spawnedBattlePassOfferUI.get(); }
  // Builds the expected text with the provider's own formatter, so the checks do not depend on how
  // a currency is written. The id must be a known product, as the result is dereferenced
  // unchecked.
  std::string PriceOf(const char* id) const { return Core::IAP::IAPProvider::GetFormattedPriceForProduct(*iap->GetProductById(id)); }
  // The names of the reward bars under each place, in place order.
  std::vector<std::string> Bars() const {
    std::vector<std::string> names;
    for (const auto& place : Window()->rewardBarsParents)
      for (int i = 0; i < place->childCount(); ++i) names.push_back(place->GetChild(i)->gameObject()->name());
    return names;
  }

  TrackParts elite_, premium_;
  // Never passed to Track() and absent from the store listing, so neither the catalogue nor the
  // store knows it.
  Core::IAP::IAPProductData stray_;
  NoInternetWarningUIProvider warnings;
};

TEST_F(BattlePassOfferWindowTest, EliteTwiceDrawsOnceAndPremiumThenReplacesEverything) {
  Open();
  // Draws Elite once before the loop, whose first case asks for Elite again, so that case covers
  // the repeated request and the second one the change of track.
  BattlePassUIProvider::InitOfferUI(BattlePassType::Elite);
  auto* window = Window();
  ASSERT_TRUE(window);
  Step();
  const struct {
    BattlePassType type;
    TrackParts* track;
    const char* header;
    const char* worth;
    const char* product;
    std::vector<std::string> bars;
  } cases[] = {{BattlePassType::Elite, &elite_, "Elite Pass", "x150%", "Business_Pass_Elite", {"elite_bar_a", "elite_bar_b"}},
               {BattlePassType::Premium, &premium_, "Premium Pass", "x300%", "Business_Pass_Premium",
                {"premium_bar_a", "premium_bar_b"}}};
  for (const auto& c : cases) {
    BattlePassUIProvider::InitOfferUI(c.type);
    ASSERT_EQ(Window(), window) << "one window for both tracks";
    // A step passes before the children are read, so those destroyed by the redraw have left their
    // places by then.
    Step();
    EXPECT_EQ(window->currentOfferType, c.type);
    EXPECT_EQ(window->headerText->text(), c.header);
    EXPECT_EQ(window->worthText->text(), c.worth);
    EXPECT_EQ(window->priceText->text(), PriceOf(c.product));
    EXPECT_EQ(window->background->sprite(), c.track->offer.backgroundSprite);
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(window->background->transform());
    EXPECT_EQ(rect->sizeDelta(), c.track->offer.Size);
    EXPECT_EQ(rect->anchoredPosition(), c.track->offer.Position);
    EXPECT_EQ(Bars(), c.bars) << "the authored children and the last track's bars are gone";
    if (c.type == BattlePassType::Elite) {
      // A marker in place of "x150%": a second drawing of the same track would overwrite it.
      window->worthText->SetText("kept");
      BattlePassUIProvider::InitOfferUI(BattlePassType::Elite);
      EXPECT_EQ(window->worthText->text(), "kept") << "the same track is not drawn again";
    }
  }
  // Guards the price check in the loop: if both prices read the same, a window that kept the old
  // track's price would pass unnoticed.
  EXPECT_NE(PriceOf("Business_Pass_Elite"), PriceOf("Business_Pass_Premium"));
}

TEST_F(BattlePassOfferWindowTest, OfflineTheLockedCellStillOpensTheOfferAndThePurchaseOnlyWarns) {
  Open();
  // The warning holds back for a while after the start, so without this wait the offline tap would
  // show nothing.
  Advance(3.0);  // past the warning's own pause since the start
  SetOnline(false);
  Core::BattlePass::BattlePass_RewardRequestData request;
  request.level = 1;
  request.item = Ptr<Core::ConsumableItems::ConsumableItem>(&premium[0]);
  // Picks the premium cell of level 1 from the save. The premium pass has not been bought, so the
  // cell is locked and the request leads to the offer instead of a reward.
  for (const auto& cell : pass->GetLevelSaveData(1).itemsData)
    if (cell.passType == BattlePassType::Premium) request.itemData = cell;
  request.onRequestApproved = [](bool) {};
  BattlePassUIProvider::RequestReward(request);
  ASSERT_TRUE(Window() && Window()->isDisplayed) << "the pass service opens the offer without a connection";
  EXPECT_EQ(Window()->currentOfferType, BattlePassType::Premium);

  Tap(Window()->purchaseButton.get());
  // The tap stops before the store: no purchase request is made, the warning appears and the offer
  // stays open for another try.
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  EXPECT_TRUE(NoInternetWarningUIProvider::IsShown());
  EXPECT_TRUE(Window()->isDisplayed);

  // Online again: the purchase goes to the store and the bought pass closes the window.
  SetOnline(true);
  Tap(Window()->purchaseButton.get());
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase, "Business_Pass_Premium"), 1u);
  // Gives the purchase five steps to come back from the store and reach the pass service.
  Step(5);
  EXPECT_TRUE(pass->HasPurchasedOffer(BattlePassType::Premium));
  // Half a second covers the fade-out, and the step after it lets the destruction take effect.
  Advance(0.5);
  Step();
  EXPECT_FALSE(Window()) << "closed and destroyed at the end of its fade";
}

TEST_F(BattlePassOfferWindowTest, InterstitialsStayAwayWhileOpenAndComeBackAsTheFadeOutStarts) {
  Open();
  BattlePassUIProvider::InitOfferUI(BattlePassType::Elite);
  BattlePassUIProvider::ShowOfferUI(BattlePassType::Elite);
  // A copy of the handle taken while the window is open, so the test can still ask about this very
  // window after the closing. It reads false once the window is destroyed.
  auto window = provider->spawnedBattlePassOfferUI;
  EXPECT_TRUE(AdsProvider::IsInterstitialForceDisabled);
  Advance(1.0);
  EXPECT_TRUE(AdsProvider::IsInterstitialForceDisabled) << "for as long as it is open";

  // The tap lifts the block at once, while the window stays displayed until its fade ends. The two
  // states are checked apart because they change at different moments.
  Tap(window->closeButton.get());
  EXPECT_FALSE(AdsProvider::IsInterstitialForceDisabled) << "allowed from the start of the fade-out";
  EXPECT_TRUE(window->isDisplayed) << "still fading out";
  // A request that arrives during the fade must neither revive the window nor leave the block on
  // for good.
  BattlePassUIProvider::ShowOfferUI(BattlePassType::Elite);  // the window ignores it and fades on
  Advance(0.5);
  Step();
  EXPECT_FALSE(window);
  EXPECT_FALSE(AdsProvider::IsInterstitialForceDisabled) << "the provider's own block ends with the fade";
}

TEST_F(BattlePassOfferWindowTest, TheTotalGemsLabelReadsTheSeasonsGemsAndPlusZeroWithoutAny) {
  // Set before Open(): the elite rewards now pay another currency, so Elite has no gems to sum and
  // reads "+0". The premium rewards stay as the fixture has them and add up to 150.
  for (auto& item : elite) item.currency = {CurrencyType::BlueMoney, 30};
  Open();
  const struct {
    BattlePassType type;
    const char* text;
  } cases[] = {{BattlePassType::Premium, "+150"}, {BattlePassType::Elite, "+0"}};
  for (const auto& c : cases) {
    auto go = Engine::UI::CreateUIObject("Gems");
    // Inactive until the pass type is set and the text child exists, because the label writes its
    // text on activation.
    go->SetActive(false);
    auto label = go->AddComponent<Core::UI::BattlePass::BattlePass_TotalGemsReward>();
    label->passType = c.type;
    // The text is never assigned to the label, which has to find it among its children.
    auto text = Engine::UI::CreateUIObject("Text", go->transform())->AddComponent<Engine::UI::Text>();
    // Activation alone must fill in the total; no provider call or refresh follows.
    go->SetActive(true);
    EXPECT_EQ(text->text(), c.text) << static_cast<int>(c.type);
  }
}

}  // namespace BattlePassTesting

namespace BattlePassTesting {

TEST_F(BattlePassOfferWindowTest, AProductTheStoreDoesNotKnowLogsAndKeepsThePriceText) {
  // The window data points at the offer, so swapping the product here, before Open(), is enough
  // for the window to ask for the unknown one.
  elite_.offer.productData = Ptr<Core::IAP::IAPProductData>(&stray_);
  stray_.id = "Business_Pass_Unknown";
  Open();
  BattlePassUIProvider::InitOfferUI(BattlePassType::Elite);
  // With no product there is no price to format, so the prefab's own text must survive the
  // drawing.
  EXPECT_EQ(Window()->priceText->text(), "template");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Something went wrong.. No product with id: Business_Pass_Unknown"));
  EXPECT_EQ(Window()->headerText->text(), "Elite Pass") << "the rest is drawn";
}

}  // namespace BattlePassTesting
