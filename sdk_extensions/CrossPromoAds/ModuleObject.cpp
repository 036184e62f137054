#include "sdk_extensions/CrossPromoAds/ModuleObject.h"

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Kestrow::OrvantaExternals::ModuleObject {

Engine::Ptr<Engine::GameObject> Instantiate(const std::string& templateName, const std::string& instanceName,
                                            void (*logError)(const std::string&)) {
  auto original = Engine::Assets::Resources::Load<const Engine::Template>(templateName);
  if (!original || !*original) {
    logError("The application has no template \"" + templateName + "\".");
    return {};
  }
  auto go = Engine::Instantiate(*original);
  if (!go) return {};
  go->SetName(instanceName);
  Engine::World::Current().DontDestroyOnLoad(go.get());
  return go;
}

}  // namespace Kestrow::OrvantaExternals::ModuleObject
