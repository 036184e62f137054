// The autopilot answers an offer window (the newbie offer, the no-ads offer) with its close button,
// or when buying offers with its purchase button once, and with close after that purchase failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTapperFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIProvider.h"
#include "game/Core/UI/Offers/NewbieOfferUI.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "engine/net/Http.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::Providers::NewbieOfferUIProvider;

class OfferWindowTapperTest : public WindowTapperFixture {
 protected:
  void SetUp() override {
    WindowTapperFixture::SetUp();
    offers.offerUIPrefab = Engine::UI::UITemplate("NewbieOfferUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::NewbieOfferUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->purchaseButton = DrawnButton("Purchase", content->transform());
      window->closeButton = DrawnButton("Close", content->transform());
      content->SetActive(false);
    });
    offers.ManualAwake();
    chain.allUIChainProviders_Editor = {&offers};
    chain.ManualAwake();
    // The store refuses every purchase.
    NewbieOfferUIProvider::OnProductRequest.Add([this](const std::function<void(UICallback)>& answer) {
      requests++;
      answer(UICallback::Failed);
    });
  }
  void TearDown() override {
    NewbieOfferUIProvider::OnProductRequest.Clear();
    WindowTapperFixture::TearDown();
  }
  bool Shown() const { return offers.spawnedOffer && offers.spawnedOffer->IsShown(); }

  NewbieOfferUIProvider offers;
  Core::UI::Providers::UIChainProvider chain;
  int requests = 0;
};

TEST_F(OfferWindowTapperTest, AnOfferIsClosedOrBoughtOnceThenClosedAfterAFailedPurchase) {
  for (bool buying : {false, true}) {
    tapper->buyOffers = buying;
    heard.clear();
    requests = 0;
    NewbieOfferUIProvider::HideAll();
    NewbieOfferUIProvider::CreateOffer({}, nullptr);
    NewbieOfferUIProvider::ShowOffer();
    ASSERT_TRUE(Shown());
    Run(2);
    EXPECT_TRUE(heard.empty()) << "a popup is read before it is answered";
    Run(20);
    EXPECT_FALSE(Shown()) << buying;
    EXPECT_EQ(requests, buying ? 1 : 0);
    const std::vector<std::string> expected =
        buying ? std::vector<std::string>{"taps purchase on the newbie offer",
                                          "taps close on the newbie offer"}
               : std::vector<std::string>{"taps close on the newbie offer"};
    EXPECT_EQ(heard, expected) << buying;
  }
}

}  // namespace

namespace {

using Core::UI::Providers::NoAdsOfferUIProvider;

// The no-ads offer's window over the chain; its purchase asks nothing of a store.
class NoAdsWindowTapperTest : public WindowTapperFixture {
 protected:
  void SetUp() override {
    WindowTapperFixture::SetUp();
    noAds.offerUIPrefab = Engine::UI::UITemplate("NoAdsOfferUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::NoAdsOfferUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->purchaseButton = DrawnButton("Purchase", window->content->transform());
      window->closeButton = DrawnButton("Close", window->content->transform());
      window->content->SetActive(false);
    });
    noAds.ManualAwake();
    chain.allUIChainProviders_Editor = {&noAds};
    chain.ManualAwake();
    // The window buys only online.
    reachability = Engine::Net::Network::internetReachability();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    Engine::Net::Network::SetReachability(reachability);
    WindowTapperFixture::TearDown();
  }
  Engine::Net::NetworkReachability reachability{};
  bool Shown() const { return noAds.spawnedOfferUI && noAds.spawnedOfferUI->IsShown(); }

  NoAdsOfferUIProvider noAds;
  Core::UI::Providers::UIChainProvider chain;
};

TEST_F(NoAdsWindowTapperTest, TheNoAdsOfferIsClosedOrBoughtOnceThenClosed) {
  for (bool buying : {false, true}) {
    tapper->buyOffers = buying;
    heard.clear();
    int requests = 0;
    NoAdsOfferUIProvider::Initialize(100, [&] { ++requests; });
    NoAdsOfferUIProvider::Show(100);
    ASSERT_TRUE(Shown());
    Run(20);
    EXPECT_FALSE(Shown()) << buying;
    EXPECT_EQ(requests, buying ? 1 : 0);
    const std::vector<std::string> expected =
        buying ? std::vector<std::string>{"taps purchase on the no-ads offer",
                                          "taps close on the no-ads offer"}
               : std::vector<std::string>{"taps close on the no-ads offer"};
    EXPECT_EQ(heard, expected) << buying;
  }
}

