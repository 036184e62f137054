/*
 * Puts the idle-income, income, money and speed boost popups through the same checks of paying
 * with gems, buying a missing amount and closing. A table of factories hides their differing Init
 * signatures, so one loop can build each popup, press its buttons and read the answer from a
 * shared list. The gem shop fixture supplies the currency store and the purchasable packs. Two
 * further tests cover what is particular to the money amounts and to the rides the speed boost can
 * use up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/ui/Factory.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "test_support/GemOfferWindow.h"
#include "test_support/WorldFixture.h"
#include "GemShopFixture.h"

namespace {

namespace Svc = Infrastructure::Services;
using Engine::GameObject;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;

// One of the four boost popups, made bare (content, video, gem and close buttons) and set up with
// its own Init; `gems` and `close` are its buttons.
struct Popup {
  Ptr<GameObject> root;
  // Plain pointers to components on objects under `root`; they are of use only as long as that
  // object exists.
  Engine::UI::Button* gems = nullptr;
  Engine::UI::Button* close = nullptr;
};

// Works for any popup type with `content`, `applyButton`, `gemApplyButton` and `closeButton`. It
// returns before ManualAwake and Init, so a caller can add further parts first, and it fills
// `made` for callers that only need the buttons.
template <class T>
Ptr<T> MakePopup(Popup& made) {
  auto go = Engine::UI::CreateUIObject("Popup");
  auto popup = go->AddComponent<T>();
  popup->content = Engine::UI::CreateUIObject("Content", go->transform());
  auto button = [&](const char* name) {
    // The `template` keyword is required because the popup's type depends on T, and the compiler
    // would otherwise read the angle bracket as a comparison.
    return Engine::UI::CreateUIObject(name, popup->content->transform())->template AddComponent<Engine::UI::Button>();
  };
  popup->applyButton = button("Video");
  popup->applyButton->transform()->SetLocalPosition({180.0f, -250.0f, 0.0f});
  popup->gemApplyButton = button("Gems");
  popup->closeButton = button("Close");
  made = {go, popup->gemApplyButton.get(), popup->closeButton.get()};
  return popup;
}

// Turns the shop on for every test so that paying with gems is available, and gathers the popups'
// answers in one list that tests clear between rounds.
class RvBoostPopupsTest : public UITest::GemShopFixture {
 protected:
  void SetUp() override {
    GemShopFixture::SetUp();
    Core::Shop::ShopController::IsShopEnabled = true;
  }
  void TearDown() override {
    Advance(1.0);  // a gem offer still fading out reaches its provider
    GemShopFixture::TearDown();
  }
  uint64_t Gems() const { return currency.GetValue(CurrencyType::Gem); }

  // Each member, made and initialised, answering into `answers`.
  struct Member {
    const char* name;
    // Builds a new popup on each call. Its callback holds the fixture by reference, so it must not
    // run after the test has ended.
    std::function<Popup(RvBoostPopupsTest&)> make;
  };
  // The order of this list matters: the closing test matches its expected answers to the members
  // by index.
  static std::vector<Member> Members() {
    return {
        {"idle income",
         [](RvBoostPopupsTest& t) {
           Popup p;
           auto popup = MakePopup<Core::UI::RvIdleIncomeUI>(p);
           popup->ManualAwake();
           popup->Init(1000, 0, [&t](bool r) { t.answers.push_back(r); });
           popup->Show();
           return p;
         }},
        {"income boost",
         [](RvBoostPopupsTest& t) {
           Popup p;
           auto popup = MakePopup<Core::UI::RvIncomeBoostUI>(p);
           popup->ManualAwake();
           popup->Init([&t](bool r) { t.answers.push_back(r); });
           popup->Show();
           return p;
         }},
        {"money boost",
         [](RvBoostPopupsTest& t) {
           Popup p;
           auto popup = MakePopup<Core::UI::RvMoneyBoostUI>(p);
           popup->ManualAwake();
           popup->Init(1000, 0, [&t](bool r) { t.answers.push_back(r); });
           popup->Show();
           return p;
         }},
        {"speed boost",
         [](RvBoostPopupsTest& t) {
           Popup p;
           auto popup = MakePopup<Core::UI::RvSpeedBoostUI>(p);
           popup->ManualAwake();
           popup->Init(1.5f, 120.0f, [&t](bool r) { t.answers.push_back(r); });
           popup->Show();
           return p;
         }},
    };
  }

  std::vector<bool> answers;
};

TEST_F(RvBoostPopupsTest, FifteenGemsPayAtOnceAndAShortBalancePaysOnlyOnceABoughtPackCoversThePrice) {
  // Packs of 5 and 20 gems, one below and one above the price of 15.
  MakeShop({5, 20});
  for (const auto& member : Members()) {
    SCOPED_TRACE(member.name);
    answers.clear();
    // The balance equals the price, so payment goes through without an offer and leaves 0.
    currency.SetValue(CurrencyType::Gem, 15);
    auto popup = member.make(*this);
    popup.gems->Press();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Gems(), 0u);
    EXPECT_FALSE(shop->spawnedGemOfferUI && shop->spawnedGemOfferUI->IsDisplayed()) << "no gem offer for exactly 15";

    // 14 gems: the gem offer for the full price; a pack of 20 pays it.
    answers.clear();
    // Only one gem is missing, yet the offer is picked for the whole price of 15: the pack of 5 is
    // passed over, although 14 + 5 would do, and the pack of 20 is offered.
    currency.SetValue(CurrencyType::Gem, 14);
    popup = member.make(*this);
    popup.gems->Press();
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(shop->spawnedGemOfferUI && shop->spawnedGemOfferUI->IsDisplayed());
    EXPECT_EQ(shop->spawnedGemOfferUI->CurrentProduct()->id, "gems_20");
    BuyPack(20);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // 14 + 20 - 15 = 19: the purchase completes the waiting payment without a second press.
    EXPECT_EQ(Gems(), 19u);
    // Lets the fade finish before the next member checks that no offer is displayed.
    Advance(1.0);  // the gem offer fades out
  }
}

TEST_F(RvBoostPopupsTest, APackTooSmallForThePriceTakesAndGrantsNothing) {
  // Both packs are smaller than the price, so whether a purchase suffices depends on the balance:
  // 3 + 10 = 13 is still short of 15, and the bought gems stay with the player.
  MakeShop({5, 10});
  for (const auto& member : Members()) {
    SCOPED_TRACE(member.name);
    answers.clear();
    currency.SetValue(CurrencyType::Gem, 3);
    auto popup = member.make(*this);
    popup.gems->Press();
    ASSERT_TRUE(shop->spawnedGemOfferUI);
    BuyPack(10);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Gems(), 13u) << "nothing taken";
    Advance(1.0);
  }
}

TEST_F(RvBoostPopupsTest, ClosingReportsFalseExceptOnTheSpeedBoost) {
  // One row per entry of Members(), in the same order; the empty last row is the speed boost,
  // which closes without answering.
  const std::vector<std::vector<bool>> expected{{false}, {false}, {false}, {}};
  const auto members = Members();
  for (size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(members[i].name);
    answers.clear();
    auto popup = members[i].make(*this);
    popup.close->Press();
    EXPECT_EQ(answers, expected[i]);
  }
}

TEST_F(RvBoostPopupsTest, TheMoneyAmountsHideAZeroBonusAndShowAnotherInTheMoneyFormat) {
  Popup made;
  auto money = MakePopup<Core::UI::RvMoneyBoostUI>(made);
  money->moneyText = Engine::UI::CreateUIObject("Money", money->content->transform())->AddComponent<Engine::UI::Text>();
  money->bonusMoneyTextPanel = Engine::UI::CreateUIObject("Bonus", money->content->transform());
  money->bonusMoneyText = Engine::UI::CreateUIObject("Text", money->bonusMoneyTextPanel->transform())->AddComponent<Engine::UI::Text>();
  money->ManualAwake();
  // Init runs twice on one popup: a bonus of 0 hides the panel, and 1500 has to bring it back as
  // "+1.5k".
  money->Init(2500, 0, {});
  EXPECT_FALSE(money->bonusMoneyTextPanel->activeSelf());
  money->Init(2500, 1500, {});
  EXPECT_TRUE(money->bonusMoneyTextPanel->activeSelf());
  EXPECT_EQ(money->bonusMoneyText->text(), "+1.5k");
}

TEST_F(RvBoostPopupsTest, TheSpeedBoostOffersTheLongestOwnedRideAndTakesExactlyOne) {
  Core::ConsumableItems::ConsumableItemsDataStore inventory;
  Core::ConsumableItems::MonowheelConsumableItem shortRide, longRide;
  shortRide.uniqueID = "ride_300";
  shortRide.duration_seconds = 300.0f;
  longRide.uniqueID = "ride_600";
  longRide.duration_seconds = 600.0f;
  inventory.allConsumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&shortRide),
                                  Ptr<Core::ConsumableItems::ConsumableItem>(&longRide)};
  // Add is called without an instance and must reach this store, so registration comes before the
  // items are added and before the popup looks for a ride.
  Svc::Service::Register(&inventory);
  Core::ConsumableItems::ConsumableItemsDataStore::Add(&shortRide, 1, "test");
  Core::ConsumableItems::ConsumableItemsDataStore::Add(&longRide, 2, "test");

  Popup made;
  auto speed = MakePopup<Core::UI::RvSpeedBoostUI>(made);
  speed->itemApplyButton = Engine::UI::CreateUIObject("Item", speed->content->transform())->AddComponent<Engine::UI::Button>();
  speed->timerText = Engine::UI::CreateUIObject("Timer", speed->content->transform())->AddComponent<Engine::UI::Text>();
  speed->ManualAwake();
  speed->Init(1.5f, 120.0f, [this](bool r) { answers.push_back(r); });
  speed->Show();
  // Of the owned 300 s and 600 s rides the longer wins, and the timer shows its 10:00 instead of
  // the 120 s passed to Init.
  EXPECT_EQ(speed->monoWheel_ConsumableItem, &longRide);
  EXPECT_EQ(speed->timerText->text(), "10:00");
  EXPECT_TRUE(speed->itemApplyButton->gameObject()->activeSelf());
  EXPECT_FALSE(speed->applyButton->gameObject()->activeSelf()) << "the item button takes the video button's place";
  speed->itemApplyButton->Press();
  EXPECT_EQ(answers, std::vector<bool>{true});
  // Two long rides were added and one is spent, leaving 1; the short ride is untouched.
  EXPECT_EQ(inventory.Count(&longRide), 1u);
  EXPECT_EQ(inventory.Count(&shortRide), 1u);
}

}  // namespace
