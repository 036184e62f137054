#include "content/UI.h"

#include "content/Managers.h"
#include "content/Income.h"
#include "content/BattlePass.h"
#include "content/DailyPass.h"
#include "content/Offers.h"

#include <string>

#include "content/ContentAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/assets/Resources.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/tween/Ease.h"
#include "engine/ui/InputField.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "content/Progression.h"
#include "content/RvBoosts.h"
#include "content/Monowheel.h"
#include "content/PushCart.h"
#include "content/ScreenOverlays.h"
#include "content/Shop.h"
#include "content/Settings.h"
#include "content/Wardrobe.h"
#include "content/TutorialScreens.h"
#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessItemBar.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/Businesses/BusinessUnlockUI.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUI.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/BusinessTaskUITargetShower.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/Businesses/TaskCompassUI.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpUI.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Core/UI/InterstitialTimerUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionTutorial.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualBar.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Settings/SettingsUI.h"
#include "game/Core/UI/Settings/Settings_OpenButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Core/UI/UIProvider/InterstitialTimerUIProvider.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Helpers/Timer/TimerWithUI.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarning.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Core/UI/UIProvider/PlayerStatusUIProvider.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Core/UI/PlayerStatus/PlayerStatusUI.h"
#include "game/Core/UI/ProgressBar/AnimatedProgressBar.h"
#include "game/Core/UI/ProgressBar/StarsProgressBar.h"
#include "game/Core/Skins/SkinPreset.h"
#include "content/PlayerContent.h"
#include "content/Leaderboard.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Helpers/SafeArea/SafeAreaLayout.h"
#include "game/Localization/TextSetter/LocalizationSelfInitializer.h"

namespace Content {

namespace P = Core::UI::Providers;
using Engine::GameObject;
using Panel = P::OnScreenUIProvider::OnScreenUIPanelType;

namespace {

using Engine::UI::RectOf;

// A full-screen container that the safe area keeps clear of notches and rounded corners.
// Spreads the object over the whole of its parent.
void Stretch(GameObject& go) {
  auto* rect = RectOf(go);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
}

Engine::Ptr<GameObject> SafeAreaContainer(Engine::Transform* parent) {
  auto safe = Engine::UI::CreateUIObject("SafeArea", parent);
  auto* rect = RectOf(*safe);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  safe->AddComponent<Kestrow::Helpers::SafeAreaLayout>()->safeContent = Engine::Ptr<Engine::UI::RectTransform>(rect);
  return safe;
}

struct PanelLook {
  Panel type;
  const char* name;
  Engine::Vector2 anchor;
  bool vertical;
};

// Every screen panel: a corner or edge of the safe area stacking its elements.
constexpr PanelLook kPanels[] = {
    {Panel::Up_Left, "Up_Left", {0.0f, 1.0f}, true},
    {Panel::Up_Right, "Up_Right", {1.0f, 1.0f}, true},
    {Panel::Up_Center, "Up_Center", {0.5f, 1.0f}, false},
    {Panel::Middle_Left, "Middle_Left", {0.0f, 0.5f}, true},
    {Panel::Middle_Right, "Middle_Right", {1.0f, 0.5f}, true},
    {Panel::Down_Left, "Down_Left", {0.0f, 0.0f}, false},
    {Panel::Down_Right, "Down_Right", {1.0f, 0.0f}, false},
    {Panel::TopAngle_Right, "TopAngle_Right", {1.0f, 1.0f}, false},
    {Panel::Top_Right, "Top_Right", {1.0f, 1.0f}, false},
    {Panel::Top_Angle_Left, "Top_Angle_Left", {0.0f, 1.0f}, false},
};

void BuildHud(GameObject& root) {
  auto ui = root.AddComponent<Core::UI::OnScreenUI>();
  auto* rootRect = RectOf(root);
  rootRect->SetAnchorMin({0.0f, 0.0f});
  rootRect->SetAnchorMax({1.0f, 1.0f});
  rootRect->SetSizeDelta({0.0f, 0.0f});
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  ui->content = content->AddComponent<Engine::UI::CanvasGroup>();
  auto* contentRect = RectOf(*content);
  contentRect->SetAnchorMin({0.0f, 0.0f});
  contentRect->SetAnchorMax({1.0f, 1.0f});
  contentRect->SetSizeDelta({0.0f, 0.0f});
  auto safe = SafeAreaContainer(content->transform());
  for (const PanelLook& look : kPanels) {
    auto panel = Engine::UI::CreateUIObject(look.name, safe->transform());
    auto* rect = RectOf(*panel);
    rect->SetAnchorMin(look.anchor);
    rect->SetAnchorMax(look.anchor);
    rect->SetPivot(look.anchor);
    if (look.vertical) {
      panel->AddComponent<Engine::UI::VerticalLayoutGroup>();
    } else {
      panel->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    }
    auto handle = Engine::Ptr<Engine::UI::RectTransform>(rect);
    ui->panelSettings.push_back({look.type, handle, handle});
    if (look.type == Panel::Up_Center) BuildMonowheelTimer(*panel->transform());
    if (look.type == Panel::Up_Right) BuildIncomeMultiplierPanel(*panel->transform());
  }
  // The HUD blocks nothing: the player walks while it shows.
  ui->config = {};
}

void BuildCounter(GameObject& root, Infrastructure::Currencies::CurrencyType currency, int siblingIndex) {
  auto counter = root.AddComponent<Core::UI::CurrencyUI>();
  counter->currencyType = currency;
  counter->panelType = Panel::Top_Right;
  counter->siblingIndex = siblingIndex;
  RectOf(root)->SetSizeDelta({240.0f, 80.0f});
  auto element = root.AddComponent<Engine::UI::LayoutElement>();
  element->SetPreferredWidth(240.0f);
  element->SetPreferredHeight(80.0f);
  root.AddComponent<Core::UI::OnScreenUIPart>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  counter->content = content;
  auto value = Engine::UI::CreateUIObject("Value", content->transform());
  counter->valueText = value->AddComponent<Engine::UI::Text>();
  // The counter only shows its amount: its text reaching over the corner's settings button must
  // leave that button the touches.
  counter->valueText->SetRaycastTarget(false);
}

void FillHudProvider(P::OnScreenUIProvider& provider) {
  provider.onScreenUIPrefab = Engine::UI::UITemplate("OnScreenUI", BuildHud);
}

void FillCurrencyUIProvider(P::CurrencyUIProvider& provider) {
  using Infrastructure::Currencies::CurrencyType;
  provider.moneyBarPrefab = Engine::UI::UITemplate("MoneyBar", [](GameObject& root) { BuildCounter(root, CurrencyType::BlueMoney, 0); });
  provider.gemBarPrefab = Engine::UI::UITemplate("GemBar", [](GameObject& root) { BuildCounter(root, CurrencyType::Gem, 1); });
}

}  // namespace

// A label in the shipped Latin font, localized by itself from the text table once the
// localization service is up.
Engine::Ptr<Engine::UI::Text> LocalizedLabel(const char* name, Engine::Transform* parent, const char* key,
                                             const char* englishText) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  auto text = go->AddComponent<Engine::UI::Text>();
  text->SetText(englishText);
  if (auto font = Engine::Assets::Resources::Load<const Engine::UI::FontAsset>("Fonts/Latin")) {
    text->SetFont(font);
    text->SetFontSharedMaterial(font->material);
  }
  auto localizer = go->AddComponent<Core::Localization::LocalizationSelfInitializer>();
  localizer->textToSet = text;
  localizer->key = key;
  return text;
}

