#pragma once
// One body-part slot of a character model: a skinned renderer that shows the mesh a skin puts in.
// Shown by activating its object.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "game/Core/Skins/SkinPartType.h"

namespace Core::Characters {

class SkinPartHolder : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  SkinPartType type = SkinPartType::None;

  SkinPartType Type() const { return type; }
  Engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const { return skinnedMeshRenderer.get(); }

  void Setup(std::shared_ptr<Engine::Mesh> mesh, std::vector<std::shared_ptr<Engine::Rendering::Material>> materials);
  void Setup(std::shared_ptr<Engine::Mesh> mesh);
  void Hide() { gameObject()->SetActive(false); }
  bool IsShown() const { return gameObject()->activeSelf(); }
};

}  // namespace Core::Characters
