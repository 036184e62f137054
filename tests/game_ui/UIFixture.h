/*
 * Builds a fresh world with one UI root for each test and, on request, the providers and services
 * that a window's blocking switches act on, then offers simple probes for the result. SetUp makes
 * just the root: a test calls MakeServices before InputOn, SoundsOn or ShowOverlay, and MakeHud
 * before PanelOf, because those read members that stay null until then. Code under test finds
 * these objects through static Instance pointers, so the statics are cleared both before building
 * and before destroying. Prefabs are templates written in code, whose lambdas attach the
 * components and wire their fields.
 */
#pragma once
// A UI root on a fresh world, with the services the blocking switches reach: the joystick area
// (through the input service), the game-sounds mixer parameter and the advert block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Core.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Core/UI/Foundation/UIConfigurationHelper.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace UITest {

using Core::UI::UIRoot;
using Core::UI::Foundation::UIConfig;

// The smallest element a root can register: it answers whatever config the test stored in it and
// its own transform.
class Window : public Engine::Behaviour, public Core::UI::Foundation::IConfigurableUIElement {
 public:
  UIConfig config;
  Engine::UI::RectTransform* RectTransform() const override {
    // The cast gives null unless the object was created with a RectTransform, which is why
    // MakeWindow goes through CreateWith.
    return dynamic_cast<Engine::UI::RectTransform*>(transform());
  }
  const UIConfig& Config() const override { return config; }
};

// A provider whose show and hide the test calls itself.
class BlockingProvider : public Core::UI::Providers::UIProviderBase {
 public:
  using UIProviderBase::OnHide;
  using UIProviderBase::OnShow;
};

class UIFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Must come before MakeRoot: it nulls UIRoot::Instance, so run afterwards it would leave the
    // test without a reachable root.
    ResetStatics();
    MakeRoot();
  }
  void TearDown() override {
    // The static pointers are nulled while their targets still live, since the resets below
    // destroy them. The world goes last, after the providers that refer to objects in it.
    ResetStatics();
    hud.reset();
    unmask.reset();
    audio.reset();
    // input was handed inputProvider's plain address in MakeServices, so it is destroyed before
    // the provider.
    input.reset();
    inputProvider.reset();
    WorldTest::TearDown();
  }
  static void ResetStatics() {
    UIRoot::Instance = nullptr;
    Core::UI::Foundation::UIConfigurationHelper::ResetForNewRun();
    Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = false;
    Infrastructure::Services::InputSystem::Instance = nullptr;
    Infrastructure::Services::AudioService::Instance = nullptr;
    Core::UI::Providers::TutorialUnmaskUIProvider::Instance = nullptr;
    Orvanta::ResetForNewRun();
  }
  void MakeRoot() {
    // A test may call this again after NewWorld; root then refers to the newest one.
    root = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<UIRoot>();
    root->ManualAwake();
  }
  Engine::Ptr<Window> MakeWindow(UIConfig config = {}, const std::string& name = "Window") {
    auto window = Engine::GameObject::CreateWith<Engine::UI::RectTransform>(name)->AddComponent<Window>();
    // Set after AddComponent, so the config is in place from here on, before the test registers
    // the window. The window has no parent until then.
    window->config = config;
    return window;
  }
  // The root's children by name, in drawing order.
  std::vector<std::string> Layers() const {
    std::vector<std::string> names;
    for (int i = 0; i < root->transform()->childCount(); ++i) names.push_back(root->transform()->GetChild(i)->gameObject()->name());
    return names;
  }

  // Joystick area, game sounds and tutorial highlight, observable from the test.
  void MakeServices() {
    inputProvider = std::make_unique<Core::UI::Providers::InputUIProvider>();
    input = std::make_unique<Infrastructure::Services::InputSystem>();
    audio = std::make_unique<Infrastructure::Services::AudioService>();
    unmask = std::make_unique<Core::UI::Providers::TutorialUnmaskUIProvider>();
    // InputOn later reads the active flag of this joystick area through the reader's inputField,
    // so that field has to be wired here.
    inputProvider->inputUIPrefab = Engine::Template("ui_fixture_joystick", [](Engine::GameObject& screen) {
      auto reader = screen.AddComponent<Core::UI::InputReader>();
      auto area = Engine::GameObject::Create("JoystickArea");
      area->transform()->SetParent(screen.transform(), false);
      reader->inputField = area->AddComponent<Engine::UI::CanvasGroup>();
      area->AddComponent<Engine::VirtualJoystick>();
    });
    input->inputUIProvider = inputProvider.get();
    Infrastructure::Services::InputSystem::Instance = input.get();
    // InputOn needs a spawned joystick screen, so input is switched on once here, after the prefab
    // and Instance are in place.
    Infrastructure::Services::InputSystem::InputEnable(true);

    mixer = Engine::AudioMixer::Create("Mixer");
    mixer->AddGroup("Master");
    // Starts at 0, the level SoundsOn counts as audible. The name must match the one SoundsOn
    // reads.
    mixer->ExposeParameter("GameSoundsVolume", 0.0f);
    audio->mixer = mixer;
    Infrastructure::Services::AudioService::Instance = audio.get();

    unmask->prefab = Engine::UI::UITemplate("ui_fixture_unmask", [](Engine::GameObject& root) {
      auto overlay = root.AddComponent<Core::UI::TutorialUnmaskUI>();
      auto content = Engine::UI::CreateUIObject("Highlight", root.transform());
      overlay->content = content->AddComponent<Engine::UI::CanvasGroup>();
      Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
      // Starts inactive, so a test that finds the content active knows that a show switched it on.
      content->SetActive(false);
    });
    unmask->ManualAwake();
  }
  // Shows the tutorial overlay and answers its content, which its animations switch.
  Engine::Ptr<Engine::GameObject> ShowOverlay() {
    Core::UI::Providers::TutorialUnmaskUIProvider::Show({});
    return unmask->spawnedUI->content->gameObject();
  }
  // A HUD template with the given panels (a top-right and a bottom-left one unless told), each a
  // vertical layout group; the HUD blocks player input while shown.
  using HudPanel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;
  void MakeHud(std::vector<HudPanel> panels = {HudPanel::Top_Right, HudPanel::Down_Left}) {
    using Panel = HudPanel;
    hud = std::make_unique<Core::UI::Providers::OnScreenUIProvider>();
    // The panel list is captured by value because the template keeps its lambda after MakeHud has
    // returned.
    hud->onScreenUIPrefab = Engine::Template("ui_fixture_hud", [panels](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::UI::OnScreenUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->content = content->AddComponent<Engine::UI::CanvasGroup>();
      ui->config.disablePlayerInput = true;
      for (Panel type : panels) {
        auto panel = Engine::UI::CreateUIObject("Panel", content->transform());
        panel->AddComponent<Engine::UI::VerticalLayoutGroup>();
        auto rect = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(panel->transform()));
        // Both rects of the entry are the panel itself, so the partParent that PanelOf reads leads
        // to the panel object.
        ui->panelSettings.push_back({type, rect, rect});
      }
    });
    hud->ManualAwake();
  }
  Engine::Transform* PanelOf(Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType type) const {
    // The HUD must have been spawned, and the type must be one of the panels given to MakeHud,
    // because the lookup has no fallback.
    return hud->spawnedUI->panelSettingsMap.at(type).partParent.get();
  }
  bool InputOn() const { return inputProvider->spawnedInputUI->inputField->gameObject()->activeSelf(); }
  // Lets a sound fade finish and answers whether the game sounds are audible.
  bool SoundsOn() {
    // This moves the clock by a full second, which a test that also times a window has to count
    // in.
    Advance(1.0);
    float db = 1234.0f;
    mixer->GetFloat("GameSoundsVolume", db);
    // The level is in decibels: 0 gives true, while a faded-out level such as -80 gives false.
    return db > -1.0f;
  }
  static bool InterstitialBlocked() { return Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled; }
  static void SetOnline(bool online) {
    Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : Engine::Net::NetworkReachability::NotReachable);
  }

  Engine::Ptr<UIRoot> root;
  std::unique_ptr<Core::UI::Providers::InputUIProvider> inputProvider;
  std::unique_ptr<Infrastructure::Services::InputSystem> input;
  std::unique_ptr<Infrastructure::Services::AudioService> audio;
  // Shared with the audio service, so the fixture can read the parameter that the service changes.
  std::shared_ptr<Engine::AudioMixer> mixer;
  std::unique_ptr<Core::UI::Providers::TutorialUnmaskUIProvider> unmask;
  Engine::Ptr<Engine::GameObject> highlight;
  std::unique_ptr<Core::UI::Providers::OnScreenUIProvider> hud;
};

}  // namespace UITest
