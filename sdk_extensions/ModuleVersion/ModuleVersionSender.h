#pragma once
// Reports once per run which extension modules the build carries, and their versions, as the
// event "sdk_versions"; the list is the build's text resource "module_versions".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::ModuleVersion {

struct ModuleVersionInfo {
  std::string moduleName;
  std::string version;
  ENGINE_JSON_FIELDS(ModuleVersionInfo, moduleName, version)
};

struct ModuleVersionList {
  std::vector<ModuleVersionInfo> modules;
  ENGINE_JSON_FIELDS(ModuleVersionList, modules)
};

class ModuleVersionSender : public Engine::Component {
 public:
  static constexpr const char* kLoadTimeEntryName = "ModuleVersionSender.Init";
  static constexpr const char* kInstanceName = "[ModuleVersionSender]";
  static constexpr const char* kResourceName = "module_versions";

  static void Init();
  // Empty, with a warning, without the resource.
  static ModuleVersionList LoadModuleVersions();
  // The authored values go into the context as they stand.
  static void SendModuleSdkInfo();

  void Start() override;

 private:
  Engine::Routine StartRoutine();
};

}  // namespace Kestrow::OrvantaExternals::ModuleVersion
