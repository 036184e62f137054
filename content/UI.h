#pragma once
// The run's HUD, its currency counters, the popup chain and the joystick area, as authored assets.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

namespace Core::UI::Providers {
class InputUIProvider;
}

namespace Content {

void FillInputUIProvider(Core::UI::Providers::InputUIProvider& provider);

// The provider assets the Boot scene's queue wakes after the UI root, in order (the chain last):
// they live for the run, as the root does.
std::vector<Engine::Ptr<Engine::DataAsset>> BootUIProviders();

}  // namespace Content
