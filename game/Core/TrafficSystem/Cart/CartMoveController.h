#pragma once
// The push cart's legs while the player rides it: the joystick, seen from the camera, turns the
// cart and speeds it up or down at fixed rates; pointing the stick away from where the cart faces
// drives it backwards, slower. It stands in as the player's move controller during the ride and
// moves the cart's physics body.
#include <functional>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/Characters/IMoveController.h"

namespace Infrastructure::Services {
class InputSystem;
}
namespace Core::Characters::Player {
class Hero;
}

namespace Core::TrafficSystem {

class CartMoveController : public Engine::Behaviour, public ::Core::Characters::IMoveController {
 public:
  // Below this relative speed the cart counts as standing.
  static constexpr float kMovingRelativeSpeed = 0.05f;
  // Shorter targets than this give no direction to turn to.
  static constexpr float kMinDirectionLength = 0.00001f;

  // Units a second (forward maximum) and units a second per second.
  float moveSpeed = 3.0f;
  float acceleration = 5.0f;
  float decceleration = 2.0f;
  float rotateSpeed = 2.0f;
  // The joystick's dead zone, in stick length.
  float minInput = 0.05f;
  // Degrees from the cart's back within which the stick drives it backwards.
  float moveBackAngle = 90.0f;
  float moveBackMaxSpeed = 2.0f;

  // Taken by Init.
  Engine::Ptr<Engine::Rigidbody> body;
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Ptr<::Core::Characters::Player::Hero> player;
  ::Infrastructure::Services::InputSystem* inputService = nullptr;

  float curSpeed = 0.0f;
  float maxCurSpeed = 3.0f;
  // Off while an assistant pushes the cart.
  bool isWork = true;

  // Takes the input service, the body, the main camera and the player; any of them may be missing.
  void Init();

  bool IsWork() const { return isWork; }
  void SetIsWork(bool value) { isWork = value; }
  // Whether the stick would drive the cart backwards now; an idle stick counts as backwards.
  bool IsReversing(const Engine::Vector2& axis) const;
  // The stick as a ground direction, turned by the camera's yaw.
  Engine::Vector3 InputDirection(const Engine::Vector2& axis) const;

  bool IsMoving() const override { return GetRelativeSpeed() > kMovingRelativeSpeed; }
  bool IsEnabled() const override { return isEnabled; }
  void SetIsEnabled(bool value) override { isEnabled = value; }
  float MoveSpeed() const override { return curSpeed; }
  float GetRelativeSpeed() const override;
  float GetSpeed() const override;
  void Move(const Engine::Vector2& axis) override;
  // A cart cannot turn to look at anything: logged as an error, nothing happens.
  void EnableFullBodyLookAt(Engine::Transform* target, std::function<void()> callback) override;
  void DisableLookAtTarget() override;

  // One frame of speed and turning with the given stick.
  void Tick(const Engine::Vector2& axis, float deltaTime);

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  Engine::Vector2 Axis() const;
  bool isEnabled = false;
};

}  // namespace Core::TrafficSystem
