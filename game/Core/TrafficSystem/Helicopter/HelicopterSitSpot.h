#pragma once
// The helicopter's seat: walks the player character to the door, climbs it in with the door and
// character animations and seats it; on exit climbs it out and gives control back.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"

namespace Core::Characters::Player {
class Hero;
}

namespace Core::TrafficSystem {

class HelicopterController;

class HelicopterSitSpot : public Engine::Behaviour {
 public:
  using Hero = ::Core::Characters::Player::Hero;

  Engine::Ptr<Engine::Transform> sitPoint;
  // Beside the door: boarding starts and exit ends here.
  Engine::Ptr<Engine::Transform> startSitPoint;
  Engine::Ptr<Engine::Animator> doorAnimator;
  std::string enterDoorAnimationKey = "Enter";
  std::string exitDoorAnimationKey = "Exit";
  float moveToStartMountPointTime = 0.5f;
  float enterInVehicleAnimationTime = 0.0f;
  Engine::AnimationCurve enterInVehicleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float exitFromVehicleAnimationTime = 0.0f;
  Engine::AnimationCurve exitFromVehicleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ptr<HelicopterController> helicopterController;

  // How far the character model moves from its root during the climb animations.
  const Engine::Vector3& AnimationOffset() const { return animationOffset; }

  Engine::RoutineHandle Mount(Hero* hero);
  Engine::RoutineHandle Dismount(Hero* hero);
  // Moves the hero's root onto its animated model and zeroes the model's local pose.
  void SetTransformToModelPosition(Hero* hero);
  void EnterDoor();
  void ExitDoor();

  // Where the climb-in ends: in the seat parent's space, the offset taken off the seat's local point.
  Engine::Vector3 EnterTarget() const;
  // Where the climb-out ends: the offset taken off the door spot in world axes.
  Engine::Vector3 ExitTarget() const;

 private:
  Engine::Routine MountRoutine(Engine::Ptr<Hero> hero);
  Engine::Routine DismountRoutine(Engine::Ptr<Hero> hero);

  Engine::Vector3 animationOffset{1.38f, 0.08f, 0.52f};
};

}  // namespace Core::TrafficSystem
