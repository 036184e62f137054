#pragma once
// A UI root on a canvas with the scene's pointer events, and the autopilot's window tapper, stepped
// half a tap interval a frame: what the window tests share. Their windows draw their buttons
// (DrawnButton), for the tapper taps only what a tap reaches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/WindowTapper.h"
#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "test_support/WorldFixture.h"

// A button drawn where a tap finds it: an image of 160 x 80, each new one at its own spot of a grid
// so that the buttons of a window never cover each other.
inline Engine::Ptr<Engine::UI::Button> DrawnButton(const std::string& name, Engine::Transform* parent) {
  static int made = 0;
  const int spot = made++ % 30;
  auto go = Engine::UI::CreateUIObject(name, parent);
  auto* rect = Engine::UI::RectOf(*go);
  rect->SetSizeDelta({160.0f, 80.0f});
  rect->SetAnchoredPosition({-400.0f + 200.0f * static_cast<float>(spot % 5), -500.0f + 150.0f * static_cast<float>(spot / 5)});
  go->AddComponent<Engine::UI::Image>();
  return go->AddComponent<Engine::UI::Button>();
}

// The scene's UI root: a canvas the windows are drawn on, and the pointer events that reach them.
inline void DrawnUIRoot() {
  Core::UI::UIRoot::Instance = Engine::UI::CreateCanvas("UIRoot")->gameObject()->AddComponent<Core::UI::UIRoot>();
  Core::UI::UIRoot::Instance->ManualAwake();
  Engine::UI::CreateEventSystem("EventSystem");
}

class WindowTapperFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DrawnUIRoot();
    tapper = std::make_unique<App::WindowTapper>(*world);
  }
  void TearDown() override {
    tapper.reset();
    Core::UI::UIRoot::Instance = nullptr;
    WorldTest::TearDown();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      now += App::WindowTapper::kTapInterval / 2;
      Step();
      tapper->Frame(now, [this](const std::string& line) { heard.push_back(line); });
    }
  }

  std::unique_ptr<App::WindowTapper> tapper;
  double now = 0.0;
  std::vector<std::string> heard;
};
