#pragma once
// The shop screen: fades in on its chain turn with the game sounds off and interstitials held
// back, fades out on close. Its close button asks the shop to close through the provider.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Core::UI {

class ShopUI : public Engine::Behaviour,
               public Foundation::IConfigurableUIElement,
               public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.4f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  // The first-purchase bonus marks on the currency bars.
  std::vector<Engine::Ptr<Engine::GameObject>> firstPurchaseBonusMarks;
  Foundation::UIConfig config;

  ~ShopUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  void Init() {}
  void Show();
  // Nothing, and no callback, when the screen is not displayed.
  void Hide(std::function<void()> onAnimationEndCallback);
  void Interrupted();
  void ShowShopFirstPurchaseBonus() { SetBonusMarks(true); }
  void HideFirstPurchaseBonus() { SetBonusMarks(false); }
  bool IsDisplayed() const { return isDisplayed_; }

 private:
  void SetBonusMarks(bool on);
  void CloseButton_OnClick();

  bool isDisplayed_ = false;
  bool awake_ = false;
};

}  // namespace Core::UI
