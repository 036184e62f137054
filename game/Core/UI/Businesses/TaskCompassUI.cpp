/*
 * Switches the compass button and its panel slot together and passes a press on as the provider's
 * static event, with a click sound and a light haptic. ManualAwake must run before presses are
 * heard; the slot and rect lookups are cached once they succeed.
 */
#include "game/Core/UI/Businesses/TaskCompassUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"

namespace Core::UI {

Engine::UI::RectTransform* TaskCompassUI::RectTransform() const {
  if (!rectTransform_) rectTransform_ = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return rectTransform_.get();
}

::Core::UI::OnScreenUIPart* TaskCompassUI::OnScreenUIPart() const {
  if (!onScreenUIPart_) onScreenUIPart_ = GetComponent<::Core::UI::OnScreenUIPart>();
  return onScreenUIPart_.get();
}

void TaskCompassUI::ManualAwake() {
  OnScreenUIPart();
  // Guards against a second subscription, which would raise the event twice for one press.
  if (listening_ || !compassButton) return;
  listening_ = true;
  compassButton->onClick.AddListener(this, &TaskCompassUI::CompassButton_OnClick);
}

void TaskCompassUI::ShowButton() {
  if (!compassButton) return;
  // Tested before SetActive changes the answer: only a real change from hidden to shown animates
  // the slot, so repeated calls do not restart it.
  if (!compassButton->gameObject()->activeSelf())
    if (auto* part = OnScreenUIPart()) part->Show(kSlotShowTime);
  compassButton->gameObject()->SetActive(true);
}

void TaskCompassUI::HideButton() {
  if (!compassButton) return;
  if (compassButton->gameObject()->activeSelf())
    if (auto* part = OnScreenUIPart()) part->Hide(kSlotHideTime);
  compassButton->gameObject()->SetActive(false);
}

void TaskCompassUI::OnDestroy() {
  if (listening_ && compassButton) compassButton->onClick.RemoveListener(this, &TaskCompassUI::CompassButton_OnClick);
}

void TaskCompassUI::CompassButton_OnClick() {
  Providers::TaskComplassUIProvider::OnTaskCompassPressed.Invoke();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

}  // namespace Core::UI
