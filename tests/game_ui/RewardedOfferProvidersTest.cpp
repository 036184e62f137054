/*
 * Runs the providers that spawn rewarded-offer popups and their HUD buttons against one shared UI
 * chain. A Show raises an add event with an order, the chain presents one entry at a time, and a
 * Hide raises a clear event that lets the next entry in. The providers are driven through static
 * calls but live as fixture members, so tests can inspect the spawned objects directly. Listeners
 * log the events, which lets a test tell a popup that is queued from one that is on screen. The
 * second fixture swaps in a fuller VIP popup and adds a gem store to follow payment, layout and
 * countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "test_support/ManagerOfferWindow.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "engine/render/Sprite.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Helpers/Timer/TimerWithUI.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace {

using Core::UI::Providers::IdleIncomeOfferUIProvider;
using Core::UI::Providers::IncomeBoostOfferUIProvider;
using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::ManagerUIProvider;
using Core::UI::Providers::RvMoneyBoostUIProvider;
using Core::UI::Providers::SpeedBoostOfferUIProvider;
using Core::UI::Providers::UIChainProvider;
using Core::UI::Providers::VIPActorOfferUIProvider;
using Engine::GameObject;

// A popup template of the given kind with nothing but its content.
template <class Popup>
Engine::Template PopupTemplate(const char* name) {
  // Only `content` is assigned, so popups made from this have no buttons or texts; tests that
  // press or read those use the fuller templates built in the fixtures.
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    root.AddComponent<Popup>()->content = Engine::UI::CreateUIObject("Content", root.transform());
  });
}

// A HUD button template of the given kind, hidden until shown, in the top right panel.
template <class Button>
Engine::Template HudButtonTemplate(const char* name) {
  return Engine::UI::UITemplate(name, [](GameObject& root) {
    auto button = root.AddComponent<Button>();
    // This value picks the HUD panel the spawned button is parented to, which tests compare with
    // PanelOf(Top_Right).
    button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
    button->openButton = root.AddComponent<Engine::UI::Button>();
    root.SetActive(false);
  });
}

// The money-boost, speed-boost, manager, VIP, idle-income and income-boost providers at their
// default orders in one chain; every queued order and the manager's events are written down as
// they come.
class RewardedOfferProvidersTest : public UITest::UIFixture {
 protected:
  // Templates are assigned before the providers wake, and the logging listeners are attached
  // before the chain does, so no show can be queued unrecorded.
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    MakeHud();
    money.rvMoneyBoostUIPrefab = PopupTemplate<Core::UI::RvMoneyBoostUI>("RvMoneyBoostUI");
    speed.rvSpeedBoostUIPrefab = PopupTemplate<Core::UI::RvSpeedBoostUI>("RvSpeedBoostUI");
    managers.managerOfferUIPrefab = Engine::UI::UITemplate("ManagerOfferUI", TestSupport::BuildManagerOfferWindow);
    vip.vipActorUIPrefab = PopupTemplate<Core::UI::VIPActorUI>("VIPActorUI");
    // Unlike HudButtonTemplate, this leaves the root active and wires a field called `button`
    // instead of `openButton`, which is why the helper is not used.
    vip.vipActorButtonUIPrefab = Engine::UI::UITemplate("VIPActorButtonUI", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::VIPActorButtonUI>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
      button->button = root.AddComponent<Engine::UI::Button>();
    });
    idle.rvIdleIncomeUIPrefab = Engine::UI::UITemplate("RvIdleIncomeUI", [](GameObject& root) {
      auto popup = root.AddComponent<Core::UI::RvIdleIncomeUI>();
      popup->content = Engine::UI::CreateUIObject("Content", root.transform());
      // The idle-income tests press the close button and read the income text, so this popup needs
      // more than its content.
      popup->applyButton = Engine::UI::CreateUIObject("Apply", popup->content->transform())->AddComponent<Engine::UI::Button>();
      popup->closeButton = Engine::UI::CreateUIObject("Close", popup->content->transform())->AddComponent<Engine::UI::Button>();
      popup->incomeText = Engine::UI::CreateUIObject("Income", popup->content->transform())->AddComponent<Engine::UI::Text>();
    });
    idle.rvIdleIncomeButtonUIPrefab = HudButtonTemplate<Core::UI::RvIdleIncomeButtonUI>("RvIdleIncomeButtonUI");
    boost.rvIncomeUIPrefab = Engine::UI::UITemplate("RvIncomeBoostUI", [](GameObject& root) {
      auto popup = root.AddComponent<Core::UI::RvIncomeBoostUI>();
      popup->content = Engine::UI::CreateUIObject("Content", root.transform());
      popup->closeButton = Engine::UI::CreateUIObject("Close", popup->content->transform())->AddComponent<Engine::UI::Button>();
    });
    boost.rvIncomeBoostButtonUIPrefab = Engine::UI::UITemplate("RvIncomeBoostButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::RvIncomeBoostButton>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
      button->openButton = root.AddComponent<Engine::UI::Button>();
      button->incomeTextButton = Engine::UI::CreateUIObject("Multiplier", root.transform())->AddComponent<Engine::UI::Text>();
      // Static because the button keeps a pointer to it after this builder returns; a plain local
      // would be gone by the time the multiplier text is composed. Every button built here shares
      // it.
      static Core::Localization::LocalizationObject sign;
      sign.SetDefaultVariant(std::string("x"));
      button->incomeLocalizationObject.LocalizationObject = Engine::Ptr<Core::Localization::LocalizationObject>(&sign);
      root.SetActive(false);
    });
    // The providers have unrelated concrete types, so they are walked once through the interface
    // that wakes them and once through the one that carries the chain events.
    for (Infrastructure::IManualAwakeOwner* p :
         std::vector<Infrastructure::IManualAwakeOwner*>{&money, &speed, &managers, &vip, &idle, &boost})
      p->ManualAwake();
    for (IUIChainProvider* p : std::vector<IUIChainProvider*>{&money, &speed, &managers, &vip, &idle, &boost}) {
      // Logged when a show is queued, whether or not its popup gets a turn at once.
      p->AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
      // One "clear" stands for one event, not one removed entry; a single clear may take several
      // entries of the same popup out of the chain.
      p->ClearFromChain().Add([this](IUIChainProvider::ChainUI) { heard.push_back("clear"); });
    }
    chain.allUIChainProviders_Editor = {&money, &speed, &managers, &vip, &idle, &boost};
    chain.ManualAwake();
    // These events are static, so the listeners are tagged with &managers to let TearDown find and
    // remove them.
    ManagerUIProvider::OnOfferUIShow.Add([this] { heard.push_back("manager show"); }, &managers);
    ManagerUIProvider::OnOfferUIHide.Add([this] { heard.push_back("manager hide"); }, &managers);
  }
  void TearDown() override {
    // The listeners write into `heard`, which dies with this fixture, while the static events live
    // on; leaving them attached would have a later test call into a destroyed object.
    ManagerUIProvider::OnOfferUIShow.RemoveAll(&managers);
    ManagerUIProvider::OnOfferUIHide.RemoveAll(&managers);
    chain.allUIChainProviders_Editor.clear();
    UIFixture::TearDown();
  }
  // Gives the address of the template whose turn it is, or null when the chain is idle. Tests
  // compare it with the address of a provider's own prefab field, so it is identity that counts,
  // not content.
  const Engine::Template* Current() const { return chain.curActionData ? chain.curActionData->chainUI : nullptr; }
  // True only while input is off and interstitials are blocked at the same time.
  bool Blocked() { return !InputOn() && InterstitialBlocked(); }

  RvMoneyBoostUIProvider money;
  SpeedBoostOfferUIProvider speed;
  ManagerUIProvider managers;
  VIPActorOfferUIProvider vip;
  IdleIncomeOfferUIProvider idle;
  IncomeBoostOfferUIProvider boost;
  UIChainProvider chain;
  // Both logs keep arrival order, so tests compare whole sequences and notice an extra event as
  // well as a missing one.
  std::vector<float> orders;
  std::vector<std::string> heard;
};

TEST_F(RewardedOfferProvidersTest, BoostsAndVipQueueAtTwoPointNineAndTheManagerAtTwoPointFive) {
  RvMoneyBoostUIProvider::Show();
  SpeedBoostOfferUIProvider::Show();
  VIPActorOfferUIProvider::Show();
  ManagerUIProvider::Show();
  EXPECT_EQ(orders, (std::vector<float>{2.9f, 2.9f, 2.9f, 2.5f}));
  // The money boost came first and holds the turn; neither the two equal orders nor the manager's
  // lower 2.5 pushes it off the screen.
  EXPECT_EQ(Current(), &money.rvMoneyBoostUIPrefab) << "equal orders wait in arrival order";
  EXPECT_EQ(heard, std::vector<std::string>{"manager show"}) << "raised at once though the manager waits";
}

TEST_F(RewardedOfferProvidersTest, BoostPopupsAreDestroyedByTheirHideAndTheChainMovesOn) {
  RvMoneyBoostUIProvider::Init(1'000, nullptr);
  RvMoneyBoostUIProvider::Show();
  SpeedBoostOfferUIProvider::Show();
  // A handle of the test's own, because Hide empties the provider's field and the object's fate
  // could not be followed through it.
  auto popup = money.spawnedRvMoneyBoostUI;
  EXPECT_TRUE(popup->content->activeSelf());
  RvMoneyBoostUIProvider::Hide();
  EXPECT_FALSE(money.spawnedRvMoneyBoostUI);
  // The next popup takes its turn inside the Hide call itself, without a frame in between.
  EXPECT_EQ(Current(), &speed.rvSpeedBoostUIPrefab);
  EXPECT_TRUE(speed.spawnedRvSpeedBoostUI->content->activeSelf());
  // Destruction is deferred: the provider lets go at once, but the object itself is gone only
  // after a step.
  Step();
  EXPECT_FALSE(popup);
  SpeedBoostOfferUIProvider::Hide();
  EXPECT_FALSE(speed.spawnedRvSpeedBoostUI);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(RewardedOfferProvidersTest, HidesWithoutAPopupDoNothing) {
  RvMoneyBoostUIProvider::Hide();
  SpeedBoostOfferUIProvider::Hide();
  ManagerUIProvider::Hide();
  VIPActorOfferUIProvider::Hide();
  VIPActorOfferUIProvider::HideAll();
  ManagerUIProvider::HideAll();
  // An empty log shows that none of the calls above reached the chain or raised the manager's hide
  // event.
  EXPECT_TRUE(heard.empty()) << "no clearing and no manager hide";
}

TEST_F(RewardedOfferProvidersTest, TheManagerPopupIsKeptAndOneHideClearsBothOfItsEntries) {
  ManagerUIProvider::Show();
  // A second Show reuses the popup but queues another entry, so the chain holds two for one
  // object.
  ManagerUIProvider::Show();
  auto popup = managers.spawnedmanagerOfferUi;
  EXPECT_EQ(chain.uiChain.size(), 2u);
  ManagerUIProvider::Hide();
  // Two shows are answered by a single clear, and the clear comes before the manager's hide event.
  EXPECT_EQ(heard, (std::vector<std::string>{"manager show", "manager show", "clear", "manager hide"}));
  EXPECT_TRUE(chain.uiChain.empty());
  // The manager popup survives its Hide, unlike the money and speed popups, which are destroyed by
  // theirs.
  EXPECT_EQ(managers.spawnedmanagerOfferUi.get(), popup.get());
}

TEST_F(RewardedOfferProvidersTest, TheVipPopupBlocksOnItsTurnAndItsButtonCallsBack) {
  int clicks = 0;
  bool rewarded = false;
  // The first callback answers a press of the HUD button, the second receives the reward result,
  // and 30 is the offer's life in seconds.
  VIPActorOfferUIProvider::Init([&] { ++clicks; }, [&](bool r) { rewarded = r; }, 30.0f, nullptr);
  VIPActorOfferUIProvider::ShowButton();
  auto button = vip.spawnedVIPActorButtonUI;
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), PanelOf(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right));
  EXPECT_FLOAT_EQ(button->LifeTime(), 30.0f);
  button->button->Press();
  EXPECT_EQ(clicks, 1);
  // The popup already exists before any Show, so its reward callback can be reached straight after
  // the setup.
  vip.spawnedVIPActorUI->RvCallback()(true);
  EXPECT_TRUE(rewarded);

  VIPActorOfferUIProvider::Show();
  // Blocking starts when the popup gets its turn, which here is immediately because the chain was
  // empty.
  EXPECT_TRUE(Blocked());
  VIPActorOfferUIProvider::Hide();
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(vip.spawnedVIPActorUI) << "kept for the next offer";
  VIPActorOfferUIProvider::HideButton();
  EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(RewardedOfferProvidersTest, VipHideAllLiftsTheBlockingEvenWithoutATurnAndDestroysBoth) {
  // The money boost takes the turn first, so the VIP entry is still waiting when HideAll comes.
  RvMoneyBoostUIProvider::Show();
  VIPActorOfferUIProvider::Init(nullptr, nullptr, 30.0f, nullptr);
  VIPActorOfferUIProvider::Show();
  EXPECT_EQ(Current(), &money.rvMoneyBoostUIPrefab) << "the VIP popup waits";
  // Taken before HideAll empties the provider's fields, so that the deferred destruction can be
  // observed after the step below.
  auto popup = vip.spawnedVIPActorUI;
  auto button = vip.spawnedVIPActorButtonUI;
  VIPActorOfferUIProvider::HideAll();
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(vip.spawnedVIPActorUI);
  EXPECT_FALSE(vip.spawnedVIPActorButtonUI);
  EXPECT_EQ(chain.uiChain.size(), 1u) << "only the money boost is left";
  Step();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(button);
}

TEST_F(RewardedOfferProvidersTest, IdleIncomeAndIncomeBoostQueueAtTwoPointNine) {
  // No Init has run, so Show has to make the popup itself; the HUD button comes only with Init.
  IdleIncomeOfferUIProvider::Show();
  IncomeBoostOfferUIProvider::Show();
  EXPECT_EQ(orders, (std::vector<float>{2.9f, 2.9f}));
  EXPECT_TRUE(idle.spawnedRvIdleIncomeUI) << "a show before any Init makes the popup";
  EXPECT_FALSE(idle.spawnedRvIdleIncomeButtonUI) << "but not the button";
  EXPECT_EQ(Current(), &idle.rvIdleIncomeUIPrefab);
}

TEST_F(RewardedOfferProvidersTest, TheIdleIncomePopupKeepsTheHeroStillAndClosingBringsItsButton) {
  std::vector<bool> answers;
  // Init makes both the popup and its button, yet shows neither.
  IdleIncomeOfferUIProvider::Init(2'500, [&](bool r) { answers.push_back(r); });
  auto popup = idle.spawnedRvIdleIncomeUI;
  auto button = idle.spawnedRvIdleIncomeButtonUI;
  ASSERT_TRUE(popup);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform()->parent(), PanelOf(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right));
  EXPECT_FALSE(button->IsShown()) << "the button waits for the popup's close";
  // The expected text comes from the game's own formatter, so this checks which amount is shown,
  // not how it is spelt.
  EXPECT_EQ(popup->incomeText->text(), SimpleTypeExtentions::FormatToBigNumber(2'500));
  EXPECT_EQ(idle.bonusMoneyAmount, 0u) << "no hero: multiplier 1";

  IdleIncomeOfferUIProvider::Show();
  EXPECT_TRUE(popup->isDisplayed);
  EXPECT_FALSE(InputOn());
  // Closing does several things in one press: it answers false, hides the popup, gives input back,
  // clears the chain entry and brings up the HUD button.
  popup->closeButton->Press();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(popup->isDisplayed);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(heard, std::vector<std::string>{"clear"});
  EXPECT_EQ(idle.spawnedRvIdleIncomeUI.get(), popup.get()) << "kept for the next show";
  EXPECT_TRUE(button->IsShown());

  // Reopening works on the instance kept from before, and the button hides again while the popup
  // is up.
  button->openButton->Press();
  EXPECT_TRUE(popup->isDisplayed) << "the button queues the same popup again";
  EXPECT_FALSE(button->IsShown());

  // Called with the popup on screen, so it has to give input back as well as drop both objects.
  IdleIncomeOfferUIProvider::HideAll();
  EXPECT_FALSE(idle.spawnedRvIdleIncomeUI);
  EXPECT_FALSE(idle.spawnedRvIdleIncomeButtonUI);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_TRUE(InputOn());
  Step();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(button);
}

TEST_F(RewardedOfferProvidersTest, AnIdleIncomePopupThatNeverHadItsTurnLeavesInputAsItWas) {
  RvMoneyBoostUIProvider::Show();
  IdleIncomeOfferUIProvider::Init(100, nullptr);
  // Two shows behind the money boost make three entries, none of the idle-income ones on screen.
  IdleIncomeOfferUIProvider::Show();
  IdleIncomeOfferUIProvider::Show();
  EXPECT_EQ(Current(), &money.rvMoneyBoostUIPrefab);
  EXPECT_EQ(chain.uiChain.size(), 3u);
  // Input is switched off by hand so that a Hide which turned it back on without having had a turn
  // would show up.
  Infrastructure::Services::InputSystem::InputEnable(false);
  IdleIncomeOfferUIProvider::Hide();
  EXPECT_EQ(chain.uiChain.size(), 1u) << "one hide clears both entries";
  EXPECT_FALSE(InputOn()) << "the popup was never on screen and gives nothing back";
}

TEST_F(RewardedOfferProvidersTest, TheIncomeBoostButtonShowsTheMultiplierAndOpensThePopupWhereItHasOne) {
  Infrastructure::Services::AdsProvider ads;
  ads.remoteData.isRvIncomeBoostHasPopup = true;
  // The provider is a local reached through a static pointer, so the pointer is cleared at the end
  // of the test before the object goes out of scope.
  Infrastructure::Services::AdsProvider::Instance = &ads;
  std::vector<bool> answers;
  IncomeBoostOfferUIProvider::Init(2.0f, [&](bool r) { answers.push_back(r); });
  IncomeBoostOfferUIProvider::ShowButton();
  auto button = boost.spawnedButton;
  auto popup = boost.spawnedUI;
  ASSERT_TRUE(button);
  // The sign comes from the template's localization object and the number drops needless decimals:
  // 2.0 gives "x2" and 1.5 gives "x1.5".
  EXPECT_EQ(button->incomeTextButton->text(), "x2") << "the multiplier's shortest form after the localized sign";
  button->Init(1.5f);
  EXPECT_EQ(button->incomeTextButton->text(), "x1.5");
  EXPECT_TRUE(button->IsShown());
  button->openButton->Press();
  EXPECT_EQ(Current(), &boost.rvIncomeUIPrefab);
  EXPECT_TRUE(popup->content->activeSelf());
  EXPECT_FALSE(button->IsShown());

  // Closing answers false but keeps the popup for the next press; HideAll is what lets go of popup
  // and button.
  popup->closeButton->Press();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(popup->content->activeSelf());
  EXPECT_TRUE(button->IsShown());
  EXPECT_EQ(boost.spawnedUI.get(), popup.get());
  IncomeBoostOfferUIProvider::HideAll();
  EXPECT_FALSE(boost.spawnedUI);
  EXPECT_FALSE(boost.spawnedButton);
  Infrastructure::Services::AdsProvider::Instance = nullptr;
}

TEST_F(RewardedOfferProvidersTest, IdleIncomeAndIncomeBoostDoNothingWithoutTheirParts) {
  // Nothing has been initialised or shown, so each call meets empty fields. The empty logs and
  // fields below show that none of them spawned a part or touched the chain.
  IdleIncomeOfferUIProvider::Hide();
  IdleIncomeOfferUIProvider::HideButton();
  IdleIncomeOfferUIProvider::HideAll();
  IncomeBoostOfferUIProvider::Hide();
  IncomeBoostOfferUIProvider::HideButton();
  IncomeBoostOfferUIProvider::Apply();
  IncomeBoostOfferUIProvider::HideAll();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(orders.empty());
  EXPECT_FALSE(idle.spawnedRvIdleIncomeUI);
  EXPECT_FALSE(boost.spawnedUI);
}

// The VIP popup as its template lays it out (portrait, video, gem and close buttons) and its HUD
// button with the offer's countdown; gems held in a currency store of the test's own.
class VipPopupTest : public RewardedOfferProvidersTest {
 protected:
  // The base has already woken the providers and the chain. The fuller templates still take effect
  // because Init, called last, is what spawns the popup and button from them.
  void SetUp() override {
    RewardedOfferProvidersTest::SetUp();
    // Each test gets its own locator, initialised before the currency store is registered with it.
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    Infrastructure::Services::Service::Register(&currency);
    // Static flag, so every test starts from a known state with the shop off and turns it on where
    // it needs gems.
    Core::Shop::ShopController::IsShopEnabled = false;
    vip.vipActorUIPrefab = Engine::UI::UITemplate("VIPActorUI_full", [](GameObject& root) {
      auto popup = root.AddComponent<Core::UI::VIPActorUI>();
      popup->content = Engine::UI::CreateUIObject("Content", root.transform());
      popup->actorIcon = Engine::UI::CreateUIObject("Portrait", popup->content->transform())->AddComponent<Engine::UI::Image>();
      popup->applyButton = Engine::UI::CreateUIObject("Video", popup->content->transform())->AddComponent<Engine::UI::Button>();
      // An off-centre rest position, so the layout test can tell a centred button (x = 0) from one
      // put back in place (x = 180).
      popup->applyButton->transform()->SetLocalPosition({180.0f, -250.0f, 0.0f});
      popup->gemApplyButton = Engine::UI::CreateUIObject("Gems", popup->content->transform())->AddComponent<Engine::UI::Button>();
      popup->closeButton = Engine::UI::CreateUIObject("Close", popup->content->transform())->AddComponent<Engine::UI::Button>();
    });
    vip.vipActorButtonUIPrefab = Engine::UI::UITemplate("VIPActorButtonUI_timed", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::VIPActorButtonUI>();
      button->onScreenUIPanelType = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Top_Right;
      button->button = root.AddComponent<Engine::UI::Button>();
      button->timer = root.AddComponent<Core::Helpers::TimerWithUI>();
      button->timer->timerText = Engine::UI::CreateUIObject("Time", root.transform())->AddComponent<Engine::UI::Text>();
    });
    portrait = Engine::Rendering::Sprite::Create("VipPortrait", Engine::Rect(0, 0, 64, 64));
    // `presented` counts presses of the HUD button and `admitted` records each reward answer, so
    // the two callbacks cannot be confused.
    VIPActorOfferUIProvider::Init([this] { ++presented; }, [this](bool r) { admitted.push_back(r); }, 30.0f, portrait);
    VIPActorOfferUIProvider::ShowButton();
  }
  // The shop flag is put back because it is static, and the locator is released last so that the
  // base tears down with it still in place.
  void TearDown() override {
    Core::Shop::ShopController::IsShopEnabled = false;
    RewardedOfferProvidersTest::TearDown();
    locator.reset();
  }
  // Dereferences the provider's field, so it may be used only while the popup is spawned; once the
  // gems are paid that field is empty.
  Core::UI::VIPActorUI& Popup() { return *vip.spawnedVIPActorUI; }

  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Currencies::CurrencyDataStore currency;
  std::shared_ptr<Engine::Rendering::Sprite> portrait;
  int presented = 0;
  std::vector<bool> admitted;
};

TEST_F(VipPopupTest, WithoutTheShopTheVideoButtonStandsAloneCentredAndWithItTheGemButtonJoins) {
  VIPActorOfferUIProvider::Show();
  ASSERT_TRUE(Popup().IsShown());
  EXPECT_FALSE(Popup().gemApplyButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Popup().applyButton->transform()->localPosition().x, 0.0f) << "centred";
  EXPECT_EQ(Popup().actorIcon->sprite(), portrait);
  // The popup is kept, so the second Show works on a button already moved to 0 and has to remember
  // its rest position to return to 180.
  VIPActorOfferUIProvider::Hide();
  Core::Shop::ShopController::IsShopEnabled = true;
  VIPActorOfferUIProvider::Show();
  EXPECT_TRUE(Popup().gemApplyButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Popup().applyButton->transform()->localPosition().x, 180.0f) << "back at its rest position";
}

TEST_F(VipPopupTest, TheGemButtonAdmitsForFifteenGemsAndTakesNothingFromFewer) {
  Core::Shop::ShopController::IsShopEnabled = true;
  VIPActorOfferUIProvider::Show();
  // One gem short of the price: the press must neither answer nor take a partial payment.
  currency.SetValue(Infrastructure::Currencies::CurrencyType::Gem, 14);
  Popup().gemApplyButton->Press();
  EXPECT_TRUE(admitted.empty());
  EXPECT_EQ(currency.GetValue(Infrastructure::Currencies::CurrencyType::Gem), 14u) << "nothing taken";
  // The field is tested first because Popup() dereferences it.
  EXPECT_TRUE(vip.spawnedVIPActorUI && Popup().IsShown()) << "the visitor keeps waiting";
  // Exactly the price is enough, leaving 15 - 15 = 0.
  currency.SetValue(Infrastructure::Currencies::CurrencyType::Gem, 15);
  Popup().gemApplyButton->Press();
  EXPECT_EQ(admitted, std::vector<bool>{true});
  EXPECT_EQ(currency.GetValue(Infrastructure::Currencies::CurrencyType::Gem), 0u);
  EXPECT_FALSE(vip.spawnedVIPActorUI) << "popup and button go once the visitor is in";
  EXPECT_FALSE(vip.spawnedVIPActorButtonUI);
}

TEST_F(VipPopupTest, ClosedThePopupComesBackWithItsPortraitAndCallbackAndTheButtonCountsDownTheOffer) {
  VIPActorOfferUIProvider::Show();
  auto popup = vip.spawnedVIPActorUI;
  Popup().closeButton->Press();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_TRUE(vip.spawnedVIPActorButtonUI->gameObject()->activeSelf()) << "the visitor keeps waiting";
  // Init is not called again, so the portrait and the callback checked below must have survived
  // the close.
  VIPActorOfferUIProvider::Show();
  EXPECT_EQ(vip.spawnedVIPActorUI, popup);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->actorIcon->sprite(), portrait);
  popup->RvCallback()(true);
  EXPECT_EQ(admitted, std::vector<bool>{true});

  // Running the callback directly leaves the HUD button in place, whereas a paid gem press removes
  // both button and popup.
  auto button = vip.spawnedVIPActorButtonUI;
  button->button->Press();
  EXPECT_EQ(presented, 1) << "the press presents the visitor";
  // The offer lasts 30 s and 9.5 s remain, which the timer shows rounded down as 00:09.
  Advance(20.5);
  EXPECT_EQ(button->timer->timerText->text(), "00:09");
  EXPECT_TRUE(button->gameObject()->activeSelf());
  // 30.5 s have now passed in all, just over the offer's 30.
  Advance(10.0);
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "the offer's life is up";
}

}  // namespace
