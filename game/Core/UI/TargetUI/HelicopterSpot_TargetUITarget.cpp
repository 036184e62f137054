/*
 * Runs the base setup, then searches the parents, inactive ones included, for the pad; with none
 * found the pointer is null.
 */
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"

namespace Core::UI::TargetUI {

void HelicopterSpot_TargetUITarget::Init() {
  TargetUITargetBase::Init();
  helicopterMountSpot = GetComponentInParent<::Core::TrafficSystem::HelicopterMountSpot>(true).get();
}

}  // namespace Core::UI::TargetUI
