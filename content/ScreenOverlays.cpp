/*
 * Lays out the screen overlays in code and wires their parts into the components that run them.
 * The markers, money labels and community popup are reached through provider assets: each is
 * fetched by name with a function that fills it, and holds UI templates whose builders lay out the
 * widget on a given root. The world counter and the multiplier badge skip the providers and are
 * attached straight to an object or parent the caller passes in.
 */
#include "content/ScreenOverlays.h"

#include "content/ContentAssets.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Discord/DiscordPopup.h"
#include "game/Core/UI/Discord/Discord_OpenButton.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI_Rv.h"
#include "game/Core/UI/MoneyCounter/MoneyMultiplierEffectUI.h"
#include "game/Core/UI/MoneyCounter/WorldMoneyCounterUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/TargetUI/ScreenMarkersUI.h"
#include "game/Core/UI/UIProvider/DiscordUIProvider.h"
#include "game/Core/UI/UIProvider/MoneyCounterRVUIProvider.h"
#include "game/Core/UI/UIProvider/MoneyCounterUIProvider.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::UI::RectOf;
namespace P = Core::UI::Providers;
using Infrastructure::Currencies::CurrencyType;

namespace {

// Stretches an object over its parent: size is the anchor span times the parent's size plus the
// delta, so under a 1080 by 1920 parent it becomes 1080 by 1920. The object must already have a
// rect.
void Fill(GameObject& root) {
  auto* rect = RectOf(root);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
}

// A screen label's body and its two texts: the amount and, beside it, the small text that flies in.
template <class Label>
Ptr<Label> LabelBody(GameObject& root, Ptr<Engine::UI::Text>& amount, Ptr<Engine::UI::Text>& flying) {
  Fill(root);
  auto label = root.AddComponent<Label>();
  auto body = Engine::UI::CreateUIObject("Content", root.transform());
  RectOf(*body)->SetSizeDelta({300.0f, 100.0f});
  label->content = Ptr<Engine::Transform>(body->transform());
  // The texts go back through the reference parameters because the label types name their fields
  // differently: counter and multiplierText in one, currencyValueText and bonusValueText in the
  // other. The caller has to assign them.
  amount = DataText("Counter", body->transform());
  flying = DataText("Multiplier", body->transform());
  // With the pivot in the middle, the 300 by 100 body reaches 150 to the right and 50 up, so this
  // point lies 10 units inside its top right corner.
  flying->transform()->SetLocalPosition(Engine::Vector3(140.0f, 40.0f, 0.0f));
  // Just the body is switched off; the label sits on the active root and can still react and show
  // it.
  body->SetActive(false);
  return label;
}

void BuildMoneyCounter(GameObject& root) {
  Ptr<Engine::UI::Text> counter, multiplier;
  auto label = LabelBody<Core::UI::MoneyCounterUI>(root, counter, multiplier);
  label->counter = counter;
  label->multiplierText = multiplier;
}

void BuildMoneyCounterRv(GameObject& root) {
  Ptr<Engine::UI::Text> amount, bonus;
  auto label = LabelBody<Core::UI::MoneyCounterUI_Rv>(root, amount, bonus);
  label->currencyValueText = amount;
  label->bonusValueText = bonus;
}

void BuildDiscordPopup(GameObject& root) {
  auto popup = root.AddComponent<Core::UI::DiscordPopup>();
  Ptr<GameObject> contentGo;
  // Returns the panel for the widgets and fills contentGo, which the canvas group below needs, so
  // this call has to come first.
  auto panel = WindowContent(root, contentGo);
  popup->content = contentGo->AddComponent<Engine::UI::CanvasGroup>();
  contentGo->SetActive(false);
  popup->config.disablePlayerInput = true;
  popup->config.disableInterstitial = true;
  LocalizedLabel("Title", panel->transform(), "discord_popup_title", "Join our community");
  // A data text for the popup to fill in, unlike the labels around it, which carry a localization
  // key and an English wording.
  popup->rewardText = DataText("Reward", panel->transform());
  popup->goDiscordBtn = WindowButton("Go", panel->transform());
  LocalizedLabel("Label", popup->goDiscordBtn->transform(), "discord_popup_join", "Join");
  popup->exitBtn = WindowButton("Exit", panel->transform());
  // This key is not specific to the popup, so changing its translation also changes any other
  // label that uses it.
  LocalizedLabel("Label", popup->exitBtn->transform(), "offer_close", "Close");
}

void BuildDiscordButton(GameObject& root) {
  RectOf(root)->SetSizeDelta({160.0f, 160.0f});
  root.AddComponent<Engine::UI::Image>();
  auto button = root.AddComponent<Core::UI::Discord_OpenButton>();
  button->button = root.AddComponent<Engine::UI::Button>();
  root.AddComponent<Core::UI::OnScreenUIPart>();
  LocalizedLabel("Label", root.transform(), "discord_open", "Community");
}

}  // namespace

