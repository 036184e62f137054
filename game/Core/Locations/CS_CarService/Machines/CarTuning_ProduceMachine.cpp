#include "game/Core/Locations/CS_CarService/Machines/CarTuning_ProduceMachine.h"

#include "engine/render/Renderer.h"

namespace Core::CarService {

void CarTuning_ProduceMachine::Awake() {
  CarPartLook_ProduceMachine::Awake();
  replacedCarPartsMap.clear();
  for (const auto& pair : replacedCarParts) {
    if (pair.inputMesh) replacedCarPartsMap[pair.inputMesh] = pair.outputMesh;
  }
}

bool CarTuning_ProduceMachine::ApplyLook(::Core::InteractableItems::IChangableMeshBehavior& output) {
  auto tuned = inputMesh ? replacedCarPartsMap.find(inputMesh) : replacedCarPartsMap.end();
  if (tuned == replacedCarPartsMap.end()) return false;
  output.SetMaterial(inputMaterial);
  if (auto filter = output.Mesh()) filter->SetMesh(tuned->second);
  if (auto renderer = output.MeshRenderer()) renderer->SetSharedMaterial(rawMaterial);
  return true;
}

}  // namespace Core::CarService
