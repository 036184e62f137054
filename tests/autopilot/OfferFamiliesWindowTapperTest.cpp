// The autopilot closes the one-time offer's window and then its warning (the dismissal), as a
// player who turns the offer down; when buying offers it buys the bundle from the window instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTapperFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace {

using Core::Offers::OneTimeOfferUIProvider;

template <class Window>
Engine::Template OneTimeWindowTemplate(const char* name) {
  return Engine::UI::UITemplate(name, [](Engine::GameObject& root) {
    auto window = root.AddComponent<Window>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    window->content = content->template AddComponent<Engine::UI::CanvasGroup>();
    window->purchaseButton = DrawnButton("Purchase", content->transform());
    window->closeButton = DrawnButton("Close", content->transform());
    content->SetActive(false);
  });
}

class OfferFamiliesWindowTapperTest : public WindowTapperFixture {
 protected:
  void SetUp() override {
    WindowTapperFixture::SetUp();
    offers.offerUIPrefab = OneTimeWindowTemplate<Core::Offers::OneTimeOfferUI>("OneTimeOfferUI");
    offers.warningUIPrefab = OneTimeWindowTemplate<Core::Offers::OneTimeOfferWarningUI>("OneTimeOfferWarningUI");
    offers.ManualAwake();
    chain.allUIChainProviders_Editor = {&offers};
    chain.ManualAwake();
    OneTimeOfferUIProvider::OnProductRequest.Add([this](const std::function<void(UICallback)>& answer) {
      requests++;
      answer(UICallback::Success);
    });
    OneTimeOfferUIProvider::OnOfferClosed.Add([this] { closed++; });
  }
  void TearDown() override {
    OneTimeOfferUIProvider::OnProductRequest.Clear();
    OneTimeOfferUIProvider::OnOfferClosed.Clear();
    OneTimeOfferUIProvider::Instance = nullptr;
    WindowTapperFixture::TearDown();
  }

  OneTimeOfferUIProvider offers;
  Core::UI::Providers::UIChainProvider chain;
  int requests = 0, closed = 0;
};

TEST_F(OfferFamiliesWindowTapperTest, TheOneTimeOfferIsDismissedThroughItsWarningOrBoughtFromItsWindow) {
  for (bool buying : {false, true}) {
    tapper->buyOffers = buying;
    heard.clear();
    requests = closed = 0;
    OneTimeOfferUIProvider::CreateOffer({});
    OneTimeOfferUIProvider::ShowOffer();
    ASSERT_TRUE(offers.spawnedOffer && offers.spawnedOffer->IsShown());
    Run(40);
    Advance(2.0);  // the fades, and a bought window's close 1.4 s after the purchase
    EXPECT_FALSE(offers.spawnedOffer) << buying;
    EXPECT_FALSE(offers.spawnedWarning) << buying;
    EXPECT_EQ(closed, 1) << buying;
    EXPECT_EQ(requests, buying ? 1 : 0);
    const std::vector<std::string> expected =
        buying ? std::vector<std::string>{"taps purchase on the one-time offer"}
               : std::vector<std::string>{"taps close on the one-time offer",
                                          "taps close on the one-time offer's warning"};
    EXPECT_EQ(heard, expected) << buying;
  }
}

}  // namespace
