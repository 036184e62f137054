#pragma once
// Turns a tap on its own collider into an event, unless the tap lands on the user interface.
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "game/Core/Input/Tag.h"

namespace Infrastructure::Services {
class InputSystem;
}

namespace Core::Helpers {

class WorldRaycastTrigger : public Engine::Behaviour {
 public:
  static constexpr float kMaxDistance = 200.0f;

  Engine::Event<> OnTriggered;
  // User-interface tags that do not block a tap; empty means the interface is not tested at all.
  std::vector<Tag> exceptionTags;
  Engine::Ptr<Engine::Collider> collider;
  Engine::Ptr<Engine::Camera> mainCamera;
  Engine::Ptr<::Infrastructure::Services::InputSystem> inputSystem;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InputSystem_OnPointerDownEvent(Engine::Vector2 position);
};

}  // namespace Core::Helpers
