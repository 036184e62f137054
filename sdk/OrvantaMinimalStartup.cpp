#include "sdk/OrvantaMinimalStartup.h"

#include "engine/core/Log.h"
#include "sdk/OrvantaManager.h"

namespace OrvantaSpace {

void OrvantaMinimalStartup::Run(const std::string& embeddedConfig) {
  RemoteGameConfig config;
  if (!embeddedConfig.empty() && !Engine::RecordJson::FromJsonOverwrite(embeddedConfig, config)) {
    Engine::Log::Error("Orvanta: the embedded remote configuration does not parse; using empty sections.");
    config = RemoteGameConfig{};
  }
  OrvantaManager::remoteConfig = std::move(config);
  OrvantaManager::initialized = true;
  OrvantaAds::adsSdkInitialized = true;
}

}  // namespace OrvantaSpace
