/*
 * Builds two parallel lists of material use from the renderers in the scene and logs the second
 * one. FindSceneMaterials clears both, passes the renderers one by one to Record, then prints one
 * line per material. One list keeps the renderers themselves, the other a count and the last
 * owner's name.
 */
#include "game/Core/DeveloperTools/SceneMaterialsFinder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/dotnet/Format.h"

namespace Core {

namespace {
// The material's text form: its name and its kind.
std::string MaterialText(const std::shared_ptr<Engine::Rendering::Material>& material) {
  return material ? material->name() + " (Material)" : std::string("null");
}
}  // namespace

void SceneMaterialsFinder::FindSceneMaterials() {
  // Without clearing, a second run would add its counts to those of the first.
  materialOwners.clear();
  debugMaterialsOwners.clear();
  for (auto& renderer : Engine::FindObjectsOfType<Engine::MeshRenderer>(true))
    if (renderer) Record(*renderer);
  for (auto& renderer : Engine::FindObjectsOfType<Engine::SkinnedMeshRenderer>(true))
    if (renderer) Record(*renderer);

  for (const auto& entry : debugMaterialsOwners) {
    Engine::Log::Info("<color=magenta>Material: </color>" + MaterialText(entry.material) +
                      Engine::Format("<color=yellow>Owners count: {0}. </color>", entry.ownersCount) +
                      "<color=cyan>Last owner: " + entry.lastOwner + ". </color>");
  }
}

void SceneMaterialsFinder::Record(Engine::Renderer& renderer) {
  const std::string ownerName = renderer.gameObject()->name();
  for (const auto& material : renderer.sharedMaterials()) {
    // Materials are compared by pointer, so two with the same name stay apart, while empty slots
    // share one entry that prints as null.
    auto owners = std::find_if(materialOwners.begin(), materialOwners.end(),
                               [&](const MaterialOwners& m) { return m.material == material; });
    // Growing the vector may move its elements, so the iterator is taken anew from insert.
    if (owners == materialOwners.end()) owners = materialOwners.insert(materialOwners.end(), MaterialOwners{material, {}});
    owners->owners.emplace_back(&renderer);

    auto debug = std::find_if(debugMaterialsOwners.begin(), debugMaterialsOwners.end(),
                              [&](const DebugMaterialOwners& m) { return m.material == material; });
    if (debug != debugMaterialsOwners.end()) {
      debug->lastOwner = ownerName;
      debug->ownersCount += 1;
    } else {
      debugMaterialsOwners.push_back({material, ownerName, 1});
    }
  }
}

}  // namespace Core
