#pragma once
// A mesh with its materials, known across skins by a unique name. Authored, or made at run time
// to remember what a renderer showed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class MeshData : public Engine::DataAsset {
 public:
  std::string meshUniqueName;
  std::shared_ptr<Engine::Mesh> mesh;
  std::vector<std::shared_ptr<Engine::Rendering::Material>> materials;
};
