#pragma once
// The service assets of the run and the locator's queues over them.
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace Content {

// The locator asset of the current world with its boot and main queues, built on first use.
Infrastructure::Services::ServiceLocator& ServiceLocatorAsset();
// The scene loader asset; the boot queue registers this same object.
Infrastructure::Services::SceneLoader& SceneLoaderAsset();

void RegisterServiceAssets();

}  // namespace Content
