/*
 * Opens the manager offer window without a spot or a manager and checks its animations, price,
 * purchase and warnings. Open passes a callback that stores each answer, so a test can see whether
 * an offer was accepted and as what type. The purchase service is registered only by StartStore,
 * which tests about prices and purchases call before Open. Connection and store answers are set by
 * hand, and Advance moves time to chosen moments of the entrance and the fade-out.
 */
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "engine/devices/InAppStore.h"
#include "engine/net/Http.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/RvBoosts/ManagerUI/Manager1Icon.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIAPGetButton.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace ManagerTesting {
namespace {

using Core::UI::Managers::Manager1Icon;
using Core::UI::Managers::ManagerFreeGetButton;
using Core::UI::Managers::ManagerIAPGetButton;
using Core::UI::Managers::ManagerOfferUI;
using Engine::Devices::InAppStore;
using Engine::Devices::StoreProductType;
using Engine::Vector3;

// Changes only what a reachability query returns. It does not raise the connected event, so a test
// that needs the window to react invokes that event itself.
void SetOnline(bool online) {
  Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : Engine::Net::NetworkReachability::NotReachable);
}

// Parsed from text so that a price such as 9.99 is an exact decimal and does not pass through a
// binary fraction.
Engine::Decimal Price(const char* text) {
  Engine::Decimal d;
  Engine::Decimal::TryParse(text, d);
  return d;
}

// The manager window opened straight through its provider, with a purchase service that sells
// the permanent manager and one other product, and a portrait that animates.
class ManagerOfferScreensTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    SetOnline(true);
    // The reset precedes the listing, so nothing set by an earlier test is mixed with the two
    // products below.
    InAppStore::Reset();
    InAppStore::SetListing({{"manager_forever", StoreProductType::NonConsumable, true, Price("9.99"), "USD"},
                            {"other", StoreProductType::Consumable, true, Price("1.99"), "USD"}});
    // The same id stands in the store listing and in the product data of the base fixture. The
    // three have to agree for the window's button to buy this product.
    forever.id = "manager_forever";
    forever.type = 1;
    other.id = "other";
    catalogue.productsData = {Ptr<Core::IAP::IAPProductData>(&forever), Ptr<Core::IAP::IAPProductData>(&other)};
    iap.allProductsData = Ptr<Core::IAP::IAPProducts>(&catalogue);
    Engine::Template::Register("T/Portrait", [](Engine::GameObject& root) {
      auto icon = root.AddComponent<Manager1Icon>();
      auto image = [&](const char* name) {
        return Engine::UI::CreateUIObject(name, root.transform())->AddComponent<Engine::UI::Image>();
      };
      icon->managerIcon = image("Manager");
      icon->managerOutline = image("Outline");
      icon->managerHandIcon = image("Hand");
      // Four notes, matching the count that the portrait test expects and indexes.
      for (int i = 0; i < 4; ++i) icon->moneyInHand.push_back(image("Note"));
    });
    data.managerIcon = Engine::Template::Find("T/Portrait");
  }
  void TearDown() override {
    // These services are reset through static calls, so what one test leaves in them would
    // otherwise reach the next.
    InAppStore::Reset();
    Core::IAP::IAPProvider::ResetForNewRun();
    Infrastructure::Services::InternetStatus::ResetForNewRun();
    ManagerTest::TearDown();
  }
  void StartStore() {
    locator->Register(&iap);
    Step(2);
  }
  // Init hands over the callback, the data and the kind of offer, and Show then opens the window
  // with them. Answers from repeated calls collect in the same list, which is not cleared here.
  void Open(bool isFree, ManagerConsumableItem* item = nullptr) {
    ManagerUIProvider::Init([this](ManagerType type, ManagerConsumableItem* used, bool free) {
      answers.push_back({type, used, free});
    }, &data, item, isFree);
    ManagerUIProvider::Show();
    ASSERT_TRUE(Window() && Window()->IsShown());
  }
  ManagerFreeGetButton& Free() const { return *Window()->freeGetButton; }
  // Casting to a reference throws if the object has another type, so a wrongly built window fails
  // at this point.
  ManagerIAPGetButton& Buy() const { return dynamic_cast<ManagerIAPGetButton&>(*Window()->iapGetButton); }
  Manager1Icon& Portrait() const { return dynamic_cast<Manager1Icon&>(*Window()->spawnedManagerIcon); }
  // Meant for parts on UI objects, whose transform is a RectTransform.
  static Engine::Vector2 At(const Engine::Component& part) {
    return dynamic_cast<const Engine::UI::RectTransform*>(part.transform())->anchoredPosition();
  }

  struct Answer {
    ManagerType type;
    ManagerConsumableItem* item;
    bool free;
  };
  Core::IAP::IAPProductData forever, other;
  Core::IAP::IAPProducts catalogue;
  Core::IAP::IAPProvider iap;
  std::vector<Answer> answers;
};

