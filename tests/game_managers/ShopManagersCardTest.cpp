#include "ManagerFixture.h"
#include "engine/devices/InAppStore.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Core/Shop/Cards/ManagerSaveData.h"
#include "game/Core/Shop/Cards/ManagersBoughtUI.h"
#include "game/Core/Shop/Cards/ManagersShopOffer.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace ManagerTesting {

using Core::Shop::ManagerShopOfferPart;
using Core::Shop::ManagersShopOffer;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreProductType;

namespace {

Engine::Decimal Price(const char* text) {
  Engine::Decimal d;
  Engine::Decimal::TryParse(text, d);
  return d;
}

// The shop's managers card in review mode on the simulated store, with two rows: this location's
// spot (T_Manager) and another business's (O_Manager), each sold as its own non-consumable.
class ShopManagersCardTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    InAppStore::Reset();
    InAppStore::SetListing({{"manager_here", StoreProductType::NonConsumable, true, Price("9.99"), "USD"},
                            {"manager_there", StoreProductType::NonConsumable, true, Price("14.99"), "USD"}});
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    here.id = "manager_here";
    here.type = 1;
    here.key = Core::IAP::ProductKey::Manager_HotDog_Truck;
    there.id = "manager_there";
    there.type = 1;
    there.key = Core::IAP::ProductKey::Manager_Coffee_House;
    catalogue.productsData = {Ptr<Core::IAP::IAPProductData>(&here), Ptr<Core::IAP::IAPProductData>(&there)};
    store.allProductsData = Ptr<Core::IAP::IAPProducts>(&catalogue);
  }
  void TearDown() override {
    if (card) Engine::Object::DestroyImmediate(card->gameObject());
    Orvanta::remoteConfig().IAPData.reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    InAppStore::Reset();
    ManagerTest::TearDown();
  }
  void StartStore(bool review = true) {
    Orvanta::remoteConfig().IAPData = review ? R"({"reviewModeEnabled":true})" : R"({"reviewModeEnabled":false})";
    locator->Register(&store);
    Step(2);
  }
  // The card as the shop window holds it, enabled when the window opens.
  void OpenCard() {
    auto go = Engine::GameObject::Create("ManagersCard");
    go->SetActive(false);
    card = go->AddComponent<ManagersShopOffer>();
    card->partParrent = Engine::UI::CreateUIObject("Rows", go->transform())->transform();
    card->partTemplate = Engine::UI::UITemplate("ManagerRow", [](Engine::GameObject& root) {
      auto row = root.AddComponent<ManagerShopOfferPart>();
      row->buyButton = root.AddComponent<Engine::UI::Button>();
      row->costText = Engine::UI::CreateUIObject("Cost", root.transform())->AddComponent<Engine::UI::Text>();
      row->boughtObject = Engine::UI::CreateUIObject("Bought", root.transform());
      row->boughtObject->SetActive(false);
    });
    auto panel = Engine::UI::CreateUIObject("BoughtPanel", go->transform());
    card->onBoughtUI = panel->AddComponent<Core::Shop::ManagersBoughtUI>();
    auto content = Engine::UI::CreateUIObject("Content", panel->transform());
    card->onBoughtUI->content = content->AddComponent<Engine::UI::CanvasGroup>();
    card->onBoughtUI->headerText = Engine::UI::CreateUIObject("Header", content->transform())->AddComponent<Engine::UI::Text>();
    content->SetActive(false);
    card->managerPartData = {{kSpot, Ptr<Core::IAP::IAPProductData>(&here), "Hot dog truck", nullptr},
                             {"O_Manager", Ptr<Core::IAP::IAPProductData>(&there), "Coffee house", nullptr}};
    go->SetActive(true);
  }
  ManagerShopOfferPart* Row(int i) const {
    auto* rows = card->partParrent.get();
    return i < rows->childCount() ? rows->GetChild(i)->gameObject()->GetComponent<ManagerShopOfferPart>().get() : nullptr;
  }

  Core::IAP::IAPProductData here, there;
  Core::IAP::IAPProducts catalogue;
  Core::IAP::IAPProvider store;
  Ptr<ManagersShopOffer> card;
};

}  // namespace

TEST_F(ShopManagersCardTest, OutsideReviewModeTheCardHidesItself) {
  StartStore(false);
  OpenCard();
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_EQ(card->partParrent->childCount(), 0);
}