namespace {

// The style windows: a title over three bars, the third taken after a video or for gems. Each bar
// stacks its preview (the select button, outlined when chosen), its figures and its buttons.
constexpr int kStyleBars = 3;

}  // namespace

Engine::Ptr<GameObject> SizedBox(const char* name, Engine::Transform* parent, float width, float height) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  Engine::UI::RectOf(*go)->SetSizeDelta({width, height});
  auto size = go->AddComponent<Engine::UI::LayoutElement>();
  size->SetPreferredWidth(width);
  size->SetPreferredHeight(height);
  return go;
}

namespace {

Engine::Ptr<Engine::UI::Button> StyleBarButton(const char* name, Engine::Transform* parent, const char* key, const char* english) {
  auto go = SizedBox(name, parent, 220.0f, 90.0f);
  go->AddComponent<Engine::UI::Image>();
  auto button = go->AddComponent<Engine::UI::Button>();
  LocalizedLabel("Label", go->transform(), key, english);
  return button;
}

// The parts every bar has: the preview that selects, its outline (off until chosen) and apply.
template <class Bar>
Engine::Ptr<Bar> StyleBarFrame(Engine::Transform* bars, int index) {
  auto go = SizedBox(("StyleBar_" + std::to_string(index + 1)).c_str(), bars, 240.0f, 600.0f);
  go->AddComponent<Engine::UI::VerticalLayoutGroup>();
  auto bar = go->template AddComponent<Bar>();
  auto select = SizedBox("Preview", go->transform(), 220.0f, 220.0f);
  auto picture = select->AddComponent<Engine::UI::Image>();
  bar->selectButton = select->AddComponent<Engine::UI::Button>();
  auto outline = Engine::UI::CreateUIObject("SelectionOutline", select->transform());
  Stretch(*outline);
  bar->selectionOutline = outline->AddComponent<Engine::UI::Image>();
  bar->selectionOutline->SetRaycastTarget(false);
  outline->SetActive(false);
  if constexpr (requires { bar->preview; }) {
    bar->preview = picture;
  } else {
    bar->previewIcon = picture;
  }
  return bar;
}

template <class Bar>
void StyleBarApply(Bar& bar, bool rewarded) {
  Engine::Transform* at = bar.transform();
  bar.applyButton = rewarded ? StyleBarButton("Apply", at, "style_bar_apply_rv", "Watch")
                             : StyleBarButton("Apply", at, "stuff_visual_selection_apply", "Apply");
}

template <class RvBar>
void StyleBarGems(RvBar& bar) {
  bar.gemsApplyButton = StyleBarButton("GemsApply", bar.transform(), "style_bar_apply_gems", "15 gems");
}

template <class Window>
Engine::Ptr<Window> StyleWindowFrame(GameObject& root, Engine::Ptr<GameObject>& bars) {
  auto window = root.AddComponent<Window>();
  Stretch(root);
  // The player chooses before walking on; no interstitial cuts into the choice.
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  window->content = Engine::UI::CreateUIObject("Content", root.transform());
  Stretch(*window->content);
  Engine::Ptr<GameObject> panel = SafeAreaContainer(window->content->transform());
  panel->AddComponent<Engine::UI::VerticalLayoutGroup>();
  LocalizedLabel("Title", panel->transform(), "stuff_visual_selection_title", "Choose a style");
  bars = Engine::UI::CreateUIObject("Bars", panel->transform());
  bars->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  return window;
}

// The equipment's window, with the hint of a first style choice over its bars.
void BuildStyleWindow(GameObject& root) {
  Engine::Ptr<GameObject> bars;
  auto window = StyleWindowFrame<Core::UI::StuffVisualSelectionUI>(root, bars);
  for (int i = 0; i < kStyleBars; ++i) {
    const bool rewarded = i == kStyleBars - 1;
    Engine::Ptr<Core::UI::StuffVisualBar> bar;
    if (rewarded) {
      bar = StyleBarFrame<Core::UI::RvStuffVisualBar>(bars->transform(), i);
    } else {
      bar = StyleBarFrame<Core::UI::StuffVisualBar>(bars->transform(), i);
    }
    bar->moneyText = DataText("Income", bar->transform());
    bar->starsText = DataText("Stars", bar->transform());
    StyleBarApply(*bar, rewarded);
    if (auto* rv = dynamic_cast<Core::UI::RvStuffVisualBar*>(bar.get())) StyleBarGems(*rv);
    window->visualBars.push_back(bar);
  }
  // The hint starts with the window; only its content waits hidden.
  auto hint = Engine::UI::CreateUIObject("SelectionHint", window->content->transform());
  auto tutorial = hint->AddComponent<Core::UI::StuffVisualSelectionTutorial>();
  auto hintContent = Engine::UI::CreateUIObject("Content", hint->transform());
  tutorial->content = hintContent->AddComponent<Engine::UI::CanvasGroup>();
  LocalizedLabel("Label", hintContent->transform(), "stuff_visual_selection_hint", "Tap a style to try it on");
  hintContent->SetActive(false);
}

void FillStyleProvider(P::StuffVisualSelectionUIProvider& provider) {
  provider.stuffVisualSelectionUIPrefab = Engine::UI::UITemplate("StuffVisualSelectionUI", BuildStyleWindow);
}

void BuildBusinessStyleWindow(GameObject& root) {
  using Core::UI::BusinessVisualSelection::BusinessVisualBar;
  using Core::UI::BusinessVisualSelection::RvBusinessVisualBar;
  Engine::Ptr<GameObject> bars;
  auto window = StyleWindowFrame<Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI>(root, bars);
  for (int i = 0; i < kStyleBars; ++i) {
    const bool rewarded = i == kStyleBars - 1;
    Engine::Ptr<BusinessVisualBar> bar;
    if (rewarded) {
      bar = StyleBarFrame<RvBusinessVisualBar>(bars->transform(), i);
    } else {
      bar = StyleBarFrame<BusinessVisualBar>(bars->transform(), i);
    }
    bar->targetToShake = bar->selectButton->transform();
    bar->shakePreset.strength = Engine::Vector3(0.12f);
    bar->shakePreset.duration = 0.3f;
    StyleBarApply(*bar, rewarded);
    if (auto* rv = dynamic_cast<RvBusinessVisualBar*>(bar.get())) {
      StyleBarGems(*rv);
      // Stands where the gems button would while the shop is closed.
      rv->line = SizedBox("Line", rv->transform(), 220.0f, 90.0f);
      rv->line->SetActive(false);
    }
    window->visualBars.push_back(bar);
  }
  window->content->SetActive(false);
}

void FillBusinessStyleProvider(P::BusinessVisualSelectionUIProvider& provider) {
  provider.businessVisualSelectionUIPrefab = Engine::UI::UITemplate("BusinessVisualSelectionUI", BuildBusinessStyleWindow);
}

}  // namespace

