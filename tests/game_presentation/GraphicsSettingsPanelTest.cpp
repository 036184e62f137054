// The graphics panel of the settings screen over four quality entries, and the vibration panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pool.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsUI.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/VibrationSettingsUI.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioService.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Color;
using Engine::Ptr;
using ::UI::Settings::GraphicsSettingsUI;
using ::UI::Settings::VibrationSettingsUI;

const Color kDisabled(0.2f, 0.2f, 0.2f, 1.0f);
const Color kLevelColours[] = {Color(1, 0, 0, 1), Color(1, 1, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};

class SettingsPanelsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (auto key : {Audio::AudioKey::UI_Button_Simple_1, Audio::AudioKey::UI_Button_Switch_1}) {
      auto& data = sounds.emplace_back(std::make_unique<Audio::AudioData>());
      data->SetName(Audio::ToString(key));
      data->audioKey = key;
      data->audioClip = Engine::AudioClip::Create(Audio::ToString(key), 30.0f);
      audio.audioDictionary[key] = Ptr<Audio::AudioData>(data.get());
    }
    Infrastructure::Services::AudioService::Instance = &audio;
  }
  void TearDown() override {
    Infrastructure::Services::AudioService::Instance = nullptr;
    WorldTest::TearDown();
  }

  Ptr<GraphicsSettingsUI> MakeGraphics() {
    auto root = Engine::UI::CreateUIObject("Graphics");
    auto panel = root->AddComponent<GraphicsSettingsUI>();
    panel->leftButton = Engine::UI::CreateUIObject("Left", root->transform())->AddComponent<Engine::UI::Button>();
    panel->rightButton = Engine::UI::CreateUIObject("Right", root->transform())->AddComponent<Engine::UI::Button>();
    panel->autoToggle = Engine::UI::CreateUIObject("Auto", root->transform())->AddComponent<Engine::UI::Toggle>();
    panel->qualityText = Engine::UI::CreateUIObject("Quality", root->transform())->AddComponent<Engine::UI::Text>();
    for (int i = 0; i < 4; ++i) {
      panel->qualityBarParts.push_back(Engine::UI::CreateUIObject("Segment", root->transform())->AddComponent<Engine::UI::Image>());
      panel->graphicsSettings.push_back({nullptr, kLevelColours[i], i});
    }
    panel->disabledPartColor = kDisabled;
    panel->changeQualityTime = 0.25f;
    panel->OnQualitySettingsChanged.Add([this](int level) { events.push_back("quality " + std::to_string(level)); });
    panel->OnAutoSettingsChanged.Add([this](bool on) { events.push_back(on ? "auto on" : "auto off"); });
    return panel;
  }
  int Played() const { return world->System<Engine::PoolSystem>().SpawnedCount("AudioPlayer"); }
  size_t Pulses() const { return world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact); }

  Infrastructure::Services::AudioService audio;
  std::vector<std::unique_ptr<Audio::AudioData>> sounds;
  std::vector<std::string> events;
};

TEST_F(SettingsPanelsTest, SavedLevelsAreClampedToTheTableAndTheAutoFlagCountsAsATapWhenItChangesTheToggle) {
  struct Case {
    int saved;
    bool autoFlag;
    int shown;
    std::vector<std::string> events;
  };
  for (const auto& c : {Case{9, true, 3, {}}, Case{-4, false, 0, {"auto off"}}, Case{2, true, 2, {}}}) {
    SCOPED_TRACE(c.saved);
    events.clear();
    auto panel = MakeGraphics();  // the toggle starts on
    panel->Init(c.saved, c.autoFlag);
    EXPECT_EQ(panel->currentLevel(), c.shown);
    EXPECT_EQ(panel->autoToggle->isOn(), c.autoFlag);
    EXPECT_EQ(events, c.events);
    Engine::Object::DestroyImmediate(panel->gameObject());
  }
}

