/*
 * Builds the settings window as a UI template: a panel with sound, music, vibration and graphics
 * rows, followed by the purchase, community, catalog and close buttons. Small helpers make the
 * rows, switches and sliders, and the Build functions put a component on a row and fill its fields
 * with the controls just created. The audio and vibration builders also store their component on
 * the window, because the console opener at the end takes its toggles from there. That makes the
 * build order matter.
 */
#include "content/Settings.h"

#include <memory>

#include "content/ContentAssets.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsController.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/GraphicsSettingsUI.h"
#include "game/BriskenExtensions/AdaptivePerfomance/Settings/VibrationSettingsUI.h"
#include "game/Core/UI/Helpers/SliderHelper.h"
#include "game/Core/UI/Settings/AudioSettingsUI.h"
#include "game/Core/UI/Settings/CheatsOpen.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "sdk_extensions/AppCatalog/AppCatalogButton.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Ptr;
using Engine::UI::RectOf;

Ptr<GameObject> Row(const char* name, Engine::Transform* parent) {
  auto row = Engine::UI::CreateUIObject(name, parent);
  row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  return row;
}

// Image and toggle share one object: the image is the area that takes the tap and also the graphic
// the toggle tints, so it is created first.
Ptr<Engine::UI::Toggle> Switch(const char* name, Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  auto image = go->AddComponent<Engine::UI::Image>();
  auto toggle = go->AddComponent<Engine::UI::Toggle>();
  toggle->SetTargetGraphic(image);
  return toggle;
}

// A 0..1 volume slider whose fill goes off at 0, with the companion that reports the release.
Ptr<Engine::UI::Slider> VolumeSlider(const char* name, Engine::Transform* parent, Ptr<SliderHelper>& helper) {
  // The helper goes out through the reference parameter and the slider through the return value,
  // so one call fills two fields of the audio component.
  auto go = Engine::UI::CreateUIObject(name, parent);
  go->AddComponent<Engine::UI::Image>();
  auto area = Engine::UI::CreateUIObject("Fill Area", go->transform());
  // Anchors from 0 to 1 with a size delta of 0 stretch the area over the whole slider, whatever
  // size the layout gives it.
  auto* rect = RectOf(*area);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  auto fill = Engine::UI::CreateUIObject("Fill", area->transform());
  // The fill takes no raycasts, so a drag that starts on it reaches the slider's own image
  // underneath.
  fill->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
  auto slider = go->AddComponent<Engine::UI::Slider>();
  slider->fillRect = Ptr<Engine::UI::RectTransform>(RectOf(*fill));
  helper = go->AddComponent<SliderHelper>();
  return slider;
}

// Makes the text setter for one quality level. The key settings_graphics_low is looked up as the
// asset Localization_settings_graphics_low, and the format {0} shows that text with nothing around
// it.
std::shared_ptr<Core::Localization::LocalizationTextSetter> QualityName(const char* key) {
  auto name = std::make_shared<Core::Localization::LocalizationTextSetter>();
  name->LocalizationObject = Ptr<Core::Localization::LocalizationObject>(
      &ContentAssets::Current().Get<Core::Localization::LocalizationObject>(std::string("Localization_") + key));
  name->format = "{0}";
  return name;
}

// Each line gets a slider, the slider's release helper and a toggle. The component is stored on
// the window at the end, and SettingsUITemplate later reads musicToggle and soundsToggle from it.
void BuildAudio(Core::UI::SettingsUI& window, Engine::Transform* panel) {
  auto audioGo = Engine::UI::CreateUIObject("Audio", panel);
  audioGo->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto audio = audioGo->AddComponent<Core::UI::AudioSettingsUI>();
  auto sounds = Row("Sounds", audioGo->transform());
  LocalizedLabel("Label", sounds->transform(), "settings_sounds", "Sounds");
  audio->soundsSlider = VolumeSlider("SoundsSlider", sounds->transform(), audio->soundsSliderHelper);
  audio->soundsToggle = Switch("SoundsToggle", sounds->transform());
  auto music = Row("Music", audioGo->transform());
  LocalizedLabel("Label", music->transform(), "settings_music", "Music");
  audio->musicSlider = VolumeSlider("MusicSlider", music->transform(), audio->musicSliderHelper);
  audio->musicToggle = Switch("MusicToggle", music->transform());
  window.audioSettings = audio;
}

void BuildVibration(Core::UI::SettingsUI& window, Engine::Transform* panel) {
  auto row = Row("Vibration", panel);
  auto vibration = row->AddComponent<UI::Settings::VibrationSettingsUI>();
  LocalizedLabel("Label", row->transform(), "settings_vibration", "Vibration");
  vibration->vibrationIcon = Engine::UI::CreateUIObject("Icon", row->transform())->AddComponent<Engine::UI::Image>();
  vibration->vibrationOnSprite = Engine::Rendering::Sprite::Create("Icon_Vibration_On", Engine::Rect(0, 0, 96, 96));
  vibration->vibrationOffSprite = Engine::Rendering::Sprite::Create("Icon_Vibration_Off", Engine::Rect(0, 0, 96, 96));
  // Starts on the off picture, so the icon has a sprite before the component first updates it.
  vibration->vibrationIcon->SetSprite(vibration->vibrationOffSprite);
  vibration->toggle = Switch("VibrationToggle", row->transform());
  window.vibrationSettings = vibration;
}

