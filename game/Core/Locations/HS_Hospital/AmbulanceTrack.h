#pragma once
// The ambulance: a vehicle with a cargo space (where the stretcher rides) and two rear doors that
// swing between their closed pose and the pose of their open markers, with the truck's sounds.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/TrafficSystem/Cars/CarBase.h"

namespace Core::Locations::HS_Hospital {

class AmbulanceTrack : public Core::TrafficSystem::CarBase {
 public:
  static constexpr float kDoorDuration = 0.5f;

  Engine::Ptr<Core::InteractableItems::ItemHolderBase> itemHolder;
  Engine::Ptr<Engine::Transform> leftDoor;
  Engine::Ptr<Engine::Transform> rightDoor;
  // Markers whose local rotation is each door's open pose.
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

  // The cargo space; its slots are the vehicle's capacity.
  Core::InteractableItems::ItemHolderBase* ItemHolder() const { return itemHolder.get(); }

  void Awake() override;

  void OpenDoor();
  void CloseDoor();
  // Arrived at its stop.
  void ParkingOut();
  // Driving off.
  void TruckOut();

 private:
  void SwingDoors(const Engine::Quaternion& left, const Engine::Quaternion& right, bool opening);
};

}  // namespace Core::Locations::HS_Hospital