TEST_F(SettingsPanelsTest, AtEitherEndAStepOnlyClicksAndAStepInsideReportsTheLevelAndSwitchesAutoOff) {
  struct Case {
    int level;
    bool right;
    std::vector<std::string> events;
  };
  for (const auto& c : {Case{0, false, {}}, Case{3, true, {}}, Case{3, false, {"quality 2", "auto off"}},
                        Case{0, true, {"quality 1", "auto off"}}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.right ? " right" : " left"));
    auto panel = MakeGraphics();
    panel->Init(c.level, true);
    events.clear();
    const int played = Played();
    const size_t pulses = Pulses();
    (c.right ? panel->rightButton : panel->leftButton)->Press();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(panel->autoToggle->isOn(), c.events.empty()) << "auto stays unless a level was chosen";
    EXPECT_EQ(panel->currentLevel(), c.level) << "redrawn only when the controller calls back";
    EXPECT_EQ(Played() - played, 1);
    EXPECT_EQ(Pulses() - pulses, 1u);
    Engine::Object::DestroyImmediate(panel->gameObject());
  }
}

TEST_F(SettingsPanelsTest, SegmentsUpToTheLevelTakeItsColourAndTheRestTheDisabledColour) {
  auto panel = MakeGraphics();
  panel->Init(0, false);
  Advance(0.3);
  panel->SetQualitySettings(2);
  Advance(0.1);
  EXPECT_NE(panel->qualityBarParts[2]->color(), kLevelColours[2]) << "still turning";
  EXPECT_NE(panel->qualityBarParts[2]->color(), kDisabled);
  Advance(0.2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->qualityBarParts[i]->color(), i <= 2 ? kLevelColours[2] : kDisabled) << i;
  EXPECT_EQ(panel->qualityText->color(), kLevelColours[2]);

  panel->SetQualitySettings(3);
  panel->gameObject()->SetActive(false);  // disabled: the colours finish at once
  EXPECT_EQ(panel->qualityBarParts[3]->color(), kLevelColours[3]);
}

TEST_F(SettingsPanelsTest, VibrationOffRaisesBothEventsWithFalseShowsTheOffIconAndPulsesNothing) {
  auto root = Engine::UI::CreateUIObject("Vibration");
  auto panel = root->AddComponent<VibrationSettingsUI>();
  panel->toggle = root->AddComponent<Engine::UI::Toggle>();
  panel->vibrationIcon = Engine::UI::CreateUIObject("Icon", root->transform())->AddComponent<Engine::UI::Image>();
  panel->vibrationOnSprite = Engine::Rendering::Sprite::Create("on", Engine::Rect(0, 0, 8, 8));
  panel->vibrationOffSprite = Engine::Rendering::Sprite::Create("off", Engine::Rect(0, 0, 8, 8));
  std::vector<std::string> raised;
  panel->OnVibrationValueChanged.Add([&](bool on) { raised.push_back(on ? "panel on" : "panel off"); });
  auto any = VibrationSettingsUI::OnVibrationToggleValueChanged.Add([&](bool on) { raised.push_back(on ? "any on" : "any off"); });

  panel->Init(true);
  EXPECT_TRUE(panel->toggle->isOn());
  EXPECT_TRUE(Engine::Haptics::IsEnabled());
  EXPECT_FALSE(panel->vibrationIcon->sprite()) << "the template's picture until the first change";
  EXPECT_TRUE(raised.empty());

  const int played = Played();
  panel->toggle->SetIsOn(false);
  EXPECT_EQ(raised, (std::vector<std::string>{"any off", "panel off"}));
  EXPECT_EQ(panel->vibrationIcon->sprite(), panel->vibrationOffSprite);
  EXPECT_EQ(Played() - played, 1);
  EXPECT_EQ(Pulses(), 0u);
  VibrationSettingsUI::OnVibrationToggleValueChanged.Remove(any);
}

}  // namespace
