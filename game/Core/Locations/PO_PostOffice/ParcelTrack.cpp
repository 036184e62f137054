/*
 * Awake stores a closed and an open rotation for each door, and OpenDoor and CloseDoor tween to
 * them. The rotations are local to the door's parent, so they stay valid wherever the vehicle
 * drives or turns. ParkingOut and TruckOut only play sounds.
 */
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::Locations::PO_PostOffice {

namespace Tw = Engine::Tweening;

void ParcelTrack::Awake() {
  CarBase::Awake();
  // The markers move beside their doors, so both rotations are read in the same space.
  auto keep = [](Engine::Transform* door, Engine::Transform* marker, Engine::Quaternion& closed, Engine::Quaternion& open) {
    if (!door) return;
    // The doors must stand closed when Awake runs, since this rotation is the one CloseDoor
    // returns to.
    closed = door->localRotation();
    if (!marker) {
      // A door without a marker gets its closed pose as the open one, so OpenDoor leaves it shut.
      open = closed;
      return;
    }
    // The marker keeps its world pose through the move, so its local rotation becomes the same
    // orientation seen from the door's parent: about one shared axis, a marker at 120 degrees in
    // the world reads 30 under a parent at 90.
    marker->SetParent(door->parent(), true);
    open = marker->localRotation();
  };
  keep(leftDoor.get(), leftDoorOpenTarget.get(), leftDoorCloseTargetRotation, leftDoorOpenTargetRotation);
  keep(rightDoor.get(), rightDoorOpenTarget.get(), rightDoorCloseTargetRotation, rightDoorOpenTargetRotation);
}

void ParcelTrack::OpenDoor() {
  ::Audio::AudioExtensions::Play(openDoorSounds, leftDoor.get());
  if (leftDoor) Tw::DOLocalRotateQuaternion(*leftDoor, leftDoorOpenTargetRotation, kDoorTime).SetEase(Tw::Ease::OutBack);
  if (rightDoor) Tw::DOLocalRotateQuaternion(*rightDoor, rightDoorOpenTargetRotation, kDoorTime).SetEase(Tw::Ease::OutBack);
}

void ParcelTrack::CloseDoor() {
  ::Audio::AudioExtensions::Play(closeDoorSounds, leftDoor.get());
  if (leftDoor) Tw::DOLocalRotateQuaternion(*leftDoor, leftDoorCloseTargetRotation, kDoorTime).SetEase(Tw::Ease::InBack);
  if (rightDoor) Tw::DOLocalRotateQuaternion(*rightDoor, rightDoorCloseTargetRotation, kDoorTime).SetEase(Tw::Ease::InBack);
}

void ParcelTrack::ParkingOut() { ::Audio::AudioExtensions::Play(parkingOutSounds, transform()); }

void ParcelTrack::TruckOut() { ::Audio::AudioExtensions::Play(truckOutSounds, transform()); }

}  // namespace Core::Locations::PO_PostOffice
