#pragma once
// A UI root and the autopilot's window tapper, stepped half a tap interval a frame: what the offer
// window tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/WindowTapper.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "test_support/WorldFixture.h"

class WindowTapperFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Core::UI::UIRoot::Instance =
        Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
    Core::UI::UIRoot::Instance->ManualAwake();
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