TEST_F(ShopManagersCardTest, ARowCountsAsBoughtWhenItsRecordIsPurchasedWithNoWorkTimeLeft) {
  const struct {
    const char* record;
    bool bought;
  } cases[] = {{nullptr, false},
               {R"({"isPurchased":true,"endTime":0})", true},
               {R"({"isPurchased":true,"workTimeRemain":30})", false},
               {R"({"isPurchased":true,"endTime":639100000000000000})", false},  // a temporary hire
               {R"({"isPurchased":false,"workTimeRemain":-1})", false}};
  StartStore();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record ? c.record : "no record");
    if (c.record)
      Engine::PlayerPrefs::SetString("O_Manager", c.record);
    else
      Engine::PlayerPrefs::DeleteKey("O_Manager");
    if (card) Engine::Object::DestroyImmediate(card->gameObject());
    OpenCard();
    ASSERT_NE(Row(1), nullptr);
    EXPECT_EQ(Row(1)->IsBought(), c.bought);
    EXPECT_EQ(Row(1)->boughtObject->activeSelf(), c.bought);
    EXPECT_EQ(Row(1)->costText->text(), Core::IAP::IAPProvider::GetFormattedPriceForProduct(there));
  }
}

TEST_F(ShopManagersCardTest, BuyingThisLocationsManagerActivatesItForGoodAtOnce) {
  SpawnIdle();
  StartStore();
  OpenCard();
  Row(0)->buyButton->Press();
  Step(3);
  EXPECT_TRUE(Row(0)->IsBought());
  EXPECT_TRUE(spot->IsPurchased());
  EXPECT_EQ(TheManager().ManagerType(), ManagerSpawner::ManagerType::Permanently);
  EXPECT_FALSE(card->onBoughtUI->IsShown()) << "the manager is there to see";
}

TEST_F(ShopManagersCardTest, BuyingAnotherBusinesssManagerMarksItsRecordAndKeepsTheSpotsOtherMembers) {
  // That business's spot showed its free hire and counted its analytics.
  Engine::PlayerPrefs::SetString(
      "O_Manager",
      R"({"showedAnalyticsNumID":4,"hidedAnalyticsNumID":3,"purchasedAnalyticsNumID":2,"rvActivateAnalyticsNumID":5,"isShowedFirstFree":true,"isPurchased":false,"endTime":0})");
  StartStore();
  OpenCard();
  Row(1)->buyButton->Press();
  Step(3);
  EXPECT_TRUE(Row(1)->IsBought());
  EXPECT_TRUE(card->onBoughtUI->IsShown());
  EXPECT_EQ(card->onBoughtUI->headerText->text(), "Coffee house");
  Engine::Json::Value saved;
  std::string why;
  ASSERT_TRUE(Engine::Json::TryParse(Engine::PlayerPrefs::GetString("O_Manager"), saved, why));
  EXPECT_EQ(saved["isPurchased"], true);
  EXPECT_EQ(saved["isShowedFirstFree"], true);
  EXPECT_EQ(saved["workTimeRemain"], -1.0);
  EXPECT_EQ(saved["endTime"], 0);
  EXPECT_EQ(saved["showedAnalyticsNumID"], 4);
  EXPECT_EQ(saved["hidedAnalyticsNumID"], 3);
  EXPECT_EQ(saved["purchasedAnalyticsNumID"], 2);
  EXPECT_EQ(saved["rvActivateAnalyticsNumID"], 5);
  EXPECT_TRUE(Core::Shop::ManagersShopOffer::IsBought(card->managerPartData[1]));
}

// The spot's record of a temporary hire keeps its end time; bought from the card, the hire is for
// good: the end time goes, so the spot reads a permanent manager when its location loads.
TEST_F(ShopManagersCardTest, BuyingAManagerOnATemporaryHireMakesTheHireOneForGood) {
  Engine::PlayerPrefs::SetString("O_Manager", R"({"isShowedFirstFree":true,"isPurchased":true,"endTime":639100000000000000})");
  StartStore();
  OpenCard();
  ASSERT_FALSE(Row(1)->IsBought());
  Row(1)->buyButton->Press();
  Step(3);
  EXPECT_TRUE(Row(1)->IsBought());
  Engine::Json::Value saved;
  std::string why;
  ASSERT_TRUE(Engine::Json::TryParse(Engine::PlayerPrefs::GetString("O_Manager"), saved, why));
  EXPECT_EQ(saved["isPurchased"], true);
  EXPECT_EQ(saved["endTime"], 0);
  EXPECT_TRUE(Core::Shop::ManagersShopOffer::IsBought(card->managerPartData[1]));
}

}  // namespace ManagerTesting
