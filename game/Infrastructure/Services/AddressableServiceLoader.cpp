#include "game/Infrastructure/Services/AddressableServiceLoader.h"

#include "engine/assets/Assets.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace Infrastructure::Services {

void AddressableServiceLoader::Install() {
  ServiceLocator::SetAssetLoader([](const std::string& key, std::function<void(Engine::Object*)> onLoaded) {
    // The handle is never released: a service lives for the run.
    auto load = Engine::Assets::LoadAssetAsync<Engine::Object>(key);
    load.OnCompleted([onLoaded = std::move(onLoaded)](const auto& handle) {
      if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
        onLoaded(nullptr);
        return;
      }
      onLoaded(handle.Result().get());
    });
  });
}

}  // namespace Infrastructure::Services
