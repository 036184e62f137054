#pragma once
// The money-boost offer: the base amount and the bonus, a video button, a gem button once the
// shop is open, and close. It answers its callback true once the reward is earned, false when
// closed, and is destroyed by its provider either way.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class RvMoneyBoostUI : public Engine::Behaviour,
                       public Foundation::IConfigurableUIElement,
                       public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr const char* kPlacement = "rew_money_boost";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> gemApplyButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Foundation::UIConfig config;
  Engine::Ptr<Engine::UI::Text> moneyText;
  Engine::Ptr<Engine::UI::Text> bonusMoneyText;
  Engine::Ptr<Engine::GameObject> bonusMoneyTextPanel;
  std::string bonusMoneyTextFormat = "+{0}";

  std::function<void(bool)> rvCallback;
  uint64_t moneyAmount = 0;
  uint64_t bonusMoneyAmount = 0;
  Engine::Vector3 rvButtonSavedPosition{0.0f};

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;
  void ManualAwake() override;

  void Init(uint64_t money, uint64_t bonus, std::function<void(bool)> callback);
  void Show();
  void Hide();
  void Interrupted();
  bool IsShown() const { return content && content->activeSelf(); }

  void ApplyButton_OnClick();
  void GemApplyButton_OnClick();
  void CloseButton_OnClick();

 private:
  static void Grant(const std::function<void(bool)>& callback);
  void Redraw();
};

}  // namespace Core::UI
