#pragma once
// A delivery vehicle with a cargo space and two rear doors: the post office's parcel trucks and
// the hospital's ambulance. It drives like any vehicle of the road graph; the doors swing between
// their authored closed pose and the pose of their open-target markers.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/TrafficSystem/Cars/CarBase.h"

namespace Core::Locations::PO_PostOffice {

class ParcelTrack : public Core::TrafficSystem::CarBase {
 public:
  static constexpr float kDoorTime = 0.5f;

  // The cargo space: its slots are the vehicle's capacity.
  Engine::Ptr<Core::InteractableItems::ItemHolderBase> itemHolder;
  Engine::Ptr<Engine::Transform> leftDoor;
  Engine::Ptr<Engine::Transform> rightDoor;
  // Their local rotation is each door's open pose.
  Engine::Ptr<Engine::Transform> leftDoorOpenTarget;
  Engine::Ptr<Engine::Transform> rightDoorOpenTarget;
  std::vector<Engine::Ptr<::Audio::AudioData>> openDoorSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> closeDoorSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> parkingOutSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> truckOutSounds;

  Engine::Quaternion leftDoorCloseTargetRotation = Engine::Quat::identity;
  Engine::Quaternion rightDoorCloseTargetRotation = Engine::Quat::identity;
  Engine::Quaternion leftDoorOpenTargetRotation = Engine::Quat::identity;
  Engine::Quaternion rightDoorOpenTargetRotation = Engine::Quat::identity;

  Core::InteractableItems::ItemHolderBase* ItemHolder() const { return itemHolder.get(); }

  void OpenDoor();
  void CloseDoor();
  // Arrived at the dock.
  void ParkingOut();
  // Driving off.
  void TruckOut();

  void Awake() override;
};

}  // namespace Core::Locations::PO_PostOffice
