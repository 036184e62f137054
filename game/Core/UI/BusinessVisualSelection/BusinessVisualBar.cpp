/*
 * Raises an event with the bar and its current style when a button is pressed, and draws the
 * selected look when told to. The bar does not select itself: its owner hears the press and calls
 * Select or Unselect. The rewarded bar adds a gems button by extending the virtual Subscribe,
 * Unsubscribe and Redraw.
 */
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualBar.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Shop/ShopController.h"

namespace Core::UI::BusinessVisualSelection {

void BusinessVisualBar::Subscribe() {
  // The style is read at the press, so a bar redrawn with other data needs no new subscription.
  if (selectButton)
    selectClick_ = selectButton->onClick.AddListener([this] { OnSelectButtonPressed.Invoke(this, currentStyle); }, this);
  if (applyButton)
    applyClick_ = applyButton->onClick.AddListener([this] { OnApplyButtonPressed.Invoke(this, currentStyle); }, this);
}

void BusinessVisualBar::Unsubscribe() {
  // The ids stay zero until Subscribe has run, so there may be nothing to remove.
  if (selectButton && selectClick_) selectButton->onClick.RemoveListener(selectClick_);
  if (applyButton && applyClick_) applyButton->onClick.RemoveListener(applyClick_);
  selectClick_ = applyClick_ = 0;
}

void BusinessVisualBar::OnDestroy() {
  previewIconShakeTween.Kill();
  // The call is virtual, so a rewarded bar also drops its gems listener here.
  Unsubscribe();
}

void BusinessVisualBar::Redraw(const ::Core::VisualStyleData& data) {
  currentStyle = data.style;
  if (preview) preview->SetSprite(data.sprite);
}

void BusinessVisualBar::Select() {
  if (selectionOutline) selectionOutline->gameObject()->SetActive(true);
  if (iconShinyEffect) iconShinyEffect->SetEnabled(true);
  if (targetToShake) {
    // Completes the running punch, which returns the target to its resting scale; a new punch
    // begun halfway would settle at the wrong size.
    previewIconShakeTween.Kill(true);
    // The preset gives strength, duration and ease; the spring is the same for every bar.
    previewIconShakeTween = Engine::Tweening::DOPunchScale(*targetToShake, shakePreset.strength, shakePreset.duration, 10, 1.0f)
                                 .SetEase(shakePreset.easing);
  }
  Engine::Haptics::Light();
}

void BusinessVisualBar::Unselect() {
  if (selectionOutline) selectionOutline->gameObject()->SetActive(false);
  if (iconShinyEffect) iconShinyEffect->SetEnabled(false);
}

// The gems button and the line are never shown together: the shop flag picks one. It is read at
// each redraw, so a change appears only at the next one.
void RvBusinessVisualBar::Redraw(const ::Core::VisualStyleData& data) {
  BusinessVisualBar::Redraw(data);
  const bool shop = ::Core::Shop::ShopController::IsShopEnabled;
  if (gemsApplyButton) gemsApplyButton->gameObject()->SetActive(shop);
  if (line) line->SetActive(!shop);
}

void RvBusinessVisualBar::Subscribe() {
  // The base call comes first and links the select and apply buttons, which the rewarded bar
  // shares.
  BusinessVisualBar::Subscribe();
  if (gemsApplyButton) gemsClick_ = gemsApplyButton->onClick.AddListener([this] { OnGemsApplyButtonClicked(); }, this);
}

void RvBusinessVisualBar::Unsubscribe() {
  BusinessVisualBar::Unsubscribe();
  if (gemsApplyButton && gemsClick_) gemsApplyButton->onClick.RemoveListener(gemsClick_);
  gemsClick_ = 0;
}

void RvBusinessVisualBar::OnGemsApplyButtonClicked() {
  // Only reports the press; the payment is up to the listener.
  OnGemsApplyButtonPressed.Invoke(this, currentStyle);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI::BusinessVisualSelection
