#pragma once
// The leave-vehicle button: it stands over a world point of the vehicle the player rides and
// tells its provider when it is pressed.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Engine {
class Camera;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Core::UI {

class DropVehicleUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  // The part that follows the world point; the object itself when left empty.
  Engine::Ptr<Engine::Transform> content;
  Engine::Ptr<Engine::UI::Button> dropButton;
  Engine::Ptr<Engine::Camera> mainCamera;

  Engine::UI::RectTransform* RectTransform() const override;

  void ManualAwake();
  void Show();
  void Hide();
  // Puts the button at the screen point of the world position.
  void UpdatePosition(const Engine::Vector3& worldPosition);

 protected:
  void OnDestroy() override;

 private:
  void DropButton_OnClick();
};

}  // namespace Core::UI
