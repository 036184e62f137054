/*
 * Describes itself to the on-screen UI through an interface that reports a panel, an order and an
 * on-screen part, while Show and Hide change its visibility.
 */
#pragma once
// The HUD button that reopens the community invitation.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class Discord_OpenButton : public Engine::Behaviour,
                           public Providers::IOnScreenUIElement,
                           public ::Infrastructure::IManualAwakeOwner {
 public:
  // Both durations are handed to the on-screen part; this class runs no tween of its own.
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 1.0f;

  Providers::OnScreenUIProvider::OnScreenUIPanelType onScreenUIPanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  int32_t onScreenOrder = 1;
  Engine::Ptr<Engine::UI::Button> button;
  ::Audio::AudioKey pressButtonSound = ::Audio::AudioKey::UI_Button_Simple_1;

  Engine::UI::RectTransform* RectTransform() const override;
  Providers::OnScreenUIProvider::OnScreenUIPanelType OnScreenUIPanelType() const override { return onScreenUIPanelType; }
  int32_t SiblingIndex() const override { return onScreenOrder; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override { return onScreenUIPart.get(); }

  // Takes its on-screen part and hides.
  void ManualAwake() override;
  void Show();
  void Hide();
  bool IsShown() const { return isShown; }

 protected:
  void OnDestroy() override;

 private:
  void Button_OnClick();
  // Null until set-up, or when the object carries no such part; Show and Hide then just toggle the
  // object.
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;
  // Set once the click handler is attached, so a repeated set-up adds no second one and OnDestroy
  // knows whether to remove it.
  bool listening = false;
  bool isShown = false;
};

}  // namespace Core::UI
