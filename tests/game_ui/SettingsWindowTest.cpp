// The settings window's controls: the volume sliders snap and save on release, the toggles restore
// the last positive volume, vibration saves and pulses, and the hidden opener switches the
// console's trigger on for its exact code only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/console/DebugConsole.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Factory.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/VibrationSettingsUI.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/Settings/AudioSettingsUI.h"
#include "game/Core/UI/Settings/CheatsOpen.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace UITest {
namespace {

using Core::UI::AudioSettingsUI;
using Engine::GameObject;
using Engine::Ptr;

// Builds a settings window by hand over real services, with the save data and the click sound as
// members of the fixture. The audio dictionary and the locator are given pointers to those
// members, which stay valid because TearDown runs before the members are destroyed.
class SettingsWindowTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // The key stored in the data matches the key it is filed under, so a click requested by that
    // key finds this clip.
    click.audioKey = Audio::AudioKey::UI_Button_Simple_1;
    click.audioClip = Engine::AudioClip::Create("click", 30.0f);
    audio->audioDictionary[Audio::AudioKey::UI_Button_Simple_1] = Ptr<Audio::AudioData>(&click);
    // The save data must be registered before a window opens, since the controls read their
    // starting values from it and write back to it.
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
  }
  void TearDown() override {
    locator.reset();
    UIFixture::TearDown();
  }

  // A window with both volume rows, the vibration row and the cheat opener, made as the provider
  // makes it.
  Ptr<Core::UI::SettingsUI> Open(const std::string& password = "[version][music][sound]") {
    auto go = Engine::UI::CreateUIObject("Settings");
    // Assembled while inactive so that no component is enabled before its references are set.
    // Activation, ManualAwake and Show then follow in that order.
    go->SetActive(false);
    auto window = go->AddComponent<Core::UI::SettingsUI>();
    window->content = Engine::UI::CreateUIObject("Content", go->transform())->AddComponent<Engine::UI::CanvasGroup>();
    auto audioSettings = Engine::UI::CreateUIObject("Audio", window->content->transform())->AddComponent<AudioSettingsUI>();
    // Row receives the three pointers by reference and fills them in, so one helper serves both
    // volume rows. The window's audioSettings and vibrationSettings are not assigned here,
    // although tests use them: the window's own code has to fill them in.
    Row(*audioSettings, "Sounds", audioSettings->soundsSlider, audioSettings->soundsSliderHelper, audioSettings->soundsToggle);
    Row(*audioSettings, "Music", audioSettings->musicSlider, audioSettings->musicSliderHelper, audioSettings->musicToggle);
    auto vibration = Engine::UI::CreateUIObject("Vibration", window->content->transform())->AddComponent<UI::Settings::VibrationSettingsUI>();
    vibration->toggle = vibration->gameObject()->AddComponent<Engine::UI::Toggle>();
    window->appVersionText = Engine::UI::CreateUIObject("Version", window->content->transform())->AddComponent<Engine::UI::Text>();
    auto cheats = go->AddComponent<Core::UI::CheatsOpen>();
    cheats->password = password;
    cheats->versionButton = window->appVersionText->gameObject()->AddComponent<Engine::UI::Button>();
    cheats->firstToggle = audioSettings->musicToggle;
    cheats->secondToggle = audioSettings->soundsToggle;
    cheats->thirdToggle = vibration->toggle;
    go->SetActive(true);
    window->ManualAwake();
    window->Show();
    return window;
  }
  static void Row(AudioSettingsUI& owner, const char* name, Ptr<Engine::UI::Slider>& slider, Ptr<SliderHelper>& helper,
                  Ptr<Engine::UI::Toggle>& toggle) {
    auto go = Engine::UI::CreateUIObject(name, owner.transform());
    auto fill = Engine::UI::CreateUIObject("Fill", Engine::UI::CreateUIObject("Fill Area", go->transform())->transform());
    slider = go->AddComponent<Engine::UI::Slider>();
    // The fill is a separate object so that it can be hidden by itself; FillOn reads its active
    // flag.
    slider->fillRect = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*fill));
    helper = go->AddComponent<SliderHelper>();
    toggle = Engine::UI::CreateUIObject("Toggle", owner.transform())->AddComponent<Engine::UI::Toggle>();
  }
  // The finger leaves the slider at `value`.
  static void DragAndRelease(Engine::UI::Slider& slider, SliderHelper& helper, float value) {
    // SetValue stands for the drag and OnPointerUp for lifting the finger. They are separate steps
    // because the volume is saved at the release.
    slider.SetValue(value);
    Engine::UI::PointerEventData up;
    helper.OnPointerUp(up);
  }
  static void Tap(Engine::UI::Toggle& toggle) {
    Engine::UI::PointerEventData tap;
    toggle.OnPointerClick(tap);
  }
  static bool FillOn(const Engine::UI::Slider& slider) { return slider.fillRect->gameObject()->activeSelf(); }
  // A click is seen as one more spawned audio player, so tests compare the number before and after
  // a tap.
  int Clicks() const { return world->System<Engine::PoolSystem>().SpawnedCount("AudioPlayer"); }
  size_t Pulses() const { return world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact); }
  auto& Saved() { return *globalData.saveData; }

  Audio::AudioData click;
  Infrastructure::Services::GlobalData globalData;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
};

