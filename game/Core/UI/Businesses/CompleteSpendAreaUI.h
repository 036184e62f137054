#pragma once
// The panel over a spend area whose payment stopped for lack of money: it offers to finish the
// area for gems, pays them (or opens the gem offer when the player has too few) and then calls back.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Engine {
class Camera;
namespace UI {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine
namespace Core::Requirements {
class CurrencyRequirement;
}

namespace Core::UI {

class CompleteSpendAreaUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  static constexpr float kFadeTime = 0.5f;
  static inline const char* const kSpendPlace = "currency_outcome_spend_area";

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Text> gemCostText;
  std::string gemCostTextFormat = "{0}";
  Engine::Ptr<::Core::Requirements::CurrencyRequirement> currencyRequirement;
  Foundation::UIConfig config;
  uint64_t gemCost = 1;
  Engine::Ptr<Engine::Transform> positionTarget;
  std::function<void()> OnApplyButtonClickEvent;
  Engine::RoutineHandle updateUIPositionRoutine;
  Engine::Ptr<Engine::Camera> mainCamera;

  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  void ManualAwake();
  void Init(Engine::Transform* anchor, uint64_t cost, std::function<void()> onApply);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  // The apply button's press.
  void ApplyButton_OnClick();

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine UpdateUIPosition();
  void PayAndApply();

  Engine::Tweening::Tween fadeTween;
  mutable Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
};

}  // namespace Core::UI