// A full-screen window's hidden content over the safe area; answers the panel its texts and button go in.
Engine::Ptr<GameObject> WindowContent(GameObject& root, Engine::Ptr<GameObject>& content) {
  Stretch(root);
  content = Engine::UI::CreateUIObject("Content", root.transform());
  Stretch(*content);
  auto panel = SafeAreaContainer(content->transform());
  panel->AddComponent<Engine::UI::VerticalLayoutGroup>();
  return panel;
}

// A text the window fills from its data, in the shipped Latin font.
Engine::Ptr<Engine::UI::Text> DataText(const char* name, Engine::Transform* parent) {
  auto text = Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Text>();
  if (auto font = Engine::Assets::Resources::Load<const Engine::UI::FontAsset>("Fonts/Latin")) {
    text->SetFont(font);
    text->SetFontSharedMaterial(font->material);
  }
  return text;
}

Engine::Ptr<Engine::UI::Button> WindowButton(const char* name, Engine::Transform* parent) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetSizeDelta({320.0f, 120.0f});
  go->AddComponent<Engine::UI::Image>();
  return go->AddComponent<Engine::UI::Button>();
}

namespace {

// The naming window: the name field, the random-name button and the apply button.
void FillBusinessNameProvider(P::BusinessNameUIProvider& provider) {
  provider.businessNameUIPrefab = Engine::UI::UITemplate("BusinessNameUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::BusinessNameUI>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    auto panel = WindowContent(root, window->content);
    LocalizedLabel("Title", panel->transform(), "business_name_title", "Name your business");
    auto field = Engine::UI::CreateUIObject("NameField", panel->transform());
    RectOf(*field)->SetSizeDelta({520.0f, 120.0f});
    field->AddComponent<Engine::UI::Image>();
    window->inputField = field->AddComponent<Engine::UI::InputField>();
    window->inputField->textComponent = DataText("Text", field->transform());
    window->inputField->SetCharacterLimit(24);
    window->randomButton = WindowButton("Random", panel->transform());
    LocalizedLabel("Label", window->randomButton->transform(), "business_name_random", "Random");
    window->applyButton = WindowButton("Apply", panel->transform());
    LocalizedLabel("Label", window->applyButton->transform(), "business_name_apply", "Apply");
  });
}

// The banner of a newly available business: its icon and title; it shrinks away after its time.
void FillBusinessUnlockProvider(P::BusinessUnlockUIProvider& provider) {
  provider.businessUnlockUIPrefab = Engine::UI::UITemplate("BusinessUnlockUI", [](GameObject& root) {
    auto banner = root.AddComponent<Core::UI::BusinessUnlockUI>();
    auto* rect = RectOf(root);
    rect->SetPlacement({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -360.0f}, {560.0f, 200.0f});
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    RectOf(*content)->SetSizeDelta({560.0f, 200.0f});
    content->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    banner->content = content->AddComponent<Engine::UI::CanvasGroup>();
    banner->content->SetBlocksRaycasts(false);
    LocalizedLabel("Header", content->transform(), "business_unlock_title", "New business available!");
    auto icon = Engine::UI::CreateUIObject("Icon", content->transform());
    RectOf(*icon)->SetSizeDelta({100.0f, 100.0f});
    banner->businessIcon = icon->AddComponent<Engine::UI::Image>();
    banner->businessIcon->SetRaycastTarget(false);
    banner->businessName = DataText("Name", content->transform());
    banner->displayTime = 2.5f;
    banner->hideScale = Engine::Vector3(0.0f);
    banner->hideTime = 0.3f;
    banner->hideCurve = Engine::Tweening::Ease::InBack;
    content->SetActive(false);
  });
}

