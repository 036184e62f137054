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
#include "engine/devices/SystemBrowser.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/DiscordService.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace UITest {
namespace {

using Core::UI::DiscordPopup;
using Core::UI::Providers::DiscordUIProvider;
using Core::UI::Providers::IUIChainProvider;

// The provider is woken here without a chain. The two recorders take the chain's place: queued
// keeps the requests, and a test runs a request's mainAction itself at the moment the popup's turn
// should come.
class CommunityPopupTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // The popup's root is active while its Content starts inactive. That lets a test tell a popup
    // that was made from one that is shown: the pointer is set in both cases, Content is active in
    // the second.
    provider.discordPopupPrefab = Engine::UI::UITemplate("T/DiscordPopup", [](Engine::GameObject& root) {
      auto popup = root.AddComponent<DiscordPopup>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      popup->content = content->AddComponent<Engine::UI::CanvasGroup>();
      content->SetActive(false);
      popup->goDiscordBtn = Engine::UI::CreateUIObject("Go", content->transform())->AddComponent<Engine::UI::Button>();
      popup->exitBtn = Engine::UI::CreateUIObject("Exit", content->transform())->AddComponent<Engine::UI::Button>();
      popup->rewardText = Engine::UI::CreateUIObject("Reward", content->transform())->AddComponent<Engine::UI::Text>();
    });
    provider.discordOnScreenButtonPrefab = Engine::UI::UITemplate("T/DiscordButton", [](Engine::GameObject& root) {
      auto button = root.AddComponent<Core::UI::Discord_OpenButton>();
      button->button = root.AddComponent<Engine::UI::Button>();
    });
    // Both prefabs are set before the provider wakes, and the recorders are added before a test
    // makes its first request, so no event goes unrecorded.
    provider.ManualAwake();
    provider.AddToChain().Add([this](const IUIChainProvider::AddToChainData& data) { queued.push_back(data); });
    provider.ClearFromChain().Add([this](IUIChainProvider::ChainUI ui) { cleared.push_back(ui); });
    hidden = DiscordUIProvider::Popup_OnHide.Add([this] { ++hides; });
  }
  void TearDown() override {
    // Popup_OnHide is static and outlives the fixture. Without this removal, a later test's hide
    // would run a lambda whose captured fixture is already destroyed.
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
  // The address of the prefab field identifies the window in the chain. The same address has to
  // come back through ClearFromChain when the popup closes, as checked after the exit press.
  EXPECT_EQ(queued[0].chainUI, &provider.discordPopupPrefab);
  EXPECT_FALSE(queued[0].cancelAction);
  EXPECT_EQ(popup->rewardText->text(), "+0") << "no community service: no reward";
  EXPECT_FALSE(popup->content->gameObject()->activeSelf());

  // The fade is sampled twice. At 0.25 s alpha must lie strictly between 0 and 1, and at 0.55 s it
  // must have reached 1.
  queued[0].mainAction();
  Advance(0.25);
  EXPECT_TRUE(popup->content->gameObject()->activeSelf());
  EXPECT_GT(popup->content->alpha(), 0.0f);
  EXPECT_LT(popup->content->alpha(), 1.0f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(popup->content->alpha(), 1.0f);

  popup->exitBtn->Press();
  // No time passes between the press and these checks, so closing takes effect at once: Content
  // off, alpha back to 0, one clear and one hide event.
  EXPECT_FALSE(popup->content->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(popup->content->alpha(), 0.0f);
  EXPECT_EQ(cleared, (std::vector<IUIChainProvider::ChainUI>{&provider.discordPopupPrefab}));
  EXPECT_EQ(hides, 1);
  DiscordUIProvider::Popup_Show();
  EXPECT_EQ(provider.spawnedDiscordPopup, popup) << "kept for the rest of the run";
}

TEST_F(CommunityPopupTest, TheButtonIsMadeOnceHiddenUntilShownAndItsPressRequestsThePopup) {
  // Hiding before any button exists must be harmless, and the show that follows must still make
  // the button.
  DiscordUIProvider::OnScreenButton_Hide();
  DiscordUIProvider::OnScreenButton_Show();
  auto button = provider.spawnedDiscordOnScreenButton;
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->gameObject()->activeSelf());
  button->button->Press();
  EXPECT_EQ(queued.size(), 1u);
  DiscordUIProvider::OnScreenButton_Hide();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  // Destruction can wait for the end of a frame, so a frame is run first; a removed button would
  // leave this pointer empty.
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
  // Sends a request straight into the chain, with actions that write to the journal. They hold the
  // journal by reference, so it has to live for as long as the chain may run them.
  void Queue(std::vector<std::string>& journal) {
    addToChain_.Invoke(AddToChainData(
        this, &window, static_cast<float>(generalOrder), [&journal] { journal.push_back("show other"); },
        [&journal] { journal.push_back("stop other"); }, nullptr));
  }
  // The builder is empty because nothing here looks at this window's contents; its address serves
  // as its identity in the chain.
  Engine::Template window{"T/OtherWindow", [](Engine::GameObject&) {}};
};

TEST_F(CommunityPopupTest, ThePopupPushesAsideAnEnergyOfferButWaitsBehindThePiggyBank) {
  // The popup's order is 10.9. Against 3 it is the higher one, so the other window is stopped and
  // the popup becomes current. Against 11 it is the lower one, so the other window stays and the
  // journal holds just "show other".
  for (auto [order, interrupts] : std::vector<std::pair<int, bool>>{{3, true}, {11, false}}) {
    SCOPED_TRACE(order);
    OtherWindowProvider other;
    other.generalOrder = order;
    Core::UI::Providers::UIChainProvider chain;
    // The list is filled before the chain wakes, and both windows are requested after that, so the
    // requests reach a chain that already knows their providers.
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
    // The second pass meets the same popup again, since the provider keeps it. It has to be closed
    // here, or its Content could still be active when the pass for 11 expects it hidden.
    DiscordUIProvider::Popup_Hide();
  }
}

// The popup and its button with the community service behind them: the service pays into the
// balances and opens the link through the system browser.
class CommunityServiceTest : public CommunityPopupTest {
 protected:
  using Currency = Infrastructure::Currencies::CurrencyType;
  void SetUp() override {
    CommunityPopupTest::SetUp();
    MakeServices();
    // The browser's record of requests is shared by the whole process. It is reset at both ends so
    // that checks for an empty list see this test's requests and no others.
    Engine::Devices::SystemBrowser::Reset();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
  }
  void TearDown() override {
    // The locator holds plain pointers to the service and the balances, so it goes first, then the
    // service, and the interface after both.
    locator.reset();
    discord.reset();
    Engine::Devices::SystemBrowser::Reset();
    CommunityPopupTest::TearDown();
  }
  // A new run: the service is made and registered as the boot does, after the balances.
  void StartService(const std::string& url = "https://discord.gg/example") {
    // The popup takes the service at set-up and lives for its run.
    if (provider.spawnedDiscordPopup) Engine::Object::DestroyImmediate(provider.spawnedDiscordPopup->gameObject());
    // The field is cleared so that the next show makes a new popup, which takes its reward from
    // the service created below.
    provider.spawnedDiscordPopup = {};
    discord = std::make_unique<Infrastructure::Services::DiscordService>();
    // The link is set before Register, so the service already has it when it is started.
    discord->remoteData.discordURL = url;
    // A test may call StartService several times. The balances are registered on the first call
    // and kept, so gems carry over between runs while the service is replaced.
    if (!currencyRegistered) locator->Register(&currency);
    currencyRegistered = true;
    locator->Register(discord.get());
  }
  // Requests the popup and at once plays its turn. It relies on the show having queued a request,
  // since back() needs a non-empty list.
  Engine::Ptr<DiscordPopup> ShownPopup() {
    DiscordUIProvider::Popup_Show();
    queued.back().mainAction();
    return provider.spawnedDiscordPopup;
  }
  uint64_t Gems() const { return currency.GetValue(Currency::Gem); }

  Infrastructure::Currencies::CurrencyDataStore currency;
  bool currencyRegistered = false;
  std::unique_ptr<Infrastructure::Services::DiscordService> discord;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
};

TEST_F(CommunityServiceTest, GoOfflineLeavesThePopupUnpaidAndOnlineItPaysFiveGemsOnceAndOpensTheLink) {
  StartService();
  auto popup = ShownPopup();
  EXPECT_EQ(popup->rewardText->text(), "+5") << "the service's reward, written at set-up";
  // Changing the reward after set-up separates two readings: the label keeps the +5 written when
  // the popup was made, while the press pays the 9 in force at that moment.
  discord->remoteData.gemReward = 9;
  std::vector<std::string> sources;
  currency.OnCurrencyValueAdded.Add([&](Currency, uint64_t, const std::string& place) { sources.push_back(place); });

  SetOnline(false);
  // An offline press must leave nothing half done: no gems, no followed flag, no browser request.
  // The popup stays open, so the same button can be pressed again once online.
  popup->goDiscordBtn->Press();
  EXPECT_TRUE(popup->content->gameObject()->activeSelf()) << "the popup stays";
  EXPECT_EQ(Gems(), 0u);
  EXPECT_FALSE(discord->saveData.isFollowed);
  EXPECT_TRUE(Engine::Devices::SystemBrowser::requests().empty());

  SetOnline(true);
  popup->goDiscordBtn->Press();
  EXPECT_EQ(Gems(), 9u);
  EXPECT_EQ(sources, std::vector<std::string>{"currency_income_discord"});
  EXPECT_EQ(popup->rewardText->text(), "+5") << "written once";
  EXPECT_FALSE(popup->content->gameObject()->activeSelf());
  EXPECT_EQ(Engine::Devices::SystemBrowser::openedUrls(), std::vector<std::string>{"https://discord.gg/example"});
  // Loading by key checks what was stored rather than the service's own copy in memory.
  const auto saved = Core::Infrastructure::Saves::SaveLoadSystem::Load<Infrastructure::Services::DiscordService::SaveData>(
      "discord_provider");
  EXPECT_TRUE(saved.isFollowed);
  EXPECT_FALSE(saved.isButtonEnabled);

  DiscordUIProvider::Popup_Hide();
  EXPECT_FALSE(provider.spawnedDiscordOnScreenButton) << "followed: the button does not come back";
}

TEST_F(CommunityServiceTest, ALinkThatIsNotAWebAddressIsNeitherOpenedNorRecordedNorPaid) {
  // Each address must be refused before anything is recorded or paid. The last one has an accepted
  // scheme but no host after it, so checking the prefix alone would not be enough.
  for (const std::string url : {"discord://invite/example", "javascript:alert(1)", "file:///etc/passwd", "", "https://"}) {
    SCOPED_TRACE(url);
    StartService(url);
    SetOnline(true);
    ShownPopup()->goDiscordBtn->Press();
    EXPECT_TRUE(Engine::Devices::SystemBrowser::requests().empty());
    EXPECT_FALSE(discord->saveData.isFollowed);
    EXPECT_EQ(Gems(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not an http or https address"));
    DiscordUIProvider::Popup_Hide();
  }
}

TEST_F(CommunityServiceTest, WhileTheLinkIsNotFollowedTheButtonComesBackAfterEveryHideAndAtTheNextStart) {
  StartService();
  discord->popupShowDelay = 20.0f;
  discord->ShowPopup();
  EXPECT_TRUE(queued.empty());
  Advance(20.1);
  ASSERT_EQ(queued.size(), 1u) << "the popup after its delay";
  // The second wait of 21 s is longer than the 20 s delay, so a repeated offer would have had time
  // to reach the queue.
  discord->ShowPopup();
  Advance(21.0);
  EXPECT_EQ(queued.size(), 1u) << "offered once per player";

  queued.back().mainAction();
  provider.spawnedDiscordPopup->exitBtn->Press();
  ASSERT_TRUE(provider.spawnedDiscordOnScreenButton);
  EXPECT_TRUE(provider.spawnedDiscordOnScreenButton->IsShown());
  // This hides the button on screen but leaves the saved isButtonEnabled as it was, which the next
  // start depends on.
  DiscordUIProvider::OnScreenButton_Hide();

  // The next run starts with the saved state: the button comes back after two real seconds.
  StartService();
  // The service is a new object, so a true flag here comes from the saved state.
  EXPECT_TRUE(discord->saveData.isButtonEnabled);
  // The two checks bracket the two-second wait: still hidden at 1.9 s, shown at 2.1 s.
  Advance(1.9);
  EXPECT_FALSE(provider.spawnedDiscordOnScreenButton->IsShown());
  Advance(0.2);
  EXPECT_TRUE(provider.spawnedDiscordOnScreenButton->IsShown());
}

}  // namespace
}  // namespace UITest
