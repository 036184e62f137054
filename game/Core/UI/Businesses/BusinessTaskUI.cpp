#include "game/Core/UI/Businesses/BusinessTaskUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/TaskSystem/BusinessTaskData.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

BusinessTaskUI::~BusinessTaskUI() {
  if (showButton) showButton->onClick.RemoveListener(this, &BusinessTaskUI::ShowButton_OnClick);
}

Engine::UI::RectTransform* BusinessTaskUI::ContentRectTransform() const {
  if (content) return dynamic_cast<Engine::UI::RectTransform*>(content->transform());
  return RectTransform();
}

void BusinessTaskUI::ManualAwake() {
  if (!awake_ && showButton) showButton->onClick.AddListener(this, &BusinessTaskUI::ShowButton_OnClick);
  awake_ = true;
  if (completeBackground) completeBackground->SetActive(false);
  gameObject()->SetActive(false);
}

void BusinessTaskUI::Show(::Core::TaskSystem::BusinessTaskData* data) {
  if (data) {
    if (businessIcon) businessIcon->SetSprite(data->businessIcon);
    if (taskText) data->GetText(taskText->font(), taskText->fontSharedMaterial()).Setup(*taskText, "{0}");
  }
  isShowed_ = true;
  gameObject()->SetActive(true);
  if (onScreenUIPart) onScreenUIPart->Show(kShowTime);
}

void BusinessTaskUI::Hide() {
  isShowed_ = false;
  if (onScreenUIPart) onScreenUIPart->Hide(kHideTime);
  gameObject()->SetActive(false);
}

void BusinessTaskUI::HideImmediately() {
  if (businessIcon) businessIcon->transform()->SetLocalRotation(Engine::Quat::identity);
  isShowed_ = false;
  gameObject()->SetActive(false);
}

void BusinessTaskUI::SetTarget(Engine::Transform* target) { target_ = Engine::Ptr<Engine::Transform>(target); }

void BusinessTaskUI::ShowButton_OnClick() {
  ::Core::UI::Providers::BusinessTaskUIProvider::InvokeOnBusinessTaskUIShowButtonClicked();
  ShowPath();
}

void BusinessTaskUI::ShowPath() {
  using ::Infrastructure::Services::Service;
  auto* paths = Service::Find<::Infrastructure::Services::PathRenderer>();
  auto* factory = Service::Find<::Infrastructure::Services::GameFactory>();
  auto hero = factory ? factory->Player() : Engine::Ptr<::Core::Characters::Player::Hero>();
  if (!target_ || !paths || !hero) return;
  paths->ShowPath(hero->transform(), target_.get());
}

}  // namespace Core::UI