// Dragging to 0.05 is under 0.08, so the release saves 0 and the toggle and fill go off; the next
// tap brings back 0.1, neither the dragged 0.05 nor the default 0.8. Dragging to 0.5 is saved as
// it is, and switching off and on again returns to 0.5.
TEST_F(SettingsWindowTest, AReleasedSliderSnapsUnderEightHundredthsAndItsToggleRestoresTheLastPositiveVolume) {
  struct Case {
    float dragged;
    float saved;
    bool toggleAfterRelease;
    float restored;
  };
  for (const Case c : {Case{0.05f, 0.0f, false, 0.1f}, Case{0.5f, 0.5f, true, 0.5f}}) {
    SCOPED_TRACE(c.dragged);
    auto window = Open();
    auto& a = *window->audioSettings;
    DragAndRelease(*a.soundsSlider, *a.soundsSliderHelper, c.dragged);
    EXPECT_FLOAT_EQ(a.soundsSlider->value(), c.saved);
    EXPECT_EQ(a.soundsToggle->isOn(), c.toggleAfterRelease);
    EXPECT_EQ(FillOn(*a.soundsSlider), c.toggleAfterRelease);
    EXPECT_FLOAT_EQ(Saved().soundsSettings.value(), c.saved);
    // After the 0.5 case the toggle is still on and must first be tapped off, which saves 0. The
    // 0.05 case is already off, so both cases reach the next tap in the same state.
    if (a.soundsToggle->isOn()) {
      Tap(*a.soundsToggle);
      EXPECT_FLOAT_EQ(Saved().soundsSettings.value(), 0.0f);
    }
    Tap(*a.soundsToggle);
    EXPECT_TRUE(a.soundsToggle->isOn());
    EXPECT_TRUE(FillOn(*a.soundsSlider));
    EXPECT_FLOAT_EQ(a.soundsSlider->value(), c.restored);
    EXPECT_FLOAT_EQ(Saved().soundsSettings.value(), c.restored);
    // Destroyed immediately, so the second case opens a fresh window that starts from what the
    // first one saved.
    Engine::Object::DestroyImmediate(window->gameObject());
  }
}

TEST_F(SettingsWindowTest, NothingIsSavedWhileDraggingAndASavedSilentMusicShowsItsToggleOff) {
  // Set before Open, because the window takes its toggles and sliders from the saved values as it
  // opens.
  Saved().musicSettings.SetValue(0.0f);
  auto window = Open();
  auto& a = *window->audioSettings;
  EXPECT_FALSE(a.musicToggle->isOn());
  EXPECT_TRUE(a.soundsToggle->isOn()) << "the default 0.8";
  EXPECT_FLOAT_EQ(a.soundsSlider->value(), 0.8f);

  // There is no pointer-up after this, so the controls already show 0.3 while the save data still
  // holds 0.
  a.musicSlider->SetValue(0.3f);
  EXPECT_TRUE(a.musicToggle->isOn()) << "a positive drag switches it on";
  EXPECT_TRUE(FillOn(*a.musicSlider));
  EXPECT_FLOAT_EQ(Saved().musicSettings.value(), 0.0f) << "not saved before the release";
}