// A business the completion unlocked: its icon and name in a row.
void BuildBusinessItemBar(GameObject& root) {
  RectOf(root)->SetSizeDelta({480.0f, 110.0f});
  auto bar = root.AddComponent<Core::UI::BusinessItemBar>();
  root.AddComponent<Engine::UI::HorizontalLayoutGroup>();
  auto icon = Engine::UI::CreateUIObject("Icon", root.transform());
  RectOf(*icon)->SetSizeDelta({100.0f, 100.0f});
  bar->icon = icon->AddComponent<Engine::UI::Image>();
  bar->icon->SetRaycastTarget(false);
  bar->nameText = DataText("Name", root.transform());
}

// The reward card of the completion window: the item's own card in the icon slot and its amount.
void BuildCompletionRewardCard(GameObject& card) {
  RectOf(card)->SetSizeDelta({200.0f, 240.0f});
  auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
  view->layoutGroup = card.AddComponent<Engine::UI::VerticalLayoutGroup>();
  view->iconParent = Engine::UI::CreateUIObject("Icon", card.transform())->transform();
  view->descriptionText = DataText("Amount", card.transform());
  view->nameText = DataText("Name", card.transform());
  auto glow = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemGlowHelper>();
  glow->glowObjects = {Engine::UI::CreateUIObject("Glow", card.transform())};
  glow->glowObjects.front()->SetActive(false);
}

// The completion window: the business's title and icon, the rewards granted, the businesses it
// opened, and the button that closes it.
void FillBusinessCompleteProvider(P::BusinessCompleteUIProvider& provider) {
  provider.mainUIPrefab = Engine::UI::UITemplate("BusinessCompleteUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::BusinessCompleteUI>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    Engine::Ptr<GameObject> content;
    auto panel = WindowContent(root, content);
    window->content = content->AddComponent<Engine::UI::CanvasGroup>();
    LocalizedLabel("Title", panel->transform(), "business_complete_title", "Business completed!");
    auto image = Engine::UI::CreateUIObject("BusinessIcon", panel->transform());
    RectOf(*image)->SetSizeDelta({200.0f, 200.0f});
    window->completedBusinessImage = image->AddComponent<Engine::UI::Image>();
    window->completedBusinessImage->SetRaycastTarget(false);
    window->completedBusinessNameText = DataText("BusinessName", panel->transform());
    LocalizedLabel("RewardsHeader", panel->transform(), "business_complete_rewards", "Rewards");
    auto rewards = Engine::UI::CreateUIObject("Rewards", panel->transform());
    RectOf(*rewards)->SetSizeDelta({900.0f, 240.0f});
    window->consumableItemsLayout = rewards->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    LocalizedLabel("UnlockedHeader", panel->transform(), "business_complete_unlocked", "New businesses");
    auto unlocked = Engine::UI::CreateUIObject("Unlocked", panel->transform());
    RectOf(*unlocked)->SetSizeDelta({900.0f, 240.0f});
    window->businessItemsLayout = unlocked->AddComponent<Engine::UI::VerticalLayoutGroup>();
    window->applyButton = WindowButton("Apply", panel->transform());
    LocalizedLabel("Label", window->applyButton->transform(), "business_complete_apply", "Great!");
    window->businessItemBarPrefab = Engine::UI::UITemplate("BusinessItemBar", BuildBusinessItemBar);
    window->consumableItemBarPrefab = Engine::UI::UITemplate("BusinessCompleteRewardCard", BuildCompletionRewardCard);
    window->buttonClickSounds = {Audio::AudioKey::UI_Button_Simple_1};
    content->SetActive(false);
  });
}

// The plain banner shown when the configuration switches the level-up choices off: the hero's
// portrait and the level, over a background copy of the number. It blocks nothing.
void BuildLevelUpBanner(GameObject& root) {
  auto banner = root.AddComponent<Core::UI::LevelUpUI>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  banner->content = content->AddComponent<Engine::UI::CanvasGroup>();
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  content->SetActive(false);
  auto icon = Engine::UI::CreateUIObject("CharacterIcon", content->transform());
  RectOf(*icon)->SetSizeDelta({200.0f, 200.0f});
  banner->characterIcon = icon->AddComponent<Engine::UI::Image>();
  banner->levelNumberTextBg = DataText("LevelBg", content->transform());
  banner->levelNumberText = DataText("Level", content->transform());
  banner->displayTime = 2.0f;
  banner->config = {};
}

void FillLevelUpsProvider(P::LevelUpsUIProvider& provider) {
  provider.levelUpModifierUIPrefab = LevelUpModifierUITemplate();
  provider.levelUpUIPrefab = Engine::UI::UITemplate("LevelUpUI", BuildLevelUpBanner);
}

