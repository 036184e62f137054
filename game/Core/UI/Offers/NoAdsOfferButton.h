#pragma once
// The no-ads offer's HUD button at the bottom left: a press opens the offer, online only.
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class NoAdsOfferButton : public OnScreenUIElement, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  ::Audio::AudioKey pressButtonSound = ::Audio::AudioKey::UI_Button_Simple_1;

  NoAdsOfferButton() { onScreenUIPanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Left; }
  ~NoAdsOfferButton() override;

  void ManualAwake() override;
  void Show();
  void Hide();
  bool IsShown() const;

  void Button_OnClick();

 private:
  bool listening_ = false;
};

}  // namespace Core::UI
