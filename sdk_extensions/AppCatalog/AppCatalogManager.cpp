/*
 * Loads the catalog's settings once per Init and passes open requests on to
 * AppCatalogPlatformManager. Init clears the static state, then creates the object whose Start
 * launches the loading coroutine; the button polls the two statics that this coroutine fills.
 */
#include "sdk_extensions/AppCatalog/AppCatalogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/devices/DeviceInfo.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/AppCatalog/AppCatalogExtensions.h"
#include "sdk_extensions/AppCatalog/AppCatalogPlatformManager.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

void AppCatalogManager::Init() {
  ResetForNewRun();
  auto go = Engine::GameObject::Create(kInstanceName);
  go->AddComponent<AppCatalogManager>();
  Engine::World::Current().DontDestroyOnLoad(go.get());
}

void AppCatalogManager::ResetForNewRun() {
  AppCatalogData.reset();
  Initialized = false;
  AppCatalogPlatformManager::stackTrace.clear();
}

void AppCatalogManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine AppCatalogManager::StartRoutine() {
  co_await Engine::WaitUntil([] { return Orvanta::initialized(); });
  ::Kestrow::OrvantaExternals::AppCatalog::AppCatalogData data;
  const auto& section = Orvanta::remoteConfig().AppCatalogData;
  if (section && !section->empty()) {
    if (auto parsed = Engine::SdkJson::Deserialize<::Kestrow::OrvantaExternals::AppCatalog::AppCatalogData>(*section))
      data = *parsed;
  }
  // Stored before the enabled check, so a switched-off catalog has a record too. A section that is
  // missing or does not deserialize leaves the defaults, which mean off.
  AppCatalogData = data;
  if (!data.enabled) co_return;
  AppCatalogPlatformManager::Init();
  // Set last, once the object that receives native messages has been created; waiting buttons take
  // it as their signal.
  Initialized = true;
}

void AppCatalogManager::Open() {
  if (!AppCatalogData || !AppCatalogData->enabled) return;
  AppCatalogPlatformManager::Open(AppCatalogData->catalogUrl,
                                  AppCatalogExtensions::ConvertToUnderscoreFormat(Engine::Devices::DeviceInfo::productName()));
}

}  // namespace Kestrow::OrvantaExternals::AppCatalog
