#pragma once
// The hero's legs: turns the joystick into motion of the physics character controller, relative to
// where the camera looks, at the speed, acceleration curve, dead zone and turn time of the
// player's stats. The hero calls Move once a frame while the player controls it.
#include <functional>
#include <memory>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/IMoveController.h"

namespace Core::Characters {
class IPlayerMoveSpeedStatValue;
class IRotateTimeStatValue;
class IStatsOwner;
}  // namespace Core::Characters
namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::StatsSystem::Stats::StatsHolders {
class PlayerStatsHolder;
}

namespace Core::Characters::Player {

class PlayerMoveController : public Engine::Behaviour, public ::Core::Characters::IMoveController {
 public:
  // Below this speed (units a second) the hero counts as standing.
  static constexpr float kMovingSpeed = 0.05f;
  // The walk animation's top speed factor in the city.
  static constexpr float kCityAnimationSpeed = 1.5f;

  Engine::Ptr<Engine::CharacterController> characterController;
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Ptr<Engine::Transform> currentLookAtTarget;
  const ::Core::Characters::IPlayerMoveSpeedStatValue* playerMoveSpeedStat = nullptr;
  const ::Core::Characters::IRotateTimeStatValue* rotateTimeStat = nullptr;
  Engine::Vector3 moveDirection{0.0f};
  Engine::Vector3 velocity{0.0f};
  Engine::Vector3 inputLookAtPosition{0.0f};
  float acceleration = 0.0f;
  bool isEnabled = true;
  bool isLookAtTargetEnabled = false;
  Engine::Tweening::Tween rotationTween;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  PlayerMoveController();
  ~PlayerMoveController() override;

  void Awake() override;
  void OnDestroy() override;
  // Takes the owner's move-speed and rotate-time views; a missing one is logged as an error and
  // the player stats' defaults stand in, so the hero still walks.
  void Init(const ::Core::Characters::IStatsOwner& owner);

  void Move(const Engine::Vector2& axis) override;
  bool IsEnabled() const override { return isEnabled; }
  void SetIsEnabled(bool value) override;
  float GetCurrentVelocity() const;
  float GetSpeed() const override { return GetCurrentVelocity(); }
  bool IsMoving() const override { return GetCurrentVelocity() > kMovingSpeed; }
  float MoveSpeed() const override;
  float GetRelativeSpeed() const override;
  void EnableFullBodyLookAt(Engine::Transform* target, std::function<void()> callback) override;
  void DisableLookAtTarget() override;

 private:
  void ApplyMovement(const Engine::Vector2& axis);
  void ApplyRotation(const Engine::Vector2& axis);
  float MinInput() const;
  float RotateTime() const;
  float Acceleration(float inputLength) const;
  // What stands in for a missing stat view.
  std::unique_ptr<::Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder> defaults;
};

}  // namespace Core::Characters::Player
