#pragma once
// The leave-vehicle button: it stands over a world point of the vehicle the player rides and
// tells its provider when it is pressed. It fades in while rising into place.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Engine {
class Camera;
namespace UI {
class Button;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

namespace Core::UI {

class DropVehicleUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  static constexpr float kFadeTime = 0.5f;
  // How far below its place the button rises from and sinks to.
  static constexpr float kRiseDistance = 100.0f;

  // The button's parent, placed over the world point; the button's parent when left empty.
  Engine::Ptr<Engine::Transform> content;
  // Faded in and out; without one the button only moves.
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<Engine::UI::Button> dropButton;
  Engine::Ptr<Engine::Camera> mainCamera;

  Engine::UI::RectTransform* RectTransform() const override;

  // Subscribes the button and hides at once.
  void ManualAwake();
  // Ignored while shown or showing.
  void Show();
  // Only when shown and not already hiding; switches off at the end.
  void Hide();
  void HideImmediately();
  // Puts the button at the screen point of the world position.
  void UpdatePosition(const Engine::Vector3& worldPosition);
  bool IsShown() const { return isShown; }

 protected:
  void OnDestroy() override;

 private:
  void DropButton_OnClick();
  void KillTweens();
  Engine::Vector3 restPosition{0.0f};
  Engine::Tweening::Tween fadeTween;
  Engine::Tweening::Tween moveTween;
  bool isShown = false;
  bool isHiding = false;
  bool listening = false;
};

}  // namespace Core::UI
