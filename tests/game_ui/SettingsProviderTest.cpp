/*
 * Follows the settings window from its HUD button or a static Show through the popup chain to the
 * screen, and back out through the close button or Hide. The provider spawns the window and puts
 * an entry with an order into the chain, and the chain decides when the window is shown. Being
 * shown switches player input off and blocks interstitials; the tests check when each of these is
 * undone, which differs between the ways of closing. Both switches are static, so a test that sets
 * them by hand also sets them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "UIFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Core/UI/Settings/Settings_OpenButton.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/SettingsButtonCreator.h"

namespace {

using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::SettingsUIProvider;
using Core::UI::Providers::UIChainProvider;
using Engine::GameObject;
using Panel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;

// The settings provider at its default order in a chain: its window a fading content with a version
// line and a close button, its HUD button in a HUD panel.
class SettingsProviderTest : public UITest::UIFixture {
 protected:
  // The order matters: the services and the HUD come first, the prefabs are assigned before the
  // provider wakes, and the chain gets its list of providers before its own ManualAwake.
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    MakeHud();
    Engine::Application::SetVersion("1.4.2");
    settings.settingsUIPrefab = Engine::UI::UITemplate("SettingsUI", [](GameObject& root) {
      auto window = root.AddComponent<Core::UI::SettingsUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      window->closeButton = Engine::UI::CreateUIObject("Close", window->content->transform())->AddComponent<Engine::UI::Button>();
      window->appVersionText = Engine::UI::CreateUIObject("Version", window->content->transform())->AddComponent<Engine::UI::Text>();
      window->appVersionFormat = "Version {0}";
    });
    settings.settings_OpenButtonPrefab = Engine::UI::UITemplate("Settings_OpenButton", [](GameObject& root) {
      auto button = root.AddComponent<Core::UI::Settings_OpenButton>();
      button->panelType = Panel::Down_Left;
      root.AddComponent<Engine::UI::Button>();  // found by the button itself
    });
    settings.ManualAwake();
    // Records the order of the latest chain entry. It is registered under &settings as its owner,
    // which is how TearDown finds and removes it before the captured fixture goes away.
    settings.AddToChain().Add([this](const IUIChainProvider::AddToChainData& d) { lastOrder = d.order; }, &settings);
    chain.allUIChainProviders_Editor = {&settings};
    chain.ManualAwake();
  }
  void TearDown() override {
    settings.AddToChain().RemoveAll(&settings);
    chain.allUIChainProviders_Editor.clear();
    // The version belongs to the application and not to this fixture, so the build's own value is
    // put back.
    Engine::Application::SetVersion(Engine::Application::buildVersion());
    UIFixture::TearDown();
  }
  Core::UI::SettingsUI* Window() const { return settings.spawnedSettingsUI.get(); }
  // A spawned window need not be visible: it may be waiting in the chain or fading out. Tests
  // therefore check Window() for existence and this for visibility.
  bool WindowShown() const { return Window() && Window()->IsShown(); }

  SettingsUIProvider settings;
  UIChainProvider chain;
  float lastOrder = 0.0f;
};

TEST_F(SettingsProviderTest, TheStartPassAndTheHudCreatorMakeOneButtonWhosePressOpensTheWindowAtThreePointNine) {
  EXPECT_EQ(settings.generalOrder, 3);
  settings.ManualStart();
  auto creator = GameObject::Create("Creator")->AddComponent<Core::SettingsButtonCreator>();
  // The start pass has already made the button, so this second request must find it and add
  // nothing to the panel.
  creator->ManualStart();
  auto button = settings.spawnedSettings_OpenButton;
  ASSERT_TRUE(button);
  EXPECT_EQ(PanelOf(Panel::Down_Left)->childCount(), 1) << "one button in its panel";
  EXPECT_EQ(button->transform()->parent(), PanelOf(Panel::Down_Left));

  button->button->Press();
  // The window enters the chain 0.9 above the provider's general order of 3.
  EXPECT_FLOAT_EQ(lastOrder, 3.9f);
  ASSERT_TRUE(WindowShown());
  EXPECT_EQ(Window()->appVersionText->text(), "Version 1.4.2");
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());

  SettingsUIProvider::ButtonUI_Despawn();
  Step();  // destroyed at the frame's end
  EXPECT_FALSE(button);
  EXPECT_FALSE(settings.spawnedSettings_OpenButton);
}

TEST_F(SettingsProviderTest, CloseGivesInputBackAtOnceAndTheInterstitialsAndTheWindowGoAfterTheFade) {
  SettingsUIProvider::Show();
  auto window = settings.spawnedSettingsUI;
  ASSERT_TRUE(window);
  Advance(0.5);
  window->closeButton->Press();
  EXPECT_TRUE(InputOn()) << "input comes back at once";
  // The chain lets go of the entry when closing starts, so another popup need not wait for the
  // fade.
  EXPECT_FALSE(chain.curActionData);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_FALSE(InterstitialBlocked()) << "the close button clears the block itself";
  EXPECT_TRUE(window) << "still fading out";

  // Hidden by a call other than the button, the block lasts until the fade has ended.
  SettingsUIProvider::Show();
  // Taken again after the second Show, so that the checks below look at the window the provider
  // holds now.
  window = settings.spawnedSettingsUI;
  Advance(0.5);
  EXPECT_TRUE(InterstitialBlocked());
  SettingsUIProvider::Hide();
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
  // The extra 0.1 s carries the clock past the end of the fade, where the block is lifted and the
  // window destroyed.
  Advance(Core::UI::SettingsUI::kFadeTime + 0.1);
  EXPECT_FALSE(InterstitialBlocked());
  EXPECT_FALSE(window);
  EXPECT_FALSE(settings.spawnedSettingsUI);

  // Nothing to hide: input and the block stay as they are.
  Infrastructure::Services::InputSystem::InputEnable(false);
  Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = true;
  // Input is off and the block is on beforehand, the opposite of what a real Hide leaves behind,
  // so any side effect of this call would show.
  SettingsUIProvider::Hide();
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
  Infrastructure::Services::InputSystem::InputEnable(true);
  Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = false;
}

// The higher order wins: 50 stands before the window's 3.9. Show still spawns the window at once,
// but the effects on input and interstitials wait until the chain reaches it.
TEST_F(SettingsProviderTest, BehindAMoreUrgentPopupTheWindowIsMadeButWaitsAndAnInterruptionLeavesInputAlone) {
  Engine::Template urgent("urgent", [](GameObject&) {});
  auto push = [&] {
    // The template's address identifies the entry, and the same address is later passed to
    // ClearFromChain to take it out.
    settings.AddToChain().Invoke(IUIChainProvider::AddToChainData(&settings, &urgent, 50.0f, {}, {}, {}));
  };
  push();
  SettingsUIProvider::Show();
  ASSERT_TRUE(Window());
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(InterstitialBlocked());

  settings.ClearFromChain().Invoke(&urgent);
  EXPECT_TRUE(WindowShown());
  EXPECT_FALSE(InputOn());

  // This time the urgent entry arrives while the window is already showing, so the window is
  // interrupted instead of being kept waiting.
  push();
  EXPECT_FALSE(WindowShown()) << "faded out and kept";
  EXPECT_TRUE(Window());
  EXPECT_FALSE(InputOn()) << "an interruption changes neither input nor the block";
  EXPECT_TRUE(InterstitialBlocked());
  settings.ClearFromChain().Invoke(&urgent);
  // The same window returns without another call to Show, because its entry stayed in the chain.
  EXPECT_TRUE(WindowShown());
}

}  // namespace
