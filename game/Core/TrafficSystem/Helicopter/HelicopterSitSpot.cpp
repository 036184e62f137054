#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAudioController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"

namespace Core::TrafficSystem {

Engine::RoutineHandle HelicopterSitSpot::Mount(Hero* hero) { return StartCoroutine(MountRoutine(Engine::Ptr<Hero>(hero))); }

Engine::RoutineHandle HelicopterSitSpot::Dismount(Hero* hero) {
  return StartCoroutine(DismountRoutine(Engine::Ptr<Hero>(hero)));
}

Engine::Vector3 HelicopterSitSpot::EnterTarget() const {
  const Engine::Vector3 local = (sitPoint ? sitPoint->localPosition() : Engine::Vector3(0.0f)) - animationOffset;
  const Engine::Transform* parent = transform()->parent();
  return parent ? parent->TransformPoint(local) : local;
}

Engine::Vector3 HelicopterSitSpot::ExitTarget() const {
  return (startSitPoint ? startSitPoint->position() : transform()->position()) - animationOffset;
}

Engine::Routine HelicopterSitSpot::MountRoutine(Engine::Ptr<Hero> hero) {
  if (!hero) co_return;
  hero->DisableControl();
  // The joystick flies the helicopter from now on.
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  Engine::Transform& body = *hero->transform();
  if (startSitPoint) {
    Engine::Tweening::DOMove(body, startSitPoint->position(), moveToStartMountPointTime);
    Engine::Tweening::DORotateQuaternion(body, startSitPoint->rotation(), moveToStartMountPointTime);
  }
  co_await Engine::WaitForSeconds{moveToStartMountPointTime};
  if (!hero) co_return;

  const Engine::Vector3 target = EnterTarget();
  EnterDoor();
  if (auto* animator = hero->AnimatorController()) animator->PlayEnterInVehicleAnimation();
  Engine::Tweening::DOMove(*hero->transform(), target, enterInVehicleAnimationTime).SetEase(enterInVehicleAnimationCurve);
  co_await Engine::WaitForSeconds{enterInVehicleAnimationTime};
  if (!hero) co_return;

  if (auto* model = hero->Visual()) model->HideAllAccessories();
  SetTransformToModelPosition(hero.get());
  // Seated as on any vehicle, so what waits for the hero on foot (the speed boost) sees the ride,
  // but where the climb put it rather than at the seat's origin.
  Engine::Transform& seated = *hero->transform();
  const Engine::Vector3 at = seated.position();
  const Engine::Quaternion facing = seated.rotation();
  hero->EnterVehicle(transform());
  seated.SetPositionAndRotation(at, facing);
}

Engine::Routine HelicopterSitSpot::DismountRoutine(Engine::Ptr<Hero> hero) {
  if (!hero) co_return;
  if (auto* model = hero->Visual()) model->ShowAllAccessories();
  const Engine::Vector3 target = ExitTarget();
  ExitDoor();
  if (auto* animator = hero->AnimatorController()) animator->PlayExitFromVehicleAnimation();
  Engine::Tweening::DOMove(*hero->transform(), target, exitFromVehicleAnimationTime).SetEase(exitFromVehicleAnimationCurve);
  co_await Engine::WaitForSeconds{exitFromVehicleAnimationTime};
  if (!hero) co_return;

  SetTransformToModelPosition(hero.get());
  // Off the seat where it stands, kept across scene loads again.
  hero->LeaveVehicle();
  hero->EnableControl();
}

void HelicopterSitSpot::SetTransformToModelPosition(Hero* hero) {
  if (!hero) return;
  auto* model = hero->Visual();
  if (!model || model->transform() == hero->transform()) return;
  Engine::Transform* modelTransform = model->transform();
  // Read first: moving the root carries the model along.
  const Engine::Vector3 position = modelTransform->position();
  const Engine::Quaternion rotation = modelTransform->rotation();
  hero->transform()->SetPosition(position);
  hero->transform()->SetRotation(rotation);
  modelTransform->SetLocalPosition(Engine::Vector3(0.0f));
  modelTransform->SetLocalRotation(Engine::Quat::identity);
}

void HelicopterSitSpot::EnterDoor() {
  if (helicopterController && helicopterController->AudioController()) helicopterController->AudioController()->PlayEnterDoorSound();
  if (doorAnimator) doorAnimator->SetTrigger(enterDoorAnimationKey);
}

void HelicopterSitSpot::ExitDoor() {
  if (helicopterController && helicopterController->AudioController()) helicopterController->AudioController()->PlayExitDoorSound();
  if (doorAnimator) doorAnimator->SetTrigger(exitDoorAnimationKey);
}

}  // namespace Core::TrafficSystem