// A small card at the top of the screen: the countdown, its bar and the reward. It blocks nothing;
// the advert that follows stops the player by itself.
void BuildInterstitialTimerWindow(GameObject& root) {
  auto window = root.AddComponent<InterstitialTimerUI>();
  auto* rect = RectOf(root);
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0.0f, -220.0f});
  rect->SetSizeDelta({520.0f, 200.0f});
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  RectOf(*content)->SetSizeDelta({520.0f, 200.0f});
  content->AddComponent<Engine::UI::Image>();
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // Grows from nothing at each show.
  content->transform()->SetLocalScale(Engine::Vector3(0.0f));
  content->SetActive(false);
  window->content = content->transform();
  window->timerText = DataText("Timer", content->transform());
  auto bar = Engine::UI::CreateUIObject("Bar", content->transform());
  RectOf(*bar)->SetSizeDelta({440.0f, 32.0f});
  auto fill = Engine::UI::CreateUIObject("Fill", bar->transform());
  fill->AddComponent<Engine::UI::Image>();
  window->slider = bar->AddComponent<Engine::UI::Slider>();
  window->slider->fillRect = Engine::Ptr<Engine::UI::RectTransform>(RectOf(*fill));
  window->slider->SetInteractable(false);
  window->rewardText = DataText("Reward", content->transform());
  window->showAnimPreset = {Engine::Vector3(1.0f), false, 0.3f, Engine::Tweening::Ease::OutBack, 0.0f};
  window->hideAnimPreset = {Engine::Vector3(0.0f), false, 0.2f, Engine::Tweening::Ease::InBack, 0.0f};
  window->config = {};
}

// The gem offer over a spend area whose payment stopped: the price and the apply button, hidden
// until shown. It blocks nothing.
void BuildCompleteSpendAreaPanel(GameObject& root) {
  auto panel = root.AddComponent<Core::UI::CompleteSpendAreaUI>();
  RectOf(root)->SetSizeDelta({260.0f, 140.0f});
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  RectOf(*content)->SetSizeDelta({260.0f, 140.0f});
  content->AddComponent<Engine::UI::Image>();
  content->AddComponent<Engine::UI::VerticalLayoutGroup>();
  panel->content = content->AddComponent<Engine::UI::CanvasGroup>();
  content->SetActive(false);
  panel->gemCostText = DataText("GemCost", content->transform());
  panel->applyButton = WindowButton("Apply", content->transform());
  panel->config = {};
}

// The short "not enough money" warning over the character in a spend area: it follows them,
// waits 2 s and shrinks to half in 0.5 s before it goes.
void BuildNotEnoughMoneyWarning(GameObject& root) {
  auto warning = root.AddComponent<NotEnoughMoneyWarning>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  content->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  Engine::UI::CreateUIObject("Icon", content->transform())->AddComponent<Engine::UI::Image>();
  LocalizedLabel("Text", content->transform(), "not_enough_money_warning", "Not enough money!");
  content->SetActive(false);
  warning->content = Engine::Ptr<Engine::Transform>(content->transform());
  warning->displayTime = 2.0f;
  warning->hideTime = 0.5f;
  warning->hideScale = Engine::Vector3(0.5f);
  warning->hideCurve = Engine::Tweening::Ease::InBack;
}

void FillCompleteSpendAreaProvider(P::CompleteSpendAreaUIProvider& provider) {
  provider.completeSpendAreaUIPrefab = Engine::UI::UITemplate("CompleteSpendAreaUI", BuildCompleteSpendAreaPanel);
  provider.generalOrder = 0;
}

// The shop window and its HUD button (content/Shop.cpp).
void FillShopProvider(P::ShopUIProvider& provider) {
  provider.shopUIPrefab = ShopUITemplate();
  provider.shopOpenButtonUIPrefab = ShopButtonTemplate();
  provider.gemOfferUIPrefab = GemOfferUITemplate();
}

// The settings window (content/Settings.cpp) and the HUD button that opens it, at the top right.
void FillSettingsProvider(P::SettingsUIProvider& provider) {
  provider.settingsUIPrefab = SettingsUITemplate();
  provider.settings_OpenButtonPrefab = Engine::UI::UITemplate("Settings_OpenButton", [](GameObject& root) {
    RectOf(root)->SetSizeDelta({120.0f, 120.0f});
    auto button = root.AddComponent<Core::UI::Settings_OpenButton>();
    root.AddComponent<Engine::UI::Image>();
    button->button = root.AddComponent<Engine::UI::Button>();
    root.AddComponent<Core::UI::OnScreenUIPart>();
    LocalizedLabel("Label", root.transform(), "settings_open", "Settings");
  });
}

// The player's level panel at the top left: title, number, the stars towards the next level and the
// skin icon; the energy variant adds the player's name and the energy bar.
template <typename StatusPanel>
void BuildPlayerStatus(GameObject& root) {
  if (auto* rect = RectOf(root))
    rect->SetPlacement(Engine::Vector2(0.0f, 1.0f), Engine::Vector2(0.0f, 1.0f), Engine::Vector2(170.0f, -90.0f),
                       Engine::Vector2(300.0f, 120.0f));
  auto panel = root.AddComponent<StatusPanel>();
  auto stars = Engine::UI::CreateUIObject("StarsBar", root.transform());
  panel->progressBar = stars->AddComponent<StarsProgressBar>();
  panel->progressBar->starsCounterText = DataText("StarsCounter", stars->transform());
  auto fill = Engine::UI::CreateUIObject("Fill", stars->transform())->AddComponent<Engine::UI::Image>();
  fill->SetRaycastTarget(false);
  fill->SetFillAmount(0.0f);
  panel->progressBar->barFill = fill;
  panel->levelTitleText = DataText("LevelTitle", root.transform());
  panel->levelNumberText = DataText("LevelNumber", root.transform());
  // "Lv" in the player's language, then the level.
  panel->textToSet.LocalizationObject =
      Engine::Ptr<Core::Localization::LocalizationObject>(&ContentAssets::Current().Get<Core::Localization::LocalizationObject>("Localization_player_level"));
  panel->textToSet.format = "{0} {1}";
  panel->defaultSkinIcon = Engine::UI::CreateUIObject("DefaultSkinIcon", root.transform());
  panel->customSkinIcon = Engine::UI::CreateUIObject("CustomSkinIcon", root.transform());
  panel->defaultPlayerSkinPreset = Engine::Ptr<PlayerSkinPreset>(&PlayerPreset("default_gd_skin", PersonType::Male));
  if constexpr (std::is_same_v<StatusPanel, Core::UI::DemandPlayerStatusUI>) {
    panel->nickNameText = DataText("NickName", root.transform());
    auto energy = Engine::UI::CreateUIObject("EnergyBar", root.transform());
    panel->energyProgressBar = energy->AddComponent<AnimatedProgressBar>();
    panel->energyProgressBar->fillTime = 0.3f;
    panel->energyProgressBar->fillCurve = Engine::Tweening::Ease::OutQuad;
    panel->energyProgressBar->counterText = DataText("EnergyCounter", energy->transform());
    auto energyFill = Engine::UI::CreateUIObject("Fill", energy->transform())->AddComponent<Engine::UI::Image>();
    energyFill->SetRaycastTarget(false);
    energyFill->SetFillAmount(0.0f);
    panel->energyProgressBar->barFill = energyFill;
  }
}