Ptr<Engine::DataAsset> ScreenMarkersUIProviderAsset() {
  return Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<P::ScreenMarkersUIProvider>("ScreenMarkersUIProvider", [](P::ScreenMarkersUIProvider& p) {
        p.generalOrder = 1;
        p.screenMarkersUIPrefab = Engine::UI::UITemplate("ScreenMarkersUI", [](GameObject& root) {
          Fill(root);
          auto layer = root.AddComponent<Core::UI::TargetUI::ScreenMarkersUI>();
          // Markers get a container of their own that fills the layer, so positions in the
          // container match positions in the layer.
          auto container = Engine::UI::CreateUIObject("Markers", root.transform());
          Fill(*container);
          layer->uiPartParrent = Ptr<Engine::Transform>(container->transform());
          // The markers point the way; the player keeps flying.
          layer->config = {};
        });
      }));
}

// Both providers list the same currency. To cover another one, extend both lists, and the world
// counter's too if collectors should show it.
std::vector<Ptr<Engine::DataAsset>> MoneyCounterUIProviders() {
  auto& assets = ContentAssets::Current();
  auto& pickup = assets.Get<P::MoneyCounterUIProvider>("MoneyCounterUIProvider", [](P::MoneyCounterUIProvider& p) {
    p.includedCurrencyTypes = {CurrencyType::BlueMoney};
    p.moneyCounterUIPrefab = Engine::UI::UITemplate("MoneyCounterUI", BuildMoneyCounter);
  });
  auto& rewarded = assets.Get<P::MoneyCounterRVUIProvider>("MoneyCounterRVUIProvider", [](P::MoneyCounterRVUIProvider& p) {
    p.includedCurrencyTypes = {CurrencyType::BlueMoney};
    p.moneyCounterUI_RvPrefab = Engine::UI::UITemplate("MoneyCounterUI_Rv", BuildMoneyCounterRv);
  });
  return {Ptr<Engine::DataAsset>(&pickup), Ptr<Engine::DataAsset>(&rewarded)};
}

Ptr<Engine::DataAsset> DiscordUIProviderAsset() {
  return Ptr<Engine::DataAsset>(&ContentAssets::Current().Get<P::DiscordUIProvider>("DiscordUIProvider", [](P::DiscordUIProvider& p) {
    p.discordPopupPrefab = Engine::UI::UITemplate("DiscordPopup", BuildDiscordPopup);
    p.discordOnScreenButtonPrefab = Engine::UI::UITemplate("Discord_OpenButton", BuildDiscordButton);
  }));
}

void AddWorldMoneyCounter(GameObject& root, const Engine::Vector3& at) {
  auto widget = Engine::UI::CreateUIObject("WorldMoneyCounter", root.transform());
  widget->transform()->SetLocalPosition(at);
  // Shrinks UI units to world size: 100 units in the widget become 1 world unit, as long as the
  // collector itself is not scaled.
  widget->transform()->SetLocalScale(Engine::Vector3(0.01f));
  // The widget hangs under a world object rather than a screen canvas, so it brings its own canvas
  // to be drawn in the scene.
  widget->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
  auto counter = widget->AddComponent<Core::UI::WorldMoneyCounterUI>();
  counter->includedCurrencyTypes = {CurrencyType::BlueMoney};
  auto body = Engine::UI::CreateUIObject("Content", widget->transform());
  counter->content = Ptr<Engine::Transform>(body->transform());
  counter->counter = DataText("Counter", body->transform());
  body->SetActive(false);
}

void AddMoneyMultiplierBadge(Engine::Transform* parent) {
  auto badge = Engine::UI::CreateUIObject("MoneyMultiplierBadge", parent);
  RectOf(*badge)->SetSizeDelta({120.0f, 120.0f});
  auto effect = badge->AddComponent<Core::UI::MoneyMultiplierEffectUI>();
  auto content = Engine::UI::CreateUIObject("Content", badge->transform());
  effect->content = content;
  // The multiplier is shown as a picture, so this is an image where the money labels use a text.
  effect->multiplierNumberIcon = content->AddComponent<Engine::UI::Image>();
  // No money-multiplier products are sold yet, so the badge stays off.
  effect->offersData = {};
}

}  // namespace Content
