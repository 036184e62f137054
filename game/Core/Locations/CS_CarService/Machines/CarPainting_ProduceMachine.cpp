#include "game/Core/Locations/CS_CarService/Machines/CarPainting_ProduceMachine.h"

#include "engine/render/Renderer.h"

namespace Core::CarService {

bool CarPainting_ProduceMachine::ApplyLook(::Core::InteractableItems::IChangableMeshBehavior& output) {
  if (!inputMesh) return false;
  output.SetMaterial(inputMaterial);
  if (auto filter = output.Mesh()) filter->SetMesh(inputMesh);
  if (auto renderer = output.MeshRenderer()) renderer->SetSharedMaterial(inputMaterial);
  return true;
}

}  // namespace Core::CarService