void FillPlayerStatusProvider(P::PlayerStatusUIProvider& provider) {
  provider.generalOrder = 0;
  provider.playerStatusUIPrefab = Engine::UI::UITemplate("PlayerStatusUI", BuildPlayerStatus<Core::UI::PlayerStatusUI>);
  provider.demandPlayerStatusUIPrefab =
      Engine::UI::UITemplate("DemandPlayerStatusUI", BuildPlayerStatus<Core::UI::DemandPlayerStatusUI>);
}

// The task compass at the bottom right: its button sits on a child, so hiding it leaves the slot to close.
void FillTaskCompassProvider(P::TaskComplassUIProvider& provider) {
  provider.taskCompassUIPrefab = Engine::UI::UITemplate("TaskCompassUI", [](GameObject& root) {
    RectOf(root)->SetSizeDelta({140.0f, 140.0f});
    auto compass = root.AddComponent<Core::UI::TaskCompassUI>();
    root.AddComponent<Core::UI::OnScreenUIPart>();
    auto button = Engine::UI::CreateUIObject("CompassButton", root.transform());
    RectOf(*button)->SetSizeDelta({140.0f, 140.0f});
    button->AddComponent<Engine::UI::Image>();
    compass->compassButton = button->AddComponent<Engine::UI::Button>();
    LocalizedLabel("Label", button->transform(), "task_compass_open", "Next");
    button->SetActive(false);
  });
}

// The current business task at the top left: the business's icon over a strip with the task text,
// the check mark shown when the task is done, and the button that swings the camera to the task's
// place.
void FillBusinessTaskProvider(P::BusinessTaskUIProvider& provider) {
  provider.businessTaksUIPrefab = Engine::UI::UITemplate("BusinessTaskUI", [](GameObject& root) {
    auto panel = root.AddComponent<Core::UI::BusinessTaskUI>();
    RectOf(root)->SetSizeDelta({420.0f, 140.0f});
    panel->onScreenUIPanelType = P::OnScreenUIProvider::OnScreenUIPanelType::Up_Left;
    auto size = root.AddComponent<Engine::UI::LayoutElement>();
    size->SetPreferredWidth(420.0f);
    size->SetPreferredHeight(140.0f);
    root.AddComponent<Core::UI::OnScreenUIPart>();
    root.AddComponent<Core::UI::BusinessTaskUITargetShower>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    RectOf(*content)->SetSizeDelta({420.0f, 140.0f});
    panel->canvasGroup = content->AddComponent<Engine::UI::CanvasGroup>();
    auto strip = Engine::UI::CreateUIObject("Strip", content->transform());
    RectOf(*strip)->SetSizeDelta({300.0f, 120.0f});
    RectOf(*strip)->SetAnchoredPosition({50.0f, 0.0f});
    strip->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    panel->bgCanvasGroup = strip->AddComponent<Engine::UI::CanvasGroup>();
    panel->taskText = DataText("Task", strip->transform());
    auto icon = Engine::UI::CreateUIObject("Business", content->transform());
    RectOf(*icon)->SetSizeDelta({120.0f, 120.0f});
    RectOf(*icon)->SetAnchoredPosition({-150.0f, 0.0f});
    panel->businessCanvasGroup = icon->AddComponent<Engine::UI::CanvasGroup>();
    panel->businessImage = icon->AddComponent<Engine::UI::Image>();
    panel->businessImage->SetRaycastTarget(false);
    auto done = Engine::UI::CreateUIObject("CompleteBG", content->transform());
    RectOf(*done)->SetSizeDelta({420.0f, 140.0f});
    done->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    panel->completeBG = done->AddComponent<Engine::UI::CanvasGroup>();
    auto check = Engine::UI::CreateUIObject("CheckMark", done->transform());
    RectOf(*check)->SetSizeDelta({100.0f, 100.0f});
    check->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    panel->completeCheckMark = check->AddComponent<Engine::UI::CanvasGroup>();
    panel->showtaskButton = WindowButton("Show", content->transform());
    RectOf(*panel->showtaskButton->gameObject())->SetSizeDelta({120.0f, 120.0f});
    RectOf(*panel->showtaskButton->gameObject())->SetAnchoredPosition({150.0f, 0.0f});
    LocalizedLabel("Label", panel->showtaskButton->transform(), "business_task_show", "Show");
    panel->sfx = {Audio::AudioKey::UI_Button_Simple_1};
  });
}

