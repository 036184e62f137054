#pragma once
// The HUD button that opens the business income window.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"

namespace Core::UI::BusinessIncome {

class BusinessIncomeButton : public Engine::Behaviour, public Providers::IOnScreenUIElement {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  std::vector<::Audio::AudioKey> clickSounds;
  int32_t siblingIndex = 0;
  Providers::OnScreenUIProvider::OnScreenUIPanelType panelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Right;

  Engine::UI::RectTransform* RectTransform() const override;
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Button_OnClick();
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart_;
  Engine::SubscriptionId click_ = 0;
};

}  // namespace Core::UI::BusinessIncome
