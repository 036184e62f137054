#include "game/Features/SimpleAnimation/Demo/DemoUI.h"

#include "engine/core/GameObject.h"
#include "game/Extensions/Extensions.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"

namespace Features::SimpleAnimation::Demo {

using Helpers::SimpleAnimationExtensions;

void DemoUI::Awake() {
  ::Extensions::SetInactive(content);
  ::Extensions::SetInactive(disableButton);
  ::Extensions::SetActive(enableButton);
  if (enableButton) enableButton->onClick.AddListener(this, &DemoUI::OnEnableClick);
  if (disableButton) disableButton->onClick.AddListener(this, &DemoUI::OnDisableClick);
}

void DemoUI::OnDestroy() {
  if (enableButton) enableButton->onClick.RemoveListener(this, &DemoUI::OnEnableClick);
  if (disableButton) disableButton->onClick.RemoveListener(this, &DemoUI::OnDisableClick);
}

void DemoUI::OnEnableClick() {
  SimpleAnimationExtensions::SetActiveWithAnimation(content.get());
  SimpleAnimationExtensions::SetInactiveWithAnimation(enableButton.get());
  SimpleAnimationExtensions::SetActiveWithAnimation(disableButton.get());
}

void DemoUI::OnDisableClick() {
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.get());
  SimpleAnimationExtensions::SetActiveWithAnimation(enableButton.get());
  SimpleAnimationExtensions::SetInactiveWithAnimation(disableButton.get());
}

}  // namespace Features::SimpleAnimation::Demo