TEST_F(ManagerOfferScreensTest, TheEntranceRunsCardLineAndButtonsInTurnAndTheHideCollapsesThemAgain) {
  Open(true);
  auto& window = *Window();
  EXPECT_EQ(window.content->alpha(), 0.0f);
  EXPECT_FALSE(window.content->interactable());
  EXPECT_FALSE(window.content->blocksRaycasts()) << "the pointer is caught 0.1 s later";
  // Only the height is flattened, so the line, the card and the purchase button unfold vertically,
  // while the free button starts at 0 on every axis and grows as a whole.
  EXPECT_EQ(window.redLineBG->localScale(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(window.managerCartBG->localScale(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(window.infoText->text(), "");
  EXPECT_EQ(Free().transform()->localScale(), Vector3(0.0f));
  EXPECT_EQ(Buy().transform()->localScale(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(Portrait().managerIcon->transform()->localScale(), Vector3(0.0f)) << "the portrait waits for its turn";

  // The steps add up to 0.15, 0.35, 0.85 and 3.85 s after opening, each between two stages. At
  // 0.15 s the pointer is caught, since 0.1 s has passed, but the buttons do not answer before 0.3
  // s.
  Advance(0.15);
  EXPECT_TRUE(window.content->blocksRaycasts());
  EXPECT_FALSE(window.content->interactable());
  Advance(0.2);
  EXPECT_TRUE(window.content->interactable()) << "0.3 s in";
  Advance(0.5);
  EXPECT_EQ(window.infoText->text(), "Hire a manager!") << "typed over the middle time";
  EXPECT_FLOAT_EQ(window.redLineBG->localScale().y, 1.0f);
  EXPECT_FLOAT_EQ(window.content->alpha(), 1.0f);
  EXPECT_EQ(Free().transform()->localScale(), Vector3(0.0f)) << "the purchase button comes first";

  // The purchase button drops in, its magnet swings out, shakes and comes back; then the free one.
  Advance(3.0);
  EXPECT_EQ(Buy().transform()->localScale(), Vector3(1.0f));
  EXPECT_EQ(At(Buy()), Buy().myPosition->anchoredPosition());
  EXPECT_EQ(Buy().magnetRectTransform->anchoredPosition(), Engine::Vector2(40.0f, 10.0f)) << "the magnet rests again";
  EXPECT_TRUE(Buy().attractionMoneyParticle->isPlaying());
  EXPECT_EQ(Free().transform()->localScale(), Vector3(1.0f));
  EXPECT_EQ(At(Free()), Free().myPosition->anchoredPosition());
  EXPECT_EQ(Portrait().managerIcon->transform()->localScale(), Vector3(1.0f));

  // Hiding acts in two stages: the window stops counting as shown and stops answering at once,
  // while its object stays active until the 0.5 s fade is over.
  ManagerUIProvider::Hide();
  EXPECT_FALSE(window.IsShown());
  EXPECT_FALSE(window.content->interactable());
  EXPECT_TRUE(window.content->gameObject()->activeSelf()) << "it fades out over 0.5 s";
  Advance(0.6);
  EXPECT_FALSE(window.content->gameObject()->activeSelf());
  EXPECT_FALSE(window.content->blocksRaycasts());
  EXPECT_EQ(Free().transform()->localScale(), Vector3(0.0f));
  EXPECT_EQ(Buy().transform()->localScale(), Vector3(1.0f, 0.0f, 1.0f));
  // The purchase button goes back to 100 units above the centre position, from where the next
  // entrance drops it in again.
  EXPECT_EQ(At(Buy()), Buy().centerPosition->anchoredPosition() + Engine::Vector2(0.0f, 100.0f));
  EXPECT_FALSE(Buy().attractionMoneyParticle->isPlaying());
  EXPECT_EQ(Buy().shinyBG->effectFactor(), 0.0f);
}

TEST_F(ManagerOfferScreensTest, EveryShowReplaysThePortraitFromTheStartAndAShowDuringTheFadeOutStays) {
  Open(true);
  Advance(4.0);
  auto* first = Window()->spawnedManagerIcon.get();
  // Read after 4 s, when the entrance is over, as the reference for where the notes must have come
  // to rest.
  const auto rest = Portrait().RestPositions();
  ASSERT_EQ(rest.size(), 4u);
  for (size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(Portrait().moneyInHand[i]->transform()->localPosition(), rest[i]);
  EXPECT_FLOAT_EQ(Portrait().managerOutline->color().a, 1.0f);

  ManagerUIProvider::Hide();
  // Stops 0.2 s into the 0.5 s fade, so the next Open meets a hide that is still running.
  Advance(0.2);
  Open(true);
  Step();
  EXPECT_NE(Window()->spawnedManagerIcon.get(), first) << "a new portrait";
  EXPECT_EQ(Portrait().managerIcon->transform()->localScale(), Vector3(0.0f));
  for (size_t i = 0; i < 4; ++i) {
    auto& note = *Portrait().moneyInHand[i]->transform();
    EXPECT_EQ(note.localScale(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(note.localPosition().y, 10.0f) << "raised by the vertical offset";
    // The sideways spread grows with the index: at most 1, 3.5, 6 and 8.5 units for notes 0 to 3.
    EXPECT_LE(std::abs(note.localPosition().x), (0.1f + static_cast<float>(i) / 4.0f) * 10.0f);
  }
  EXPECT_NEAR(Portrait().managerOutline->color().a, 0.0f, 1e-3f);
  // The interrupted fade had 0.3 s left, so it would have ended and closed the window within this
  // second.
  Advance(1.0);
  EXPECT_TRUE(Window()->content->gameObject()->activeSelf()) << "the earlier fade-out no longer closes it";
  Advance(3.0);
  EXPECT_EQ(Portrait().managerIcon->transform()->localScale(), Vector3(1.0f));
}

TEST_F(ManagerOfferScreensTest, ThePriceWaitsForTheStoreAndTheConnection) {
  SetOnline(false);
  StartStore();
  Open(false);
  EXPECT_EQ(Window()->priceText->text(), "...") << "offline the authored price stays";
  SetOnline(true);
  // Being reachable again does not change the shown text by itself; the window fills in the price
  // when this event arrives.
  Infrastructure::Services::InternetStatus::OnConnected.Invoke();
  EXPECT_EQ(Window()->priceText->text(), Core::IAP::IAPProvider::GetFormattedPriceForProduct(forever));
  EXPECT_NE(Window()->priceText->text(), "...");
}

TEST_F(ManagerOfferScreensTest, OnlyThisManagersPurchaseHiresForGoodAndAFailureOnlyStopsListening) {
  StartStore();
  Open(false);
  // Lets the entrance finish, as the buttons do not answer before it has made the window
  // interactable.
  Advance(4.0);
  // A failure of this product leaves the window open and a later purchase event unheard.
  InAppStore::SetPurchaseAnswer("manager_forever",
                                Engine::Devices::StoreAnswer::Fail(Engine::Devices::StorePurchaseFailure::UserCancelled));
  Buy().getButton->Press();
  Advance(0.5);
  EXPECT_TRUE(Window()->IsShown());
  // Raised by hand for the right product, yet unanswered, because the failure ended the listening.
  // The next press of the button starts it again.
  iap.OnProductPurchased.Invoke(forever);
  EXPECT_TRUE(answers.empty());

  // The store now answers after 1 s. That leaves time for a second tap and another product's
  // purchase in between, and the 1.5 s below carries past the answer.
  InAppStore::SetPurchaseAnswer("manager_forever", Engine::Devices::StoreAnswer::After(1.0));
  Buy().getButton->Press();
  Buy().getButton->Press();  // a second tap while the store works
  // Another product must neither be taken for the manager nor end the listening, since the real
  // purchase is still to come.
  iap.OnProductPurchased.Invoke(other);
  EXPECT_TRUE(answers.empty()) << "another product's purchase hires no one";
  EXPECT_TRUE(Window()->IsShown());
  Advance(1.5);
  ASSERT_EQ(answers.size(), 1u) << "the purchase is answered once";
  EXPECT_EQ(answers[0].type, ManagerType::Permanently);
  EXPECT_FALSE(Window()->IsShown());
}

TEST_F(ManagerOfferScreensTest, TheButtonsWarnWhenTheyCannotServe) {
  StartStore();
  Open(false);
  Advance(4.0);
  // No video to show: the warning at the get button, the window stays.
  Free().getButton->Press();
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Window()->IsShown());
  // Offline the purchase asks nothing of the store.
  SetOnline(false);
  Buy().getButton->Press();
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  SetOnline(true);
  // The connection is restored first, so the missing data is the only thing left that can stop
  // this purchase.
  Window()->managerData = {};
  Buy().getButton->Press();
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u) << "no manager data: logged, nothing bought";
}

}  // namespace
}  // namespace ManagerTesting
