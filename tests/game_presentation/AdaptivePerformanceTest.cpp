#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/render/Display.h"
#include "engine/ui/Screen.h"
#include "game/BriskenExtensions/AdaptivePerfomance/AdaptivePerformanceController.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsController.h"
#include "game/BriskenExtensions/SimpleShadows/SimpleShadowController.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;
using AdaptivePerformance::AdaptivePerformanceController;

namespace {

class AdaptivePerformanceTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    Make();
    Engine::Display::SetDisplay(1080, 1920, 120);
    changes.clear();
    sub = AdaptivePerformanceController::OnQualityChangeEvent.Add([this](int level) { changes.push_back(level); });
  }
  void Make() {
    if (controller) Engine::Object::DestroyImmediate(controller->gameObject());
    auto go = Engine::GameObject::Create("Adaptive performance");
    controller = go->AddComponent<AdaptivePerformanceController>();
    c().targetFPS = 30;
    c().checkFPSPause = {5, 10, 30};
    c().ultraQualityPreset = {true, 3, 1.0f, {}};
    c().highQualityPreset = {true, 2, 0.9f, {}};
    c().mediumQualityPreset = {true, 1, 0.8f, {}};
    c().lowQualityPreset = {true, 0, 0.5f, {}};
  }
  void TearDown() override {
    AdaptivePerformanceController::OnQualityChangeEvent.Remove(sub);
    locator.reset();
    WorldTest::TearDown();
  }
  AdaptivePerformanceController& c() { return *controller; }
  void StartAt(int savedLevel, bool autoOn = false) {
    globalData.saveData->qualitySettings.SetValue(savedLevel);
    globalData.saveData->autoQualitySettings.SetValue(autoOn);
    c().ManualStart();
  }
  int Saved() const { return globalData.saveData->qualitySettings.value(); }

  std::unique_ptr<ServiceLocator> locator;
  GlobalData globalData;
  Engine::Ptr<AdaptivePerformanceController> controller;
  std::vector<int> changes;
  Engine::SubscriptionId sub = 0;
};

TEST_F(AdaptivePerformanceTest, StartAppliesThePresetNearestTheSavedLevel) {
  struct Case {
    int saved, applied;
  };
  for (Case k : {Case{2, 2}, Case{5, 3}, Case{-1, 0}}) {
    Make();
    StartAt(k.saved);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), k.applied) << k.saved;
    EXPECT_EQ(c().qualityLevelDebug, k.applied);
  }
}

// A saved level outside the presets starts the nearest end with a line naming the key; one far
// below them overflowed the distance to them before.
TEST_F(AdaptivePerformanceTest, ASavedLevelOutsideThePresetsStartsTheNearestEndWithALine) {
  struct Case {
    int saved, applied;
  };
  for (Case k : {Case{5, 3}, Case{-1, 0}, Case{std::numeric_limits<int>::max(), 3}, Case{std::numeric_limits<int>::min(), 0},
                 Case{std::numeric_limits<int>::min() + 2, 0}}) {
    SCOPED_TRACE(k.saved);
    log.Clear();
    Make();
    StartAt(k.saved);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), k.applied);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Saved \"QualitySettings\": currentValue " + std::to_string(k.saved) +
                                                            " is out of range (0 to 3); " + std::to_string(k.applied) + " is used."));
  }
}

TEST_F(AdaptivePerformanceTest, PresetsSetFrameCapQualityResolutionAndShadows) {
  StartAt(2);
  EXPECT_TRUE(log.Contains("Screen refresh rate120"));
  EXPECT_EQ(c().screenResolution, Engine::Vector2Int(1080, 1920));
  struct Case {
    void (AdaptivePerformanceController::*apply)();
    int fps, level, width, height;
    bool expensive, blobShadows;
  };
  for (Case k : {Case{&AdaptivePerformanceController::SetUltraSettings, 120, 3, 1080, 1920, true, false},
                 Case{&AdaptivePerformanceController::SetHighSettings, 120, 2, 972, 1728, true, false},
                 Case{&AdaptivePerformanceController::SetMediumSettings, 60, 1, 864, 1536, false, true},
                 Case{&AdaptivePerformanceController::SetLowSettings, 60, 0, 540, 960, false, true}}) {
    (c().*k.apply)();
    EXPECT_EQ(Engine::Application::targetFrameRate(), k.fps);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), k.level);
    EXPECT_EQ(Engine::QualitySettings::lastApplyExpensiveChanges(), k.expensive);
    EXPECT_EQ(Engine::Screen::width(), k.width);
    EXPECT_EQ(Engine::Screen::height(), k.height);
    EXPECT_EQ(SimpleShadowController::SimpleShadowsEnabled(), k.blobShadows);
    EXPECT_EQ(c().curGraphicPreset->qualityLevel, k.level);
  }
}

TEST_F(AdaptivePerformanceTest, HysteresisAroundTheTarget) {
  struct Case {
    float avg;
    int level;
  };
  StartAt(2);
  for (Case k : {Case{19.4f, 1}, Case{20.4f, 2}, Case{50.4f, 3}, Case{50.0f, 2}, Case{25.0f, 2},
                 Case{std::numeric_limits<float>::quiet_NaN(), 2}}) {
    globalData.saveData->qualitySettings.SetValue(2);
    changes.clear();
    c().avgFPS = k.avg;
    c().ChoseSettings();
    EXPECT_EQ(c().curGraphicPreset->qualityLevel, k.level) << k.avg;
    EXPECT_EQ(Saved(), k.level) << k.avg;
    EXPECT_EQ(changes, k.level == 2 ? std::vector<int>{} : std::vector<int>{k.level}) << k.avg;
  }
}

