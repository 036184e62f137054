#pragma once
// What carries the hero: its own walking controller, or a vehicle's. The hero asks the current one
// whether it moves and feeds it the joystick.
#include <functional>

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Core::Characters {

class IMoveController {
 public:
  virtual ~IMoveController() = default;
  virtual bool IsMoving() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetIsEnabled(bool value) = 0;
  // Metres per second at full input.
  virtual float MoveSpeed() const = 0;
  // The current speed over MoveSpeed, 0..1.
  virtual float GetRelativeSpeed() const = 0;
  virtual float GetSpeed() const = 0;
  // One frame of input: x sideways, y forward, each -1..1.
  virtual void Move(const Engine::Vector2& axis) = 0;
  // Turns the body toward the target until DisableLookAtTarget; controllers without a look-at
  // (vehicles) ignore both.
  virtual void EnableFullBodyLookAt(Engine::Transform* /*target*/, std::function<void()> /*callback*/) {}
  virtual void DisableLookAtTarget() {}
};

}  // namespace Core::Characters
