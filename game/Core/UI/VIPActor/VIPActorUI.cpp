#include "game/Core/UI/VIPActor/VIPActorUI.h"

#include "engine/ui/RectTransform.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI {

Engine::UI::RectTransform* VIPActorUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void VIPActorUI::ManualAwake() {
  if (closeButton) closeButton->onClick.AddListener(this, &VIPActorUI::CloseButton_OnClick);
  if (content) content->SetActive(false);
}

void VIPActorUI::Init(std::function<void(bool)> onRvCallback, std::shared_ptr<const Engine::UI::Sprite> sprite) {
  rvCallback_ = std::move(onRvCallback);
  if (vipImage) vipImage->SetSprite(std::move(sprite));
}

void VIPActorUI::Show() {
  if (content) content->SetActive(true);
  UIRoot::AddConfiguration(this);
}

void VIPActorUI::Hide() {
  if (content) content->SetActive(false);
  UIRoot::RemoveConfiguration(this);
}

void VIPActorUI::CloseButton_OnClick() { Providers::VIPActorOfferUIProvider::Hide(); }

}  // namespace Core::UI
