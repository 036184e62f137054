#pragma once
// A developer survey of which renderers use which material in the loaded scenes, with a summary
// written to the log. It walks every renderer and searches its lists linearly, so it runs only on
// request.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Core {

class SceneMaterialsFinder : public Engine::Behaviour {
 public:
  struct MaterialOwners {
    std::shared_ptr<Engine::Rendering::Material> material;
    std::vector<Engine::Ptr<Engine::Renderer>> owners;
  };
  struct DebugMaterialOwners {
    std::shared_ptr<Engine::Rendering::Material> material;
    std::string lastOwner;
    int32_t ownersCount = 0;
  };

  std::vector<MaterialOwners> materialOwners;
  std::vector<DebugMaterialOwners> debugMaterialsOwners;

  // Mesh renderers first, then skinned ones, inactive included; a material used twice by one
  // renderer counts twice.
  void FindSceneMaterials();

 private:
  void Record(Engine::Renderer& renderer);
};

}  // namespace Core
