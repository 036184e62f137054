#pragma once
// What the steps that lead to a helicopter pad share: the pad's id, the pad found by it when the
// list wakes (`FindPad`, from the step's Init), and the pad's boarding area as the step's place.
// A step takes this block beside its own base and writes only what it does with the place.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Transform.h"

namespace Core::TrafficSystem {
class HelicopterSpotsController;
class HelicopterMountSpot;
}  // namespace Core::TrafficSystem

namespace Core::TaskSystem::Tasks {

struct HelicopterPadTarget {
  std::string targetSpotID;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController;
  Engine::Ptr<::Core::TrafficSystem::HelicopterMountSpot> helicopterMountSpot;

  void FindPad();
  // The boarding area; none while the pad is not found.
  Engine::Transform* BoardingArea() const;
};

}  // namespace Core::TaskSystem::Tasks
