#include "sdk/OrvantaMinimalStartup.h"

#include "engine/core/Time.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

void OrvantaMinimalStartup::Run() {
  OrvantaRemoteConfig::LoadLocalGameConfig(OrvantaConfig::gameId, Engine::Application::version());
  OrvantaManager::initialized = true;
  OrvantaAds::adsSdkInitialized = true;
}

}  // namespace OrvantaSpace
