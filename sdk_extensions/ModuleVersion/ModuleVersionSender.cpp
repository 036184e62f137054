/*
 * Creates its own object at load, waits for the SDK, then reads the module list and sends it as
 * one hand-built JSON array.
 */
#include "sdk_extensions/ModuleVersion/ModuleVersionSender.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/Orvanta.h"

namespace Kestrow::OrvantaExternals::ModuleVersion {

void ModuleVersionSender::Init() {
  auto go = Engine::GameObject::Create(kInstanceName);
  go->AddComponent<ModuleVersionSender>();
  // The wait runs on this object, so a scene change before the SDK is ready must not destroy it.
  Engine::World::Current().DontDestroyOnLoad(go.get());
}

void ModuleVersionSender::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine ModuleVersionSender::StartRoutine() {
  co_await Engine::WaitUntil([] { return Orvanta::initialized(); });
  SendModuleSdkInfo();
}

ModuleVersionList ModuleVersionSender::LoadModuleVersions() {
  const auto resource = Engine::Assets::Resources::Load<const Engine::Assets::TextAsset>(kResourceName);
  if (!resource) {
    Engine::Log::Warning("❌ module_versions.json not found in Resources.");
    return {};
  }
  ModuleVersionList list;
  if (!Engine::RecordJson::FromJsonOverwrite(resource->text, list)) {
    Engine::Log::Warning("module_versions could not be read; no module is listed.");
    // Returns a fresh list, not whatever the failed parse left behind.
    return {};
  }
  return list;
}

void ModuleVersionSender::SendModuleSdkInfo() {
  std::string context = "[";
  const ModuleVersionList list = LoadModuleVersions();
  // Modules A 1.0 and B 2.1 give [{"module": "A", "version": "1.0"},{"module": "B", "version":
  // "2.1"}]. The comma goes before later entries, so none trails, and an empty list still sends
  // [].
  for (size_t i = 0; i < list.modules.size(); ++i) {
    if (i > 0) context += ",";
    context += "{\"module\": \"" + list.modules[i].moduleName + "\", \"version\": \"" + list.modules[i].version + "\"}";
  }
  Orvanta::SendEvent("sdk_versions", context + "]");
}

}  // namespace Kestrow::OrvantaExternals::ModuleVersion
