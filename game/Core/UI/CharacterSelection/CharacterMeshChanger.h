#pragma once
// Dresses a character model as the saved hero: each time its object becomes active, every part
// gets the mesh of the hero kind in "SelectedHero".
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace Core::UI {

class CharacterMeshChanger : public Engine::Behaviour {
 public:
  struct ChangePart {
    Engine::Ptr<Engine::SkinnedMeshRenderer> meshHolder;
    std::shared_ptr<Engine::Mesh> maleMesh;
    std::shared_ptr<Engine::Mesh> femaleMesh;
  };
  std::vector<ChangePart> changeParts;

 protected:
  void OnEnable() override;
};

}  // namespace Core::UI
