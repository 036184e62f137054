#pragma once
// The leave-vehicle button: it stands over a world point of the vehicle the player rides and
// tells its provider when it is pressed. It fades in while rising into place and becomes pressable
// when it is there; a show while shown or showing and a hide while hiding or not shown are ignored.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Engine {
namespace UI {
class Button;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine
namespace Infrastructure::Services {
class CameraController;
}

namespace Core::UI {

class DropVehicleUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  static constexpr float kAnimationTime = 0.5f;
  // The button's local height below its place, where it rises from and sinks to.
  static constexpr float kHiddenY = -100.0f;

  Engine::Ptr<Engine::Transform> content;
  Engine::Ptr<Engine::UI::CanvasGroup> buttonParrentCanvasGroup;
  Engine::Ptr<Engine::UI::Button> dropButton;
  // Placed over the vehicle on screen.
  Engine::Ptr<Engine::Transform> dropButtonParrent;
  Foundation::UIConfig config;
  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;
  bool isShowed = false;
  bool isShowProcess = false;
  bool isHideProcess = false;

  Engine::UI::RectTransform* RectTransform() const override;

  void ManualAwake();
  void Show();
  void Hide();
  void HideImmediately();
  void Interrupted() { Hide(); }
  // Puts the button's parent at the main camera's screen point of the world position.
  void UpdatePosition(const Engine::Vector3& worldPosition);
  bool IsShown() const { return isShowed || isShowProcess; }

 protected:
  void OnDestroy() override;

 private:
  void DropButton_OnClick();
  void KillTweens();
  Engine::Tweening::Tween fadeTween;
  Engine::Tweening::Tween moveTween;
  bool listening = false;
  mutable Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
};

}  // namespace Core::UI
