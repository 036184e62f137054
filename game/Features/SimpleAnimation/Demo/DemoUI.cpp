#include "game/Features/SimpleAnimation/Demo/DemoUI.h"

#include "engine/core/GameObject.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"

namespace Features::SimpleAnimation::Demo {

using Helpers::SimpleAnimationExtensions;

namespace {

void SetShown(const Engine::Component* component, bool shown) {
  if (component && component->IsAlive() && component->gameObject()) component->gameObject()->SetActive(shown);
}

}  // namespace

void DemoUI::Awake() {
  SetShown(content.get(), false);
  SetShown(disableButton.get(), false);
  SetShown(enableButton.get(), true);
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
