// The community invitation's provider: the popup is made at the request and waits its turn in the
// chain; the HUD button is made once, reopens the popup and is only ever hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Discord/DiscordPopup.h"
#include "game/Core/UI/Discord/Discord_OpenButton.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace UITest {
namespace {

using Core::UI::DiscordPopup;
using Core::UI::Providers::DiscordUIProvider;
using Core::UI::Providers::IUIChainProvider;

class CommunityPopupTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    provider.discordPopupPrefab = Engine::UI::UITemplate("T/DiscordPopup", [](Engine::GameObject& root) {
      auto popup = root.AddComponent<DiscordPopup>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      popup->content = content->AddComponent<Engine::UI::CanvasGroup>();
      content->SetActive(false);
      popup->exitButton = Engine::UI::CreateUIObject("Exit", content->transform())->AddComponent<Engine::UI::Button>();
      popup->rewardText = Engine::UI::CreateUIObject("Reward", content->transform())->AddComponent<Engine::UI::Text>();
      popup->gemReward = 50;
    });
    provider.discordOnScreenButtonPrefab = Engine::UI::UITemplate("T/DiscordButton", [](Engine::GameObject& root) {
      auto button = root.AddComponent<Core::UI::Discord_OpenButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
    provider.AddToChain().Add([this](const IUIChainProvider::AddToChainData& data) { queued.push_back(data); });
    provider.ClearFromChain().Add([this](IUIChainProvider::ChainUI ui) { cleared.push_back(ui); });
    hidden = DiscordUIProvider::Popup_OnHide.Add([this] { ++hides; });
  }
  void TearDown() override {
    DiscordUIProvider::Popup_OnHide.Remove(hidden);
    UIFixture::TearDown();
  }

  DiscordUIProvider provider;
  std::vector<IUIChainProvider::AddToChainData> queued;
  std::vector<IUIChainProvider::ChainUI> cleared;
  Engine::SubscriptionId hidden{};
  int hides = 0;
};

TEST_F(CommunityPopupTest, ThePopupIsMadeAtTheRequestWaitsItsTurnAtTenPointNineAndItsHideClearsIt) {
  DiscordUIProvider::Popup_Hide();
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(hides, 0) << "nothing to hide";

  DiscordUIProvider::Popup_Show();
  auto popup = provider.spawnedDiscordPopup;
  ASSERT_TRUE(popup) << "made before its turn comes";
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_FLOAT_EQ(queued[0].order, 10.9f) << "above the energy offer (3), below the piggy bank (11)";
  EXPECT_EQ(queued[0].chainUI, &provider.discordPopupPrefab);
  EXPECT_FALSE(queued[0].cancelAction);
  EXPECT_EQ(popup->rewardText->text(), "+50");
  EXPECT_FALSE(popup->content->gameObject()->activeSelf());

  queued[0].mainAction();
  Advance(0.25);
  EXPECT_TRUE(popup->content->gameObject()->activeSelf());
  EXPECT_GT(popup->content->alpha(), 0.0f);
  EXPECT_LT(popup->content->alpha(), 1.0f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(popup->content->alpha(), 1.0f);

  popup->exitButton->Press();
  EXPECT_FALSE(popup->content->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(popup->content->alpha(), 0.0f);
  EXPECT_EQ(cleared, (std::vector<IUIChainProvider::ChainUI>{&provider.discordPopupPrefab}));
  EXPECT_EQ(hides, 1);
  DiscordUIProvider::Popup_Show();
  EXPECT_EQ(provider.spawnedDiscordPopup, popup) << "kept for the rest of the run";
}

TEST_F(CommunityPopupTest, TheButtonIsMadeOnceHiddenUntilShownAndItsPressRequestsThePopup) {
  DiscordUIProvider::OnScreenButton_Hide();
  DiscordUIProvider::OnScreenButton_Show();
  auto button = provider.spawnedDiscordOnScreenButton;
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->gameObject()->activeSelf());
  button->button->Press();
  EXPECT_EQ(queued.size(), 1u);
  DiscordUIProvider::OnScreenButton_Hide();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  Step();
  ASSERT_TRUE(button) << "hidden, not removed";
  DiscordUIProvider::OnScreenButton_Show();
  EXPECT_EQ(provider.spawnedDiscordOnScreenButton, button);
  EXPECT_TRUE(button->IsShown());
}

// Another chained window of a given draw order, shown first.
class OtherWindowProvider : public Engine::DataAsset, public Core::UI::Providers::UIChainEvents {
 public:
  int generalOrder = 0;
  int32_t GeneralOrder() const override { return generalOrder; }
  void Queue(std::vector<std::string>& journal) {
    addToChain_.Invoke(AddToChainData(
        this, &window, static_cast<float>(generalOrder), [&journal] { journal.push_back("show other"); },
        [&journal] { journal.push_back("stop other"); }, nullptr));
  }
  Engine::Template window{"T/OtherWindow", [](Engine::GameObject&) {}};
};

TEST_F(CommunityPopupTest, ThePopupPushesAsideAnEnergyOfferButWaitsBehindThePiggyBank) {
  for (auto [order, interrupts] : std::vector<std::pair<int, bool>>{{3, true}, {11, false}}) {
    SCOPED_TRACE(order);
    OtherWindowProvider other;
    other.generalOrder = order;
    Core::UI::Providers::UIChainProvider chain;
    chain.allUIChainProviders_Editor = {Engine::Ptr<Engine::DataAsset>(&provider), Engine::Ptr<Engine::DataAsset>(&other)};
    chain.ManualAwake();
    std::vector<std::string> journal;
    other.Queue(journal);
    DiscordUIProvider::Popup_Show();
    ASSERT_TRUE(chain.curActionData);
    EXPECT_EQ(chain.curActionData->chainUI == &provider.discordPopupPrefab, interrupts);
    const std::vector<std::string> expected =
        interrupts ? std::vector<std::string>{"show other", "stop other"} : std::vector<std::string>{"show other"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(provider.spawnedDiscordPopup->content->gameObject()->activeSelf(), interrupts);
    DiscordUIProvider::Popup_Hide();
  }
}

}  // namespace
}  // namespace UITest
