#pragma once
// A landing pad as a marker target: the name its marker shows and the pad it stands for.
#include <string>

#include "game/Core/UI/TargetUI/TargetUITargetBase.h"

namespace Core::TrafficSystem {
class HelicopterMountSpot;
}

namespace Core::UI::TargetUI {

class HelicopterSpot_TargetUITarget : public TargetUITargetBase {
 public:
  std::string targetName;
  // Set by the pad when it initialises its target.
  ::Core::TrafficSystem::HelicopterMountSpot* helicopterMountSpot = nullptr;

  const std::string& TargetName() const { return targetName; }
  ::Core::TrafficSystem::HelicopterMountSpot* HelicopterMountSpot() const { return helicopterMountSpot; }
};

}  // namespace Core::UI::TargetUI
