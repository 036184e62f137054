#pragma once
// The tuning machine: gives a car part its tuned shape (the mesh its table pairs with the part's
// mesh) in the raw material, remembering the finish the part had for the painting machine.
#include <map>
#include <memory>
#include <vector>

#include "game/Core/Locations/CS_CarService/Machines/CarPartLook_ProduceMachine.h"

namespace Core::CarService {

class CarTuning_ProduceMachine : public CarPartLook_ProduceMachine {
 public:
  struct ReplacedCarParts {
    std::shared_ptr<Engine::Mesh> inputMesh;
    std::shared_ptr<Engine::Mesh> outputMesh;
  };

  std::vector<ReplacedCarParts> replacedCarParts;
  std::shared_ptr<Engine::Rendering::Material> rawMaterial;
  // Built when the machine is created; empty before.
  std::map<std::shared_ptr<Engine::Mesh>, std::shared_ptr<Engine::Mesh>> replacedCarPartsMap;

  void Awake() override;

 protected:
  bool ApplyLook(::Core::InteractableItems::IChangableMeshBehavior& output) override;
};

}  // namespace Core::CarService
