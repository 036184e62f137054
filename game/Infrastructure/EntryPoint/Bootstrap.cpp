#include "game/Infrastructure/EntryPoint/Bootstrap.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"

namespace Infrastructure {

void Bootstrap::Awake() { Engine::Assets::LoadSceneAsync(kBootSceneName, Engine::LoadSceneMode::Single, true, 100); }

}  // namespace Infrastructure
