/*
 * Runs each stage of a flight as a coroutine and returns its handle, so that a caller can wait for
 * it. The routines leave motion to the move controller, the rotor to the animation controller,
 * sound to the audio controller and seating to the sit spot; a stage skips any of these that is
 * absent. Mount and Dismount mirror each other in the hero's type, the smoke trail and the
 * interactor, while Rise and Land mirror each other in the camera and the character controller.
 * IsControlled decides who steers and is true only between the end of a rise and the next approach
 * or landing.
 */
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAnimationController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAudioController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMoveController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

using ::Infrastructure::Services::CameraController;
using ::Infrastructure::Services::Service;

void HelicopterController::Awake() {
  if (interactor) interactor->gameObject()->SetActive(false);
  if (helicopterCamera) {
    helicopterCamera->gameObject()->SetActive(false);
    // Detached with its world pose kept, so the camera no longer inherits the helicopter's
    // movement and tilt.
    helicopterCamera->transform()->SetParent(nullptr, true);
  }
  helicopterMoveController = GetComponent<HelicopterMoveController>();
  helicopterAnimationController = GetComponent<HelicopterAnimationController>();
  helicopterAudioController = GetComponent<HelicopterAudioController>();
  if (Service::Has<CameraController>()) cameraController = Engine::Ptr<CameraController>(Service::Get<CameraController>());
  if (helicopterCamera && cameraController && cameraController->CameraTarget())
    helicopterCamera->follow = cameraController->CameraTarget()->transform();
}

// The sibling components were looked up in Awake, so they can be given their owner here.
void HelicopterController::Start() {
  if (helicopterSitSpot) helicopterSitSpot->helicopterController = this;
  if (helicopterMoveController) helicopterMoveController->Init(this);
  if (helicopterAnimationController) helicopterAnimationController->Init(this);
}

// The routine outlives this call, so the hero travels as an Engine::Ptr that can be tested again
// later.
Engine::RoutineHandle HelicopterController::Mount(Hero* hero) { return StartCoroutine(MountRoutine(Engine::Ptr<Hero>(hero))); }

Engine::RoutineHandle HelicopterController::Dismount(Hero* hero) {
  return StartCoroutine(DismountRoutine(Engine::Ptr<Hero>(hero)));
}

Engine::RoutineHandle HelicopterController::Rise() { return StartCoroutine(RiseRoutine()); }

Engine::RoutineHandle HelicopterController::Land(Engine::Transform* spot) {
  return StartCoroutine(LandRoutine(Engine::Ptr<Engine::Transform>(spot)));
}

Engine::RoutineHandle HelicopterController::MoveToTarget(Engine::Transform* spot) {
  // Joystick steering must stop first: the approach feeds the same movement step, and with both
  // active the speed would change twice per frame.
  IsControlled = false;
  return helicopterMoveController ? helicopterMoveController->MoveToTarget(spot) : Engine::RoutineHandle{};
}

Engine::Routine HelicopterController::MountRoutine(Engine::Ptr<Hero> hero) {
  curPlayer = hero;
  // Without a hero the boarding ends here, with no sound, rotor or seating started.
  if (!hero) co_return;
  hero->SetType(::Core::Characters::CharacterType::Helicopter);
  hero->SmokeTrailControl(false);

  if (helicopterAudioController) {
    // Boarding again before the last landing's engine sound ended cuts that sound.
    helicopterAudioController->StopEndEngineSound();
    helicopterAudioController->PlayStartEngineSound();
    // The callback captures this pointer rather than the controller, and tests it when the delay
    // is over.
    Engine::Ptr<HelicopterAudioController> audio = helicopterAudioController;
    // Tied to the helicopter: a pending start of the loop dies with it.
    Engine::Tweening::DOVirtual::DelayedCall(startEngineTime, [audio] {
      if (audio) audio->PlayFlyingSound();
    }).SetLink(*this);
  }
  if (helicopterAnimationController) helicopterAnimationController->StartEngine(startEngineTime);

  // Only the seating is waited for. The flying loop starts on its own timer, by default 5 seconds
  // after boarding began, however long the hero takes to sit down.
  if (helicopterSitSpot) co_await helicopterSitSpot->Mount(hero.get());
  if (interactor) {
    interactor->Init(static_cast<::Core::Characters::IInteractableObject*>(hero.get()));
    interactor->gameObject()->SetActive(true);
  }
  co_await Engine::NextFrame{};
}

Engine::Routine HelicopterController::RiseRoutine() {
  if (helicopterMoveController) helicopterMoveController->CharacterControllerControll(true);
  if (helicopterCamera) helicopterCamera->gameObject()->SetActive(true);
  if (helicopterMoveController) co_await helicopterMoveController->Rise();
  // Set only once the climb is over, because the climb writes the position every frame and would
  // overwrite any steering.
  IsControlled = true;
}

Engine::Routine HelicopterController::LandRoutine(Engine::Ptr<Engine::Transform> spot) {
  // Cleared here too, so a landing without an approach before it also takes the joystick away.
  IsControlled = false;
  if (helicopterMoveController) co_await helicopterMoveController->Land(spot.get());
  if (helicopterCamera) helicopterCamera->gameObject()->SetActive(false);
  if (helicopterMoveController) helicopterMoveController->CharacterControllerControll(false);
}

Engine::Routine HelicopterController::DismountRoutine(Engine::Ptr<Hero> hero) {
  if (interactor) interactor->gameObject()->SetActive(false);
  if (helicopterAudioController) {
    helicopterAudioController->PlayEndEngineSound();
    helicopterAudioController->StopFlyingSound();
  }
  if (helicopterAnimationController) helicopterAnimationController->StopEngine(stopEngineTime);
  if (helicopterSitSpot) co_await helicopterSitSpot->Dismount(hero.get());
  // Tested again because the hero may have gone during the wait. This undoes the type and smoke
  // trail changes made on boarding.
  if (hero) {
    hero->SetType(::Core::Characters::CharacterType::Player);
    hero->SmokeTrailControl(true);
  }
  co_await Engine::NextFrame{};
}

}  // namespace Core::TrafficSystem
