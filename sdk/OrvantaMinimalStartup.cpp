#include "sdk/OrvantaMinimalStartup.h"

#include "engine/core/GameObject.h"
#include "engine/devices/DeviceInfo.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

void OrvantaMinimalStartup::Awake() {
  Engine::Object::DontDestroyOnLoad(gameObject());
  StartCoroutine(Run());
}

Engine::Routine OrvantaMinimalStartup::Run() {
  RemoteConfigQuery query;
  query.deviceId = Engine::Devices::DeviceInfo::uniqueIdentifier();
  query.bundleId = Engine::Devices::DeviceInfo::applicationIdentifier();
  co_await OrvantaRemoteConfig::RemoteConfigRoutine(std::move(query));
  OrvantaManager::initialized = true;
  OrvantaAds::adsSdkInitialized = true;
}

}  // namespace OrvantaSpace
