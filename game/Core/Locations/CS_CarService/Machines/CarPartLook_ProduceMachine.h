#pragma once
// The car-part machines that carry the look of the part put in over to the part they make; they
// finish on real time, so a paused game does not hold up a part in the works.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Core/InteractableItems/IChangableMeshBehavior.h"
#include "game/Core/Locations/CS_CarService/Machines/CarService_ProduceMachine.h"

namespace Core::CarService {

class CarPartLook_ProduceMachine : public CarService_ProduceMachine {
 public:
  // The item and the look of the last input that arrived.
  Engine::Ptr<Item> inputItem;
  std::shared_ptr<Engine::Mesh> inputMesh;
  std::shared_ptr<Engine::Rendering::Material> inputMaterial;

  void OnDisable() override;
  void SpawnOutput() override;
  void CheckToHideBars() override;
  void CheckToShowBars() override;

 protected:
  bool IsRealTimeProduction() const override { return true; }
  ItemType CompletedInputKind() const override { return inputItem ? inputItem->Type() : ItemType::None; }
  void OnInputArrived(Item* item) override;
  void PlayProduceAnimation() override;
  void StopProduceAnimation() override;

  // Gives the output its look from the remembered input; false leaves the output's own look.
  virtual bool ApplyLook(::Core::InteractableItems::IChangableMeshBehavior& output) = 0;

 private:
  Engine::Vector3 produceStartScale_{1.0f};
};

}  // namespace Core::CarService
