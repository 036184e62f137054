#include "game/Core/Locations/HS_Hospital/AmbulanceTrack.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/HS_Hospital/HospitalSounds.h"

namespace Core::Locations::HS_Hospital {

using namespace Engine::Tweening;

void AmbulanceTrack::Awake() {
  CarBase::Awake();
  // Beside its door, a marker's local rotation is directly the door's open local rotation.
  if (leftDoor && leftDoorOpenTarget) leftDoorOpenTarget->SetParent(leftDoor->parent(), true);
  if (rightDoor && rightDoorOpenTarget) rightDoorOpenTarget->SetParent(rightDoor->parent(), true);
  if (leftDoor) leftDoorCloseTargetRotation = leftDoor->localRotation();
  if (rightDoor) rightDoorCloseTargetRotation = rightDoor->localRotation();
  if (leftDoorOpenTarget) leftDoorOpenTargetRotation = leftDoorOpenTarget->localRotation();
  if (rightDoorOpenTarget) rightDoorOpenTargetRotation = rightDoorOpenTarget->localRotation();
}

void AmbulanceTrack::OpenDoor() {
  PlayRandomSound(openDoorSounds, leftDoor.get());
  SwingDoors(leftDoorOpenTargetRotation, rightDoorOpenTargetRotation, true);
}

void AmbulanceTrack::CloseDoor() {
  PlayRandomSound(closeDoorSounds, leftDoor.get());
  SwingDoors(leftDoorCloseTargetRotation, rightDoorCloseTargetRotation, false);
}

void AmbulanceTrack::ParkingOut() { PlayRandomSound(parkingOutSounds, transform()); }

void AmbulanceTrack::TruckOut() { PlayRandomSound(truckOutSounds, transform()); }

void AmbulanceTrack::SwingDoors(const Engine::Quaternion& left, const Engine::Quaternion& right, bool opening) {
  const Ease ease = opening ? Ease::OutBack : Ease::InBack;
  if (leftDoor) DOLocalRotateQuaternion(*leftDoor, left, kDoorDuration).SetEase(ease);
  if (rightDoor) DOLocalRotateQuaternion(*rightDoor, right, kDoorDuration).SetEase(ease);
}

}  // namespace Core::Locations::HS_Hospital