// Four quality levels from low to ultra, bound to the saved level by its controller.
void BuildGraphics(Engine::Transform* panel) {
  // The window gets no pointer to this component, unlike audio and vibration. The controller added
  // at the end of the row holds it instead.
  auto row = Row("Graphics", panel);
  auto graphics = row->AddComponent<UI::Settings::GraphicsSettingsUI>();
  graphics->leftButton = WindowButton("Left", row->transform());
  auto middle = Engine::UI::CreateUIObject("Quality", row->transform());
  middle->AddComponent<Engine::UI::VerticalLayoutGroup>();
  graphics->qualityText = DataText("QualityText", middle->transform());
  auto bar = Row("Bar", middle->transform());
  // Four segments for the four levels listed in graphicsSettings below; a level added or removed
  // there needs the same change here.
  for (const char* segment : {"Segment0", "Segment1", "Segment2", "Segment3"})
    graphics->qualityBarParts.push_back(Engine::UI::CreateUIObject(segment, bar->transform())->AddComponent<Engine::UI::Image>());
  graphics->rightButton = WindowButton("Right", row->transform());
  graphics->autoToggle = Switch("AutoToggle", row->transform());
  LocalizedLabel("Label", graphics->autoToggle->transform(), "settings_graphics_auto", "Auto");
  graphics->graphicsSettings = {
      {QualityName("settings_graphics_low"), Engine::Color(0.90f, 0.30f, 0.25f), 0},
      {QualityName("settings_graphics_medium"), Engine::Color(0.95f, 0.70f, 0.20f), 1},
      {QualityName("settings_graphics_high"), Engine::Color(0.45f, 0.80f, 0.30f), 2},
      {QualityName("settings_graphics_ultra"), Engine::Color(0.25f, 0.65f, 0.95f), 3},
  };
  graphics->disabledPartColor = Engine::Color(0.35f, 0.35f, 0.40f);
  graphics->changeQualityTime = 0.2f;
  // Added last, when the UI component it points to has its buttons, texts, bar and levels in
  // place.
  auto controller = row->AddComponent<AdaptivePerformance::GraphicsSettingsController>();
  controller->graphicsSettings = graphics;
}

// The publisher's catalog of other games: hidden until the remote configuration turns it on and
// the player qualifies; offline, a tap only shows the small no-connection note.
void BuildAppCatalogButton(GameObject& root, Engine::Transform* panel) {
  namespace Catalog = Kestrow::OrvantaExternals::AppCatalog;
  // The catalog component goes on this holder while the visible button is its child, so hiding the
  // content does not switch off the component that has to show it again.
  auto holder = Row("AppCatalog", panel);
  auto content = WindowButton("MoreGames", holder->transform());
  LocalizedLabel("Label", content->transform(), "settings_more_games", "More games");
  auto redDot = Engine::UI::CreateUIObject("RedDot", content->transform());
  redDot->AddComponent<Engine::UI::Image>();
  // Parented to the window root rather than the panel, so the note is not arranged as one more row
  // of the settings list.
  auto warning = Engine::UI::CreateUIObject("NoConnection", root.transform());
  LocalizedLabel("Text", warning->transform(), "app_catalog_no_connection", "No internet connection");
  auto popup = warning->AddComponent<Catalog::NoInternetConnectionWarning>();
  warning->SetActive(false);
  auto button = holder->AddComponent<Catalog::AppCatalogButton>();
  button->content = content->gameObject();
  button->button = content;
  button->redDot = redDot;
  button->noInternetConnectionWarning = popup;
}

}  // namespace

// Assembles the window in top to bottom order, since the panel's children appear in the order they
// are made. The window component sits on the root and the visible part on a child, which can then
// be hidden without turning the window itself off.
Engine::Template SettingsUITemplate() {
  return Engine::UI::UITemplate("SettingsUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::SettingsUI>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    Ptr<GameObject> content;
    auto panel = WindowContent(root, content);
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    // Hidden before the rows are added, so the controls below are created under an inactive
    // parent.
    content->SetActive(false);
    LocalizedLabel("Title", panel->transform(), "settings_title", "Settings");
    BuildAudio(*window, panel->transform());
    BuildVibration(*window, panel->transform());
    BuildGraphics(panel->transform());
    window->restorePurchasesButton = WindowButton("RestorePurchases", panel->transform());
    LocalizedLabel("Label", window->restorePurchasesButton->transform(), "settings_restore_purchases", "Restore purchases");
    window->discordButton = WindowButton("Community", panel->transform());
    LocalizedLabel("Label", window->discordButton->transform(), "settings_community", "Community");
    BuildAppCatalogButton(root, panel->transform());
    window->appVersionText = DataText("Version", panel->transform());
    // A version of 1.4.0 would read v1.4.0.
    window->appVersionFormat = "v{0}";
    window->closeButton = WindowButton("Close", panel->transform());
    LocalizedLabel("Label", window->closeButton->transform(), "settings_close", "Close");

    // The hidden console opener: the version label and the window's three toggles. Its code is
    // a setting of the build, never authored here.
    auto cheats = root.AddComponent<Core::UI::CheatsOpen>();
    // The version label gets a button on its own object. The three toggles below come from
    // audioSettings and vibrationSettings, so BuildAudio and BuildVibration must have run by now
    // or these pointers would be null.
    cheats->versionButton = window->appVersionText->gameObject()->AddComponent<Engine::UI::Button>();
    cheats->firstToggle = window->audioSettings->musicToggle;
    cheats->secondToggle = window->audioSettings->soundsToggle;
    cheats->thirdToggle = window->vibrationSettings->toggle;
  });
}

}  // namespace Content
