/*
 * Links one button press and one countdown to the current VIP offer; each Init replaces the
 * callback and restarts the time.
 */
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

namespace Core::UI {

VIPActorButtonUI::~VIPActorButtonUI() {
  if (button && listening_) button->onClick.RemoveListener(this, &VIPActorButtonUI::Button_OnClick);
}

void VIPActorButtonUI::Init(std::function<void()> onClickCallback, float lifeTime) {
  onVipButtonClickCallback = std::move(onClickCallback);
  lifeTime_ = lifeTime;
  SetTimer(lifeTime);
  // The button object is reused between offers, so the flag keeps a second Init from adding the
  // listener again and running the callback twice per press.
  if (button && !listening_) button->onClick.AddListener(this, &VIPActorButtonUI::Button_OnClick);
  listening_ = true;
}

void VIPActorButtonUI::SetTimer(float remainTime) {
  if (!timer) return;
  // Goes through the provider, which checks that the button still exists, so the callback needs no
  // pointer to this object.
  timer->Init(remainTime, [] { Providers::VIPActorOfferUIProvider::HideButton(); });
}

void VIPActorButtonUI::ShowVipButton() { gameObject()->SetActive(true); }

void VIPActorButtonUI::HideVipButton() {
  // A countdown that has run out ends by itself (this may be its own end calling).
  if (timer && timer->currentTime > 0.0f) timer->DisableTimer();
  gameObject()->SetActive(false);
}

void VIPActorButtonUI::Button_OnClick() {
  if (onVipButtonClickCallback) onVipButtonClickCallback();
}

}  // namespace Core::UI
