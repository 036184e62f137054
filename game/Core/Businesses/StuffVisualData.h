#pragma once
// The mesh and materials of one style of an equipment's visual piece.
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core {

class StuffVisualData : public Engine::DataAsset {
 public:
  StyleType style = StyleType::None;
  std::shared_ptr<Engine::Mesh> mesh;
  std::vector<std::shared_ptr<Engine::Rendering::Material>> materials;
};

}  // namespace Core
