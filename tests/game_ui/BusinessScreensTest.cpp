/*
 * Drives the business windows and the spend-area panel through their providers, and checks what
 * the player sees, which events go out and what happens to the gems. BusinessScreensTest builds
 * the window templates in code, wakes the providers and then the chain, and records events and
 * callbacks in vectors that the tests compare. SpendAreaPanelTest registers its services on a
 * locator, adds a shop with two gem packs and counts completed areas. In both, a provider is
 * initialised first, then shown, and only then is its spawned window read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessItemBar.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUI.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/GemOfferWindow.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::UI::BusinessCompleteUI;
using Core::UI::BusinessNameUI;
using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::BusinessNameUIProvider;
using Core::UI::Providers::BusinessUnlockUIProvider;
using Core::UI::Providers::CompleteSpendAreaUIProvider;
using Engine::GameObject;
using Infrastructure::Currencies::CurrencyType;

// The three business windows as content lays them out, in the popup chain over a UI root, with
// the analytics events the naming window sends.
class BusinessScreensTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    OrvantaSpace::OrvantaManager::initialized = true;
    // A fixed seed gives the same random names on every run, so a failure can be repeated.
    Engine::Random::InitState(59);
    names.businessNameUIPrefab = Engine::UI::UITemplate("BusinessNameUI", [](GameObject& root) {
      auto window = root.AddComponent<BusinessNameUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      auto field = Engine::UI::CreateUIObject("Field", window->content->transform());
      window->inputField = field->AddComponent<Engine::UI::InputField>();
      window->inputField->textComponent = Engine::UI::CreateUIObject("Text", field->transform())->AddComponent<Engine::UI::Text>();
      window->randomButton = Engine::UI::CreateUIObject("Random", window->content->transform())->AddComponent<Engine::UI::Button>();
      window->applyButton = Engine::UI::CreateUIObject("Apply", window->content->transform())->AddComponent<Engine::UI::Button>();
    });
    unlock.businessUnlockUIPrefab = Engine::UI::UITemplate("BusinessUnlockUI", [](GameObject& root) {
      auto banner = root.AddComponent<Core::UI::BusinessUnlockUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      banner->content = content->AddComponent<Engine::UI::CanvasGroup>();
      banner->businessName = Engine::UI::CreateUIObject("Name", content->transform())->AddComponent<Engine::UI::Text>();
      banner->businessIcon = Engine::UI::CreateUIObject("Icon", content->transform())->AddComponent<Engine::UI::Image>();
      // The timing test for the banner counts on these values: 2 s on display, then 0.4 s of
      // shrinking towards half size.
      banner->displayTime = 2.0f;
      banner->hideScale = Engine::Vector3(0.5f);
      banner->hideTime = 0.4f;
      content->SetActive(false);
    });
    complete.mainUIPrefab = Engine::UI::UITemplate("BusinessCompleteUI", [](GameObject& root) {
      auto window = root.AddComponent<BusinessCompleteUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->completedBusinessNameText = Engine::UI::CreateUIObject("Title", content->transform())->AddComponent<Engine::UI::Text>();
      window->consumableItemsLayout =
          Engine::UI::CreateUIObject("Rewards", content->transform())->AddComponent<Engine::UI::HorizontalLayoutGroup>();
      window->businessItemsLayout =
          Engine::UI::CreateUIObject("Unlocked", content->transform())->AddComponent<Engine::UI::VerticalLayoutGroup>();
      // A leftover child of the authored layout goes at the first redraw.
      Engine::UI::CreateUIObject("Placeholder", window->businessItemsLayout->transform());
      window->applyButton = Engine::UI::CreateUIObject("Apply", content->transform())->AddComponent<Engine::UI::Button>();
      window->businessItemBarPrefab = Engine::UI::UITemplate("Bar", [](GameObject& bar) {
        auto view = bar.AddComponent<Core::UI::BusinessItemBar>();
        view->nameText = Engine::UI::CreateUIObject("Name", bar.transform())->AddComponent<Engine::UI::Text>();
        view->icon = Engine::UI::CreateUIObject("Icon", bar.transform())->AddComponent<Engine::UI::Image>();
      });
      window->consumableItemBarPrefab = Engine::UI::UITemplate("Card", [](GameObject& card) {
        auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
        view->iconParent = Engine::UI::CreateUIObject("Icon", card.transform())->transform();
        view->descriptionText = Engine::UI::CreateUIObject("Amount", card.transform())->AddComponent<Engine::UI::Text>();
      });
      content->SetActive(false);
    });
    // The providers are woken first, through their common interface, and the chain that lists them
    // afterwards.
    for (Infrastructure::IManualAwakeOwner* p : std::vector<Infrastructure::IManualAwakeOwner*>{&names, &unlock, &complete})
      p->ManualAwake();
    chain.allUIChainProviders_Editor = {&names, &unlock, &complete};
    chain.ManualAwake();
    // Filters by event name, so that other analytics events do not disturb the exact comparisons;
    // of a matching event only the context is kept.
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      if (name == BusinessNameUI::kRandomNameEvent) randomNamesSent.push_back(context);
    });
    inputs = BusinessNameUIProvider::OnBusinessNameInput.Add([this] { ++inputsHeard; });
    hides = BusinessNameUIProvider::OnBusinessNameHide.Add([this](const std::string& name) { applied.push_back(name); });
  }
  // The three handlers capture this, while the events they listen to are static and outlive the
  // fixture. Left subscribed, they would be called on a destroyed object by the next test that
  // raises one of these events.
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sent);
    BusinessNameUIProvider::OnBusinessNameInput.Remove(inputs);
    BusinessNameUIProvider::OnBusinessNameHide.Remove(hides);
    UIFixture::TearDown();
  }
  // Init supplies the names and the business id, so it has to precede Show. The returned reference
  // holds only until the apply button is pressed, since that destroys the window.
  BusinessNameUI& OpenNaming(const std::vector<std::string>& offered) {
    BusinessNameUIProvider::Init(offered, "H1_sign");
    BusinessNameUIProvider::Show();
    return *names.spawnedBusinessNameUI;
  }

  // The providers are declared before the chain, which is given their addresses: members are
  // destroyed in reverse order, so the chain goes first.
  BusinessNameUIProvider names;
  BusinessUnlockUIProvider unlock;
  BusinessCompleteUIProvider complete;
  Core::UI::Providers::UIChainProvider chain;
  std::vector<std::string> randomNamesSent, applied;
  int inputsHeard = 0;
  Engine::SubscriptionId sent = 0, inputs = 0, hides = 0;
};

// The first name is already offered when the window opens, so two presses complete a cycle of
// three. The order is random, hence the comparison as sets: a repeated name would leave only two
// elements in the offered set and fail.
TEST_F(BusinessScreensTest, RandomNamesAreOfferedOncePerCycleOfThree) {
  const std::vector<std::string> pool{"Dogs & Co", "Bun Voyage", "Frank's"};
  BusinessNameUI& window = OpenNaming(pool);
  std::vector<std::string> offered{window.Name()};
  EXPECT_TRUE(window.isRandomNameApplied);
  for (int press = 0; press < 2; ++press) {
    window.randomButton->Press();
    offered.push_back(window.Name());
  }
  EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()), std::set<std::string>(pool.begin(), pool.end()))
      << "each name once in the cycle";
  EXPECT_TRUE(window.currentRandomNames.empty());
  EXPECT_EQ(inputsHeard, 2) << "each press counts as working the window";

  // With the list used up, this press has to refill it. Any of the three names is accepted;
  // drawing one leaves 3 - 1 = 2 in currentRandomNames, and tempRandomNames starts again with just
  // that one.
  window.randomButton->Press();
  EXPECT_NE(std::find(pool.begin(), pool.end(), window.Name()), pool.end());
  EXPECT_EQ(window.tempRandomNames, std::vector<std::string>{window.Name()}) << "a new cycle with all three available";
  EXPECT_EQ(window.currentRandomNames.size(), 2u);
}

// Each case works a freshly opened window in its own way and then applies. The event goes out
// while the text is still as the opening or the random button filled it in; setting or typing text
// through the field stops it. The applied name is reported in every case.
TEST_F(BusinessScreensTest, OnlyAnUnchangedRandomNameSendsTheRandomNameEvent) {
  struct Case {
    const char* name;
    std::function<void(BusinessNameUI&)> work;
    bool sent;
  };
  const Case cases[] = {
      {"kept as offered", [](BusinessNameUI&) {}, true},
      {"another random one", [](BusinessNameUI& w) { w.randomButton->Press(); }, true},
      {"typed over", [](BusinessNameUI& w) { w.inputField->SetText("Hot Stuff"); }, false},
      {"edited", [](BusinessNameUI& w) {
         // Goes through the active field as typing does, whereas the case before it replaces the
         // whole text in one call. A single character is enough to count as a change.
         w.inputField->ActivateInputField();
         w.inputField->ProcessText("!");
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the records of the previous case have to go, or the exact
    // comparisons below would fail from the second case on.
    randomNamesSent.clear();
    applied.clear();
    BusinessNameUI& window = OpenNaming({"Dogs & Co", "Bun Voyage"});
    c.work(window);
    // Read before the press, because the window is gone afterwards, and taken from the window
    // because the case cannot know which random name was drawn.
    const std::string name = window.Name();
    window.applyButton->Press();
    EXPECT_FALSE(names.spawnedBusinessNameUI) << "the apply hides and destroys the window";
    EXPECT_EQ(applied, std::vector<std::string>{name});
    // For the cases that send nothing the expected list is empty, so a stray event fails the test
    // just as a missing or doubled one does.
    EXPECT_EQ(randomNamesSent, c.sent ? std::vector<std::string>{"H1_sign"} : std::vector<std::string>{})
        << "the bare business id";
  }
}

// Selecting alone already counts as working the window: it empties the field, blocks the apply
// button, drops the random-name mark and is heard as one input. Typing a name afterwards makes the
// button available again.
TEST_F(BusinessScreensTest, SelectingTheFieldClearsItAndTheApplyButtonWaitsForAName) {
  BusinessNameUI& window = OpenNaming({"Dogs & Co"});
  EXPECT_EQ(window.Name(), "Dogs & Co") << "a list of one offers its name";
  EXPECT_TRUE(window.applyButton->interactable());
  Engine::UI::BaseEventData selected;
  window.inputField->OnSelect(selected);
  EXPECT_EQ(window.Name(), "");
  EXPECT_FALSE(window.applyButton->interactable());
  EXPECT_FALSE(window.isRandomNameApplied);
  EXPECT_EQ(inputsHeard, 1);
  window.inputField->ActivateInputField();
  window.inputField->ProcessText("Mine");
  EXPECT_TRUE(window.applyButton->interactable());
}

// An empty list must leave the window usable. Neither opening it nor pressing the random button
// fills anything in, and the apply press has no effect while the button is not interactable. Once
// a name is set, the same press goes through, without a random name event.
TEST_F(BusinessScreensTest, WithoutRandomNamesNothingIsFilledInAndApplyWaitsForATypedName) {
  BusinessNameUI& window = OpenNaming({});
  EXPECT_EQ(window.Name(), "");
  EXPECT_FALSE(window.applyButton->interactable());
  window.randomButton->Press();
  EXPECT_EQ(window.Name(), "") << "still nothing to offer";
  window.applyButton->Press();
  EXPECT_TRUE(applied.empty()) << "not pressable";
  window.inputField->SetText("Typed");
  window.applyButton->Press();
  EXPECT_EQ(applied, std::vector<std::string>{"Typed"});
  EXPECT_TRUE(randomNamesSent.empty());
}

TEST_F(BusinessScreensTest, TheUnlockBannerShowsTheBusinessForItsRealTimeAndShrinksAway) {
  Core::Businesses::BusinessData coffee;
  coffee.businessTitle = "Coffee House";
  coffee.businessIcon = "coffee_icon";
  BusinessUnlockUIProvider::Init(&coffee);
  BusinessUnlockUIProvider::Show();
  // A copy of the provider's handle and not a reference to the window, so that it can still be
  // tested after the window is destroyed.
  auto banner = unlock.spawnedBusinessUnlockUI;
  ASSERT_TRUE(banner && banner->IsShown());
  EXPECT_EQ(banner->businessName->text(), "Coffee House");
  ASSERT_TRUE(banner->businessIcon->sprite());
  EXPECT_EQ(banner->businessIcon->sprite()->name, "coffee_icon");
  // At a time scale of zero only real time can use up the two display seconds. The checks at 1.9 s
  // and 2.1 s lie on either side of that limit, so a banner that counted scaled time would fail
  // the second one.
  Engine::Time::SetTimeScale(0.0f);
  Advance(1.9);
  // The log line about the sound that was not found serves as the sign that the hide has begun:
  // absent before the display time is over, present just after it.
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Sound Item_Pickup_1 not found"));
  Advance(0.2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Sound Item_Pickup_1 not found")) << "its hide starts after two real seconds";
  Engine::Time::SetTimeScale(1.0f);
  // The shrink lasts 0.4 s, so it is still under way after this step, and the further 0.3 s carry
  // it past its end.
  Advance(0.2);
  EXPECT_TRUE(banner);
  EXPECT_NE(banner->content->transform()->localScale().x, 1.0f) << "on its way to the hide scale";
  Advance(0.3);
  Step();
  EXPECT_FALSE(banner) << "gone after the shrink";
  EXPECT_TRUE(chain.uiChain.empty());
}

TEST_F(BusinessScreensTest, TheCompletionWindowDrawsOneCardPerRewardAndOneBarPerUnlockedBusiness) {
  // These live on the stack and the cases take their addresses, so they are declared outside the
  // loop and outlive every window that is shown from them.
  Core::Businesses::BusinessData truck, coffee, gas;
  truck.businessTitle = "Hot Dog Truck";
  coffee.businessTitle = "Coffee House";
  coffee.businessIcon = "coffee_icon";
  gas.businessTitle = "Gas Station";
  Core::ConsumableItems::CurrencyConsumableItem money;
  money.currency = {CurrencyType::BlueMoney, 500};
  struct Case {
    const char* name;
    std::vector<Engine::Ptr<Core::Businesses::BusinessData>> unlocked;
    std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> rewards;
    std::vector<std::string> bars;
  };
  const Case cases[] = {
      {"nothing unlocked, no rewards", {}, {}, {}},
      {"two unlocked, one reward", {&coffee, &gas}, {&money}, {"Coffee House", "Gas Station"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Core::Businesses::CompletedBusinessData data;
    data.completedBusiness = &truck;
    data.unlockedBusinesses = c.unlocked;
    data.consumableItems = c.rewards;
    BusinessCompleteUIProvider::Initialize(data);
    BusinessCompleteUIProvider::Show();
    BusinessCompleteUI& window = *complete.spawnedUI;
    EXPECT_EQ(window.completedBusinessNameText->text(), "Hot Dog Truck");
    std::vector<std::string> bars;
    for (const auto& bar : window.businessItemBars) bars.push_back(bar->nameText->text());
    EXPECT_EQ(bars, c.bars);
    // The layout was built with a Placeholder child, so the first case proves its removal: no bars
    // are expected and the child count must be 0, not 1.
    EXPECT_EQ(window.businessItemsLayout->transform()->childCount(), static_cast<int>(c.bars.size()));
    // An ASSERT, because the loop after it indexes the cards and would read past the end if there
    // were fewer than rewards. The loop compares addresses, so each card must hold the very reward
    // object of the same index, in the given order.
    ASSERT_EQ(window.consumableItemBars.size(), c.rewards.size());
    for (size_t i = 0; i < c.rewards.size(); ++i) EXPECT_EQ(window.consumableItemBars[i]->WorkItem(), c.rewards[i].get());
    // Guards the access to bar 0 in the case without bars. Only the first bar is checked, since
    // the coffee business is the one that was given an icon.
    if (!c.bars.empty()) {
      EXPECT_EQ(window.businessItemBars[0]->icon->sprite()->name, "coffee_icon");
    }

    window.applyButton->Press();
    window.applyButton->Press();  // a second press during the fade changes nothing
    EXPECT_TRUE(chain.uiChain.empty()) << "the chain moves on at once";
    EXPECT_TRUE(BusinessCompleteUIProvider::IsSpawned()) << "while it fades out";
    // Waits out the fade. The next case uses the same provider, so the old window has to be gone
    // before another one is initialised.
    Advance(0.45);
    EXPECT_FALSE(BusinessCompleteUIProvider::IsSpawned());
  }
}

// The spend-area panel with a shop of the given packs, online, and the gems the player holds.
class SpendAreaPanelTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // The status is reset through a static call here and again in TearDown, so that what one test
    // sets does not carry over into the next.
    Svc::InternetStatus::ResetForNewRun();
    locator = std::make_unique<Svc::ServiceLocator>();
    locator->Init();
    Svc::Service::Register(&globalData);
    Svc::Service::Register(&currency);
    Svc::Service::Register(&internet);
    // The static Instance points at a member of this fixture, which is why TearDown sets it back
    // to null before that member is destroyed.
    Core::IAP::IAPProvider::Instance = &iap;
    SetOnline(true);
    panels.completeSpendAreaUIPrefab = Engine::UI::UITemplate("CompleteSpendAreaUI", [](GameObject& root) {
      auto panel = root.AddComponent<Core::UI::CompleteSpendAreaUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      panel->content = content->AddComponent<Engine::UI::CanvasGroup>();
      panel->gemCostText = Engine::UI::CreateUIObject("Cost", content->transform())->AddComponent<Engine::UI::Text>();
      panel->applyButton = Engine::UI::CreateUIObject("Apply", content->transform())->AddComponent<Engine::UI::Button>();
      content->SetActive(false);
    });
    panels.ManualAwake();
    // The packs come before the shop's window, which is made from them. The larger one holds 50
    // gems, so a player with 10 can reach 60 with one purchase, which is too little for the price
    // of 80 used below.
    packs = std::make_unique<TestSupport::GemPacks>(std::initializer_list<uint64_t>{20, 50});
    shop.gemOfferUIPrefab = packs->Window();
    shop.ManualAwake();
  }
  void TearDown() override {
    Core::IAP::IAPProvider::Instance = nullptr;
    Svc::InternetStatus::ResetForNewRun();
    // Released while the services registered with it, which are members of the fixture, still
    // exist.
    locator.reset();
    UIFixture::TearDown();
  }
  // Takes the place of an area in the world. The callback both counts the completion and hides the
  // panel, so a panel that is gone after a payment shows that the callback ran. The wait after
  // Show gives the panel time to come in before a test presses its button.
  Core::UI::CompleteSpendAreaUI& Open(uint64_t cost) {
    area = GameObject::Create("Area");
    CompleteSpendAreaUIProvider::Init(area->transform(), cost, [this] {
      ++completed;
      CompleteSpendAreaUIProvider::Hide();
    });
    CompleteSpendAreaUIProvider::Show();
    Advance(0.6);
    return *panels.spawnedCompleteSpendAreaUI;
  }
  uint64_t Gems() const { return currency.GetValue(CurrencyType::Gem); }

  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Svc::InternetStatus internet;
  Core::IAP::IAPProvider iap;
  std::unique_ptr<Svc::ServiceLocator> locator;
  std::unique_ptr<TestSupport::GemPacks> packs;
  Core::UI::Providers::ShopUIProvider shop;
  CompleteSpendAreaUIProvider panels;
  Engine::Ptr<GameObject> area;
  int completed = 0;
};

// The boundary case: 30 held against a price of 30 leaves 0. A check that asked for more gems than
// the price would bring up the offer here instead of completing the area.
TEST_F(SpendAreaPanelTest, TheExactBalanceCompletesTheAreaAndLeavesNoGems) {
  currency.SetValue(CurrencyType::Gem, 30);
  auto& panel = Open(30);
  EXPECT_EQ(panel.gemCostText->text(), "30");
  panel.applyButton->Press();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Gems(), 0u);
  EXPECT_FALSE(panels.spawnedCompleteSpendAreaUI) << "the area's callback hides it";
  EXPECT_FALSE(shop.spawnedGemOfferUI) << "no offer needed";
}

TEST_F(SpendAreaPanelTest, AfterTheGemOfferTheAreaIsPaidOnlyWhenTheBalanceCoversThePrice) {
  struct Case {
    const char* name;
    uint64_t cost, held;
    bool buy;  // otherwise the offer is closed
    uint64_t pack;
    int completions;
    uint64_t gemsLeft;
  };
  // Buying does not complete the area by itself. In the second case 10 + 50 = 60 covers 40 and
  // leaves 20; in the third 60 is below 80, so nothing is taken and the player keeps all 60.
  const Case cases[] = {
      {"declined", 40, 10, false, 0, 0, 10},
      {"a pack that covers the price", 40, 10, true, 50, 1, 20},
      {"a price beyond the largest pack", 80, 10, true, 50, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completed = 0;
    currency.SetValue(CurrencyType::Gem, c.held);
    auto& panel = Open(c.cost);
    panel.applyButton->Press();
    // Stops the test if no offer was spawned, since the steps after it dereference the offer
    // window.
    ASSERT_TRUE(shop.spawnedGemOfferUI && shop.spawnedGemOfferUI->IsDisplayed());
    EXPECT_EQ(Gems(), c.held) << "nothing taken before the offer answers";
    if (c.buy) {
      // The gems are credited before the purchase is announced, so the balance is already up to
      // date for whatever reacts to the event.
      currency.Add(CurrencyType::Gem, c.pack, "purchase");  // what the store grants for the pack
      iap.OnProductPurchased.Invoke(packs->Pack(c.pack));
    } else {
      shop.spawnedGemOfferUI->closeButton->Press();
    }
    // Runs just past the delay with which the offer closes after a purchase; the declined case
    // simply waits equally long.
    Advance(Core::UI::GemOfferUI::kCloseAfterPurchase + 0.1);
    EXPECT_EQ(completed, c.completions);
    EXPECT_EQ(Gems(), c.gemsLeft);
    EXPECT_EQ(static_cast<bool>(panels.spawnedCompleteSpendAreaUI), c.completions == 0) << "an unpaid area keeps its panel";
    // An unpaid case leaves its panel open, and it has to go before the next case opens one. After
    // a paid case this is a second Hide, as the callback has already made the first.
    CompleteSpendAreaUIProvider::Hide();
  }
}

}  // namespace
