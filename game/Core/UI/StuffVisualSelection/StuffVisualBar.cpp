/*
 * Turns clicks on a style bar into events that carry the bar and its current style, and fills the
 * bar from the settings it is given. Redraw must come before a click means anything, because
 * currentStyle is None until then. The rewarded bar adds a gem button by extending the virtual
 * Subscribe and Unsubscribe that the base calls from Awake and OnDestroy.
 */
#include "game/Core/UI/StuffVisualSelection/StuffVisualBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/SimpleTypeExtentions.h"

namespace Core::UI {

namespace {
void PlayClick() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}
void ShowOutline(const Engine::Ptr<Engine::UI::Image>& outline, bool shown) {
  if (outline) outline->gameObject()->SetActive(shown);
}
}  // namespace

void StuffVisualBar::Subscribe() {
  if (selectButton) selectClick_ = selectButton->onClick.AddListener([this] { OnSelectButtonClicked(); }, this);
  if (applyButton) applyClick_ = applyButton->onClick.AddListener([this] { OnApplyButtonClicked(); }, this);
}

// An id of 0 means no listener was added; resetting the ids makes a second call harmless.
void StuffVisualBar::Unsubscribe() {
  if (selectButton && selectClick_) selectButton->onClick.RemoveListener(selectClick_);
  if (applyButton && applyClick_) applyButton->onClick.RemoveListener(applyClick_);
  selectClick_ = applyClick_ = 0;
}

void StuffVisualBar::OnSelectButtonClicked() {
  OnSelectButtonPressed.Invoke(this, currentStyle);
  Engine::Haptics::Light();
}

// The listener may have the whole window destroyed while handling this event, so what follows the
// Invoke uses no member of the bar.
void StuffVisualBar::OnApplyButtonClicked() {
  OnApplyButtonPressed.Invoke(this, currentStyle);
  Engine::Haptics::Light();
  PlayClick();
}

void StuffVisualBar::Redraw(const ::Core::StuffSettings& settings) {
  currentStyle = settings.style;
  if (previewIcon) previewIcon->SetSprite(settings.previewSprite);
  // An income of exactly 0 reads "-"; other values go through the big number format.
  if (moneyText) moneyText->SetText(settings.income == 0 ? std::string("-") : ::SimpleTypeExtentions::FormatToBigNumber(settings.income));
  if (starsText) starsText->SetText(std::to_string(settings.stars));
}

void StuffVisualBar::Select() { ShowOutline(selectionOutline, true); }

void StuffVisualBar::Unselect() { ShowOutline(selectionOutline, false); }

// The base part must be kept in both overrides, or the select and apply buttons would lose their
// handling.
void RvStuffVisualBar::Subscribe() {
  StuffVisualBar::Subscribe();
  if (gemsApplyButton) gemsClick_ = gemsApplyButton->onClick.AddListener([this] { OnGemsApplyButtonClicked(); }, this);
}

void RvStuffVisualBar::Unsubscribe() {
  StuffVisualBar::Unsubscribe();
  if (gemsApplyButton && gemsClick_) gemsApplyButton->onClick.RemoveListener(gemsClick_);
  gemsClick_ = 0;
}

void RvStuffVisualBar::OnGemsApplyButtonClicked() {
  OnGemsApplyButtonPressed.Invoke(this, currentStyle);
  PlayClick();
  Engine::Haptics::Light();
}

}  // namespace Core::UI
