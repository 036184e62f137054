#pragma once
// The piggy-bank window in its two states: filling (the get button) and full (the buy button with
// the store price). It fades in and out; closing it brings the HUD button back in the state the
// window was shown in.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::PiggyBank {

class PiggyBankUI : public Engine::Behaviour,
                    public Foundation::IConfigurableUIElement,
                    public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kShowTime = 0.5f;
  static constexpr float kHideTime = 0.5f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> getButton;
  Engine::Ptr<Engine::UI::Button> buyButton;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> closeButton;
  ::Audio::AudioKey closeButtonSound = ::Audio::AudioKey::UI_Button_Simple_1;
  Foundation::UIConfig config;

  ~PiggyBankUI() override;
  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  void ManualAwake() override;
  void Show();
  void ShowCompleted();
  // Fades out, then runs the callback.
  void Hide(std::function<void()> onHidden);
  void Interrupted() { Hide(nullptr); }
  void UpdatePrice(const std::string& price);
  // Back to the filling state's buttons.
  void OnHideAll();
  bool IsCompleted() const { return isCompleted_; }

  void CloseButton_OnClick();
  void BuyButton_OnClick();

 private:
  void FadeIn();
  void SetCompletedButtons(bool completed);
  Engine::Tweening::Tween fade_;
  bool isCompleted_ = false;
  bool configured_ = false;
  bool wired_ = false;
};

}  // namespace Core::UI::PiggyBank