TEST_F(AdaptivePerformanceTest, EndsOfTheRangeAndPresetsLockedOutOfAuto) {
  StartAt(0);
  c().avgFPS = 5.0f;
  c().ChoseSettings();
  EXPECT_EQ(c().curGraphicPreset->qualityLevel, 0);
  EXPECT_EQ(Saved(), 0);
  EXPECT_TRUE(changes.empty());

  // Medium may not be chosen automatically: stepping up from low skips to high.
  c().mediumQualityPreset.isAutoChange = false;
  c().avgFPS = 60.0f;
  c().ChoseSettings();
  EXPECT_EQ(c().curGraphicPreset->qualityLevel, 2);
  c().avgFPS = 5.0f;
  c().ChoseSettings();
  EXPECT_EQ(c().curGraphicPreset->qualityLevel, 0);
  // ... but the saved level still reaches it.
  globalData.saveData->qualitySettings.SetValue(1);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(c().qualityLevelDebug, 1);
}

TEST_F(AdaptivePerformanceTest, WindowsGrowAndTheLastLengthRepeats) {
  c().targetFPS = 60;  // the headless frame rate: no step
  StartAt(2, true);
  struct Case {
    double until;
    bool windowEnded;
    int index;
  };
  double now = 0.0;
  for (Case k : {Case{4.9, false, 0}, Case{5.1, true, 1}, Case{14.9, false, 1}, Case{15.1, true, 2},
                 Case{44.9, false, 2}, Case{45.1, true, 2}, Case{74.9, false, 2}, Case{75.1, true, 2}}) {
    c().avgFPS = 0.0f;
    Advance(k.until - now);
    now = k.until;
    if (k.windowEnded) {
      EXPECT_NEAR(c().avgFPS, 60.0f, 0.01f) << k.until;
    } else {
      EXPECT_EQ(c().avgFPS, 0.0f) << k.until;
    }
    EXPECT_EQ(c().curCheckFPSIndex, k.index) << k.until;
  }
  EXPECT_TRUE(changes.empty());
}

TEST_F(AdaptivePerformanceTest, AFastGameStepsUpAtTheEndOfAWindow) {
  StartAt(1, true);
  Advance(5.1);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(Saved(), 2);
}

TEST_F(AdaptivePerformanceTest, AnAdvertOverTheWholeWindowChangesNothing) {
  StartAt(1, true);
  AdsProvider::OnInterstitialStart.Invoke();
  EXPECT_FALSE(c().isRecorded);
  Advance(5.1);
  EXPECT_TRUE(std::isnan(c().avgFPS));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Saved(), 1);
  AdsProvider::OnInterstitialEnd.Invoke();
  EXPECT_TRUE(c().isRecorded);
}

TEST_F(AdaptivePerformanceTest, TheAutoFlagStopsAndRestartsMeasuringFromTheWindowReached) {
  c().targetFPS = 60;
  StartAt(2, true);
  Advance(5.1);
  ASSERT_EQ(c().curCheckFPSIndex, 1);
  globalData.saveData->autoQualitySettings.SetValue(false);
  EXPECT_FALSE(c().autoSettingsRoutine.IsRunning());
  Advance(20.0);
  EXPECT_EQ(c().curCheckFPSIndex, 1);
  globalData.saveData->autoQualitySettings.SetValue(true);
  Advance(9.9);
  EXPECT_EQ(c().curCheckFPSIndex, 1);
  Advance(0.2);
  EXPECT_EQ(c().curCheckFPSIndex, 2);
}

class GraphicsSettingsControllerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
  }
  void TearDown() override {
    locator.reset();
    WorldTest::TearDown();
  }
  std::unique_ptr<ServiceLocator> locator;
  GlobalData globalData;
};

TEST_F(GraphicsSettingsControllerTest, ScreenChoicesAreSavedAndSavedLevelsShown) {
  globalData.saveData->qualitySettings.SetValue(1);
  auto go = Engine::GameObject::Create("Settings");
  auto screen = go->AddComponent<::UI::Settings::GraphicsSettingsUI>();
  for (int level = 0; level < 4; ++level) screen->graphicsSettings.push_back({nullptr, Engine::Color::white(), level});
  auto controller = go->AddComponent<AdaptivePerformance::GraphicsSettingsController>();
  controller->graphicsSettings = screen;
  Step();
  EXPECT_EQ(screen->currentLevel(), 1);

  screen->OnQualitySettingsChanged.Invoke(3);
  screen->OnAutoSettingsChanged.Invoke(false);
  EXPECT_EQ(globalData.saveData->qualitySettings.value(), 3);
  EXPECT_FALSE(globalData.saveData->autoQualitySettings.value());
  EXPECT_EQ(screen->currentLevel(), 3);

  globalData.saveData->qualitySettings.SetValue(0);
  EXPECT_EQ(screen->currentLevel(), 0);
}

}  // namespace
