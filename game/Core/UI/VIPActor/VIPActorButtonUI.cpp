#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Core::UI {

VIPActorButtonUI::~VIPActorButtonUI() {
  if (button && listening_) button->onClick.RemoveListener(this, &VIPActorButtonUI::Button_OnClick);
}

void VIPActorButtonUI::Init(std::function<void()> onClickCallback, float lifeTime) {
  onClick_ = std::move(onClickCallback);
  lifeTime_ = lifeTime;
  if (button && !listening_) button->onClick.AddListener(this, &VIPActorButtonUI::Button_OnClick);
  listening_ = true;
}

void VIPActorButtonUI::ShowVipButton() { gameObject()->SetActive(true); }
void VIPActorButtonUI::HideVipButton() { gameObject()->SetActive(false); }

void VIPActorButtonUI::Button_OnClick() {
  if (onClick_) onClick_();
}

}  // namespace Core::UI
