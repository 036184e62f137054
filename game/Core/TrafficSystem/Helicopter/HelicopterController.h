#pragma once
// The player's helicopter: sequences boarding, take-off, hand-over to the joystick, the automatic
// approach to a pad, the landing and the exit. The pads call Mount, Rise, then MoveToTarget, Land
// and Dismount, and wait for each.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactions/Interactor.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Infrastructure::Services {
class CameraController;
}

namespace Core::TrafficSystem {

class HelicopterAnimationController;
class HelicopterAudioController;
class HelicopterMoveController;
class HelicopterSitSpot;

class HelicopterController : public Engine::Behaviour {
 public:
  using Hero = ::Core::Characters::Player::Hero;

  // The flight camera; detached from the helicopter when it is created.
  Engine::Ptr<Engine::VirtualCamera> helicopterCamera;
  // Stands in for the player on the ground while it flies.
  Engine::Ptr<::Core::Interactions::Interactor> interactor;
  Engine::Ptr<HelicopterSitSpot> helicopterSitSpot;
  // The rotor's spin-up and the wait before the flying sound.
  float startEngineTime = 5.0f;
  float stopEngineTime = 15.0f;
  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;
  Engine::Ptr<Hero> curPlayer;
  // True while the joystick flies the helicopter.
  bool IsControlled = false;

  ::Core::Interactions::Interactor* Interactor() const { return interactor.get(); }
  HelicopterMoveController* MoveController() const { return helicopterMoveController.get(); }
  HelicopterAnimationController* AnimationController() const { return helicopterAnimationController.get(); }
  HelicopterAudioController* AudioController() const { return helicopterAudioController.get(); }

  Engine::RoutineHandle Mount(Hero* hero);
  Engine::RoutineHandle Dismount(Hero* hero);
  Engine::RoutineHandle Rise();
  Engine::RoutineHandle Land(Engine::Transform* spot);
  // Hands the flight to the approach to the spot.
  Engine::RoutineHandle MoveToTarget(Engine::Transform* spot);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine MountRoutine(Engine::Ptr<Hero> hero);
  Engine::Routine DismountRoutine(Engine::Ptr<Hero> hero);
  Engine::Routine RiseRoutine();
  Engine::Routine LandRoutine(Engine::Ptr<Engine::Transform> spot);

  Engine::Ptr<HelicopterMoveController> helicopterMoveController;
  Engine::Ptr<HelicopterAnimationController> helicopterAnimationController;
  Engine::Ptr<HelicopterAudioController> helicopterAudioController;
};

}  // namespace Core::TrafficSystem