// The assistant choice: a bar a kind with its icon and description, the free hire and the hire
// for a video. The player chooses before walking on.
void BuildAssistantSelectionWindow(GameObject& root) {
  auto window = root.AddComponent<AssistantSelectionUI>();
  Engine::Ptr<GameObject> content;
  auto panel = WindowContent(root, content);
  window->content = content->AddComponent<Engine::UI::CanvasGroup>();
  content->SetActive(false);
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  LocalizedLabel("Title", panel->transform(), "assistant_selection_title", "Hire an assistant");
  for (int i = 0; i < 2; ++i) {
    auto bar = Engine::UI::CreateUIObject(("AssistantBar_" + std::to_string(i)).c_str(), panel->transform());
    bar->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto icon = Engine::UI::CreateUIObject("Icon", bar->transform());
    RectOf(*icon)->SetSizeDelta({160.0f, 160.0f});
    window->assistantsBars.push_back({static_cast<Core::Spawners::AssistantType>(i + 1), icon->AddComponent<Engine::UI::Image>(),
                                      DataText("Description", bar->transform())});
  }
  window->commonApplyButton = WindowButton("Hire", panel->transform());
  LocalizedLabel("Label", window->commonApplyButton->transform(), "assistant_selection_hire", "Hire");
  window->rvApplyButton = WindowButton("HireForVideo", panel->transform());
  LocalizedLabel("Label", window->rvApplyButton->transform(), "assistant_selection_hire_rv", "Watch and hire");
}

void FillAssistantSelectionProvider(P::AssistantSelectionUIProvider& provider) {
  provider.assistantSelectionUIPrefab = Engine::UI::UITemplate("AssistantSelectionUI", BuildAssistantSelectionWindow);
}

void FillInterstitialTimerProvider(P::InterstitialTimerUIProvider& provider) {
  provider.interstitialTimerUIPrefab = Engine::UI::UITemplate("InterstitialTimerUI", BuildInterstitialTimerWindow);
}

}  // namespace

void FillInputUIProvider(P::InputUIProvider& provider) {
  provider.inputUIPrefab = Engine::UI::UITemplate("JoystickScreen", [](GameObject& screen) {
    auto reader = screen.AddComponent<Core::UI::InputReader>();
    auto* rect = RectOf(screen);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto safe = SafeAreaContainer(screen.transform());
    auto area = Engine::UI::CreateUIObject("JoystickArea", safe->transform());
    auto* areaRect = RectOf(*area);
    areaRect->SetAnchorMin({0.0f, 0.0f});
    areaRect->SetAnchorMax({1.0f, 1.0f});
    areaRect->SetSizeDelta({0.0f, 0.0f});
    reader->inputField = area->AddComponent<Engine::UI::CanvasGroup>();
    reader->joystick = area->AddComponent<Engine::VirtualJoystick>();
    // The joystick area blocks nothing itself; windows that block input hide it.
    reader->config = {};
  });
}

// The VIP visitor's offer: the visitor's picture and a close button over the safe area. While it
// shows the player stands still and no interstitial cuts in.
void FillVIPActorOfferProvider(P::VIPActorOfferUIProvider& provider) {
  provider.vipActorUIPrefab = Engine::UI::UITemplate("VIPActorUI", [](GameObject& root) {
    auto window = root.AddComponent<Core::UI::VIPActorUI>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    auto panel = WindowContent(root, window->content);
    auto picture = Engine::UI::CreateUIObject("Picture", panel->transform());
    RectOf(*picture)->SetSizeDelta({240.0f, 240.0f});
    window->actorIcon = picture->AddComponent<Engine::UI::Image>();
    LocalizedLabel("Title", panel->transform(), "vip_offer_title", "VIP visitor");
    // Let in for a video, or for the skip price in gems beside it once the shop is open.
    window->applyButton = WindowButton("Video", panel->transform());
    window->applyButton->transform()->SetLocalPosition({180.0f, -250.0f, 0.0f});
    window->gemApplyButton = WindowButton("Gems", panel->transform());
    window->gemApplyButton->transform()->SetLocalPosition({-180.0f, -250.0f, 0.0f});
    LocalizedLabel("Label", window->applyButton->transform(), "offer_watch_video", "Watch");
    window->closeButton = WindowButton("Close", panel->transform());
    LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
  });
  // The waiting visitor's HUD button in the right middle panel.
  provider.vipActorButtonUIPrefab = Engine::UI::UITemplate("VIPActorButtonUI", [](GameObject& root) {
    RectOf(root)->SetSizeDelta({160.0f, 160.0f});
    auto button = root.AddComponent<Core::UI::VIPActorButtonUI>();
    root.AddComponent<Engine::UI::Image>();
    button->button = root.AddComponent<Engine::UI::Button>();
    button->onScreenUIPanelType = P::OnScreenUIProvider::OnScreenUIPanelType::Middle_Right;
    auto countdown = Engine::UI::CreateUIObject("Countdown", root.transform());
    countdown->transform()->SetLocalPosition({0.0f, -70.0f, 0.0f});
    button->timer = countdown->AddComponent<Core::Helpers::TimerWithUI>();
    button->timer->timerText = countdown->AddComponent<Engine::UI::Text>();
  });
}