TEST_F(SettingsWindowTest, TheSoundToggleClicksTwiceTheMusicToggleOnceEachWithOneLightPulse) {
  // Vibration is off by default and the haptics follow the saved flag, so without this no pulse
  // would be counted.
  Saved().vibrationSettings.SetValue(true);
  auto window = Open();
  auto& a = *window->audioSettings;
  struct Case {
    const char* name;
    Engine::UI::Toggle* toggle;
    int clicks;
  };
  for (const Case c : {Case{"sounds", a.soundsToggle.get(), 2}, Case{"music", a.musicToggle.get(), 1}}) {
    SCOPED_TRACE(c.name);
    // Both counts carry on from one case to the next, so each case is measured by the difference.
    const int clicksBefore = Clicks();
    const size_t pulsesBefore = Pulses();
    Tap(*c.toggle);
    EXPECT_EQ(Clicks() - clicksBefore, c.clicks);
    EXPECT_EQ(Pulses() - pulsesBefore, 1u);
  }
}

// The first tap goes from off to on: it saves true, enables the haptics and gives one pulse. The
// second saves false and disables them, and the count stays at 1.
TEST_F(SettingsWindowTest, VibrationIsSavedAndSwitchedAndOnlySwitchingItOnPulses) {
  auto window = Open();
  auto& toggle = *window->vibrationSettings->toggle;
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(Engine::Haptics::IsEnabled()) << "the saved flag switches the haptics";

  Tap(toggle);
  EXPECT_TRUE(Saved().vibrationSettings.value());
  EXPECT_TRUE(Engine::Haptics::IsEnabled());
  EXPECT_EQ(Pulses(), 1u);
  Tap(toggle);
  EXPECT_FALSE(Saved().vibrationSettings.value());
  EXPECT_FALSE(Engine::Haptics::IsEnabled());
  // Haptics are switched by a static flag that the second tap left off, so it is turned back on
  // for later tests. The count below also shows that this call gives no pulse.
  Engine::Haptics::SetEnabled(true);
  EXPECT_EQ(Pulses(), 1u) << "no pulse for switching off";
}

TEST_F(SettingsWindowTest, TheExactCodeSwitchesTheTriggerOnAndAnExtraKeyBlocksItUntilTheWindowReopens) {
  auto& console = Engine::Console::DebugConsole::Current();
  // Enters keys through the real controls: the version key is a button press, while music and
  // sound are taps that also flip their volume toggles. A tap counts as a key whether it switches
  // on or off.
  auto enter = [this](Core::UI::SettingsUI& window, const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
      if (key == "version") window.GetComponent<Core::UI::CheatsOpen>()->versionButton->Press();
      if (key == "music") Tap(*window.audioSettings->musicToggle);
      if (key == "sound") Tap(*window.audioSettings->soundsToggle);
    }
  };
  auto window = Open();
  // The last three keys are the right code, but the entry is compared as a whole, so the extra
  // music key in front spoils it.
  enter(*window, {"music", "version", "music", "sound"});
  EXPECT_EQ(window->GetComponent<Core::UI::CheatsOpen>()->currentPassword(), "[music][version][music][sound]");
  EXPECT_FALSE(console.IsTriggerEnabled()) << "the extra key stays";
  // Hiding the window clears what was entered, which is the way to start over after a wrong key.
  window->gameObject()->SetActive(false);  // closed
  EXPECT_TRUE(window->GetComponent<Core::UI::CheatsOpen>()->currentPassword().empty());
  window->gameObject()->SetActive(true);
  window->Show();
  enter(*window, {"version", "music", "sound"});
  EXPECT_TRUE(console.IsTriggerEnabled());
  EXPECT_FALSE(log.Contains("[version][music][sound]")) << "the code is never written to the log";

  // The trigger outlives the window, so it is switched off here; otherwise the final check would
  // see the state left by the successful entry.
  console.SetIsTriggerEnabled(false);
  Engine::Object::DestroyImmediate(window->gameObject());
  window = Open("");
  enter(*window, {"version"});
  window->GetComponent<Core::UI::CheatsOpen>()->versionButton->Press();
  EXPECT_FALSE(console.IsTriggerEnabled()) << "an empty code matches nothing";
}

}  // namespace
}  // namespace UITest