// A window on top of the offer (another canvas drawn over the whole screen) is answered first: the
// offer holds nothing while its close is covered, and is closed once the cover goes.
TEST_F(NoAdsWindowTapperTest, AnOfferCoveredByAnotherWindowLetsThatWindowBeAnsweredFirst) {
  NoAdsOfferUIProvider::Initialize(100, [] {});
  NoAdsOfferUIProvider::Show(100);
  ASSERT_TRUE(Shown());
  auto cover = Engine::UI::CreateCanvas("OtherWindow", 100);
  auto image = Engine::UI::CreateUIObject("Backdrop", cover->transform());
  auto* rect = Engine::UI::RectOf(*image);
  rect->SetSizeDelta({4000.0f, 4000.0f});
  image->AddComponent<Engine::UI::Image>();
  bool held = false;
  for (int i = 0; i < 20; ++i) {
    now += App::WindowTapper::kTapInterval / 2;
    Step();
    held = tapper->Frame(now, [this](const std::string& line) { heard.push_back(line); }) || held;
  }
  EXPECT_FALSE(held) << "the window on top takes the taps, so it is the one to answer";
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Shown());
  cover->gameObject()->SetActive(false);
  Run(20);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(heard, std::vector<std::string>{"taps close on the no-ads offer"});
}

}  // namespace

namespace {

using Core::Offers::UI::SnakeOfferUIProvider;

// The snake offer's window with one place; the stage asked for is answered as failed.
class SnakeOfferWindowTapperTest : public WindowTapperFixture {
 protected:
  void SetUp() override {
    WindowTapperFixture::SetUp();
    snake.offerUIPrefab = Engine::UI::UITemplate("SnakeOfferUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::Offers::UI::SnakeOfferUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->closeButton = DrawnButton("Close", content->transform());
      window->barsParents = {Engine::Ptr<Engine::Transform>(Engine::UI::CreateUIObject("Place", content->transform())->transform())};
      window->itemsBarPrefab = Engine::UI::UITemplate("SnakeOfferItemsBar", [](Engine::GameObject& bar) {
        bar.AddComponent<Core::Offers::UI::SnakeOfferItemsBar>()->purchaseButton =
            DrawnButton("Purchase", bar.transform());
      });
      content->SetActive(false);
    });
    snake.ManualAwake();
    chain.allUIChainProviders_Editor = {&snake};
    chain.ManualAwake();
    SnakeOfferUIProvider::OnProductRequest.Add([this](const Core::Offers::SnakeOfferData&, const std::function<void(UICallback)>& answer) {
      requests++;
      answer(UICallback::Failed);
    });
  }
  void TearDown() override {
    SnakeOfferUIProvider::OnProductRequest.Clear();
    WindowTapperFixture::TearDown();
  }
  bool Shown() const { return snake.spawnedOffer && snake.spawnedOffer->IsShown(); }

  SnakeOfferUIProvider snake;
  Core::UI::Providers::UIChainProvider chain;
  int requests = 0;
};

TEST_F(SnakeOfferWindowTapperTest, TheSnakeOfferIsClosedOrItsCurrentStageTakenOnceThenClosed) {
  const std::vector<Core::Offers::SnakeOfferData> stages(3);
  for (bool buying : {false, true}) {
    tapper->buyOffers = buying;
    heard.clear();
    requests = 0;
    SnakeOfferUIProvider::HideAll();
    SnakeOfferUIProvider::CreateOffer("1.99", 0, stages, nullptr);
    SnakeOfferUIProvider::ShowOffer();
    ASSERT_TRUE(Shown());
    Run(20);
    EXPECT_FALSE(Shown()) << buying;
    EXPECT_EQ(requests, buying ? 1 : 0);
    const std::vector<std::string> expected =
        buying ? std::vector<std::string>{"taps purchase on the snake offer",
                                          "taps close on the snake offer"}
               : std::vector<std::string>{"taps close on the snake offer"};
    EXPECT_EQ(heard, expected) << buying;
  }
}

}  // namespace
