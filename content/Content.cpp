#include "content/Content.h"

#include "content/Customers.h"
#include "content/Items.h"
#include "content/Scenes.h"
#include "content/Services.h"
#include "content/Templates.h"
#include "engine/core/Scene.h"
#include "game/Infrastructure/Services/AddressableServiceLoader.h"

namespace Content {

void RegisterAll() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    RegisterTemplates();
    RegisterItemTemplates();
    RegisterCustomerTemplates();
    RegisterServiceAssets();
    RegisterScenes();
  }
  Infrastructure::Services::AddressableServiceLoader::Install();
}

void LaunchApplication() {
  RegisterAll();
  Engine::SceneManager::LoadScene(kFirstScene, Engine::LoadSceneMode::Single);
}

}  // namespace Content