std::vector<Engine::Ptr<Engine::DataAsset>> BootUIProviders() {
  auto& assets = ContentAssets::Current();
  auto& hud = assets.Get<P::OnScreenUIProvider>("OnScreenUIProvider", FillHudProvider);
  hud.generalOrder = 1;
  auto& currency = assets.Get<P::CurrencyUIProvider>("CurrencyUIProvider", FillCurrencyUIProvider);
  auto& style = assets.Get<P::StuffVisualSelectionUIProvider>("StuffVisualSelectionUIProvider", FillStyleProvider);
  auto& businessStyle =
      assets.Get<P::BusinessVisualSelectionUIProvider>("BusinessVisualSelectionUIProvider", FillBusinessStyleProvider);
  auto& name = assets.Get<P::BusinessNameUIProvider>("BusinessNameUIProvider", FillBusinessNameProvider);
  auto& unlock = assets.Get<P::BusinessUnlockUIProvider>("BusinessUnlockUIProvider", FillBusinessUnlockProvider);
  auto& complete = assets.Get<P::BusinessCompleteUIProvider>("BusinessCompleteUIProvider", FillBusinessCompleteProvider);
  auto& levelUps = assets.Get<P::LevelUpsUIProvider>("LevelUpsUIProvider", FillLevelUpsProvider);
  auto& vipOffer = assets.Get<P::VIPActorOfferUIProvider>("VIPActorOfferUIProvider", FillVIPActorOfferProvider);
  auto& assistantSelection =
      assets.Get<P::AssistantSelectionUIProvider>("AssistantSelectionUIProvider", FillAssistantSelectionProvider);
  // Installs the countdown the advert service shows before an interstitial.
  auto& interstitialTimer =
      assets.Get<P::InterstitialTimerUIProvider>("InterstitialTimerUIProvider", FillInterstitialTimerProvider);
  const auto rvBoosts = RvBoostUIProviders();
  // Every provider whose windows wait their turn.
  std::vector<Engine::Ptr<Engine::DataAsset>> chained = {
      Engine::Ptr<Engine::DataAsset>(&style), Engine::Ptr<Engine::DataAsset>(&businessStyle),
      Engine::Ptr<Engine::DataAsset>(&name),
      Engine::Ptr<Engine::DataAsset>(&unlock), Engine::Ptr<Engine::DataAsset>(&complete),
      Engine::Ptr<Engine::DataAsset>(&levelUps),
      Engine::Ptr<Engine::DataAsset>(&assistantSelection)};
  chained.push_back(Engine::Ptr<Engine::DataAsset>(&vipOffer));
  chained.insert(chained.end(), rvBoosts.begin() + 1, rvBoosts.end());
  // ---- The wardrobe: its window waits its turn; its button comes when the wardrobe service asks.
  chained.push_back(Engine::Ptr<Engine::DataAsset>(
      &assets.Get<P::Wardrobe_UIProvider>("Wardrobe_UIProvider", FillWardrobeUIProvider)));
  // ----
  for (const auto& offer : ChainedOfferUIProviders()) chained.push_back(offer);
  // ---- The settings window waits its turn; its HUD button comes at the start pass.
  chained.push_back(
      Engine::Ptr<Engine::DataAsset>(&assets.Get<P::SettingsUIProvider>("SettingsUIProvider", FillSettingsProvider)));
  // ----
  // ---- The shop screen waits its turn; its gem offer does not.
  chained.push_back(Engine::Ptr<Engine::DataAsset>(&assets.Get<P::ShopUIProvider>("ShopUIProvider", FillShopProvider)));
  // ----
  // ---- The manager offer and its countdown (content/Managers.cpp).
  chained.push_back(ManagerUIProviderAsset());
  // ----
  // The steps tutorial window waits its turn too (content/TutorialScreens.cpp).
  chained.push_back(StepsTutorialUIProviderAsset());
  // The restore offer, the offline-income window and the business income window (content/Income.cpp).
  for (const auto& provider : IncomeUIProviders()) chained.push_back(provider);
  // The season pass's windows (content/BattlePass.cpp).
  for (const auto& provider : PassUIProviders()) chained.push_back(provider);
  // The daily pass's windows (content/DailyPass.cpp).
  for (const auto& provider : DailyPassUIProviders()) chained.push_back(provider);
  // The community invitation (content/ScreenOverlays.cpp).
  chained.push_back(DiscordUIProviderAsset());
  // The leaderboard's main and reward windows (content/Leaderboard.cpp).
  chained.push_back(LeaderboardUIProviderAsset());
  auto& chain = assets.Get<P::UIChainProvider>("UIChainProvider",
                                               [&chained](P::UIChainProvider& c) { c.allUIChainProviders_Editor = chained; });
  std::vector<Engine::Ptr<Engine::DataAsset>> queue = {Engine::Ptr<Engine::DataAsset>(&hud),
                                                       Engine::Ptr<Engine::DataAsset>(&currency),
                                                       Engine::Ptr<Engine::DataAsset>(&interstitialTimer),
                                                       rvBoosts.front()};
  queue.insert(queue.end(), chained.begin(), chained.end());
  for (const auto& provider : OfferUIProviders()) queue.push_back(provider);
  // The tutorial overlays that steps switch directly: the drag-to-move hint.
  queue.push_back(TutorialUIProviderAsset());
  // The gem offer of a stalled spend area, and the shop's gem offer it opens when gems are short.
  queue.push_back(Engine::Ptr<Engine::DataAsset>(
      &assets.Get<P::CompleteSpendAreaUIProvider>("CompleteSpendAreaUIProvider", FillCompleteSpendAreaProvider)));
  queue.push_back(Engine::Ptr<Engine::DataAsset>(
      &assets.Get<P::BusinessTaskUIProvider>("BusinessTaskUIProvider", FillBusinessTaskProvider)));
  queue.push_back(Engine::Ptr<Engine::DataAsset>(&assets.Get<P::NotEnoughMoneyWarningUIProvider>(
      "NotEnoughMoneyWarningUIProvider", [](P::NotEnoughMoneyWarningUIProvider& provider) {
        provider.generalOrder = 10;
        provider.prefabUI = Engine::UI::UITemplate("NotEnoughMoneyWarning", BuildNotEnoughMoneyWarning);
      })));
  queue.push_back(Engine::Ptr<Engine::DataAsset>(
      &assets.Get<P::TaskComplassUIProvider>("TaskComplassUIProvider", FillTaskCompassProvider)));
  queue.push_back(Engine::Ptr<Engine::DataAsset>(
      &assets.Get<P::PlayerStatusUIProvider>("PlayerStatusUIProvider", FillPlayerStatusProvider)));
  // The landing pads' markers while the helicopter flies.
  queue.push_back(ScreenMarkersUIProviderAsset());
  // The leave button of a vehicle's rider (content/PushCart.cpp).
  queue.push_back(DropVehicleUIProviderAsset());
  // The money labels over the player, subscribed at the start pass (content/ScreenOverlays.cpp).
  for (const auto& provider : MoneyCounterUIProviders()) queue.push_back(provider);
  queue.push_back(Engine::Ptr<Engine::DataAsset>(&chain));
  return queue;
}

}  // namespace Content
