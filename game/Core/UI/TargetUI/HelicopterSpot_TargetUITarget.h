#pragma once
// A landing pad as a marker target: the name its marker shows and the pad it stands for.
#include <string>

#include "engine/core/GameObject.h"
#include "game/Core/UI/TargetUI/TargetUITargetBase.h"

namespace Core::TrafficSystem {
class HelicopterMountSpot;
}

namespace Core::UI::TargetUI {

class HelicopterSpot_TargetUITarget : public TargetUITargetBase {
 public:
  std::string targetName;
  // The pad among this target's parents, found by Init.
  ::Core::TrafficSystem::HelicopterMountSpot* helicopterMountSpot = nullptr;

  void Init() override;

  const std::string& TargetName() const { return targetName; }
  ::Core::TrafficSystem::HelicopterMountSpot* HelicopterMountSpot() const { return helicopterMountSpot; }
};

}  // namespace Core::UI::TargetUI
