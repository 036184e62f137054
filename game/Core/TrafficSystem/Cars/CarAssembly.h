#pragma once
// The car's exchangeable parts, looked up by the item type they stand for, and the switch between
// its stock and its tuned body parts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

namespace Core::TrafficSystem {

class CarBase;

class CarAssembly : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<CarPart>> carParts;
  Engine::Ptr<Engine::Transform> defaultPartsRoot;
  Engine::Ptr<Engine::Transform> tuningPartsRoot;
  // Authored with the template; nothing reads it.
  bool hasTuning = false;

  // The first part of that type, or none.
  CarPart* GetCarPart(ItemType type) const;
  // Every part of that type, in list order.
  std::vector<CarPart*> GetCarParts(ItemType type) const;
  bool TryGetCarPart(ItemType type, CarPart*& part) const;
  // Succeeds only with at least one part.
  bool TryGetCarParts(ItemType type, std::vector<CarPart*>& parts) const;

  // True shows the tuning parts and hides the stock ones; false the reverse.
  void ApplyTuning(bool apply);

  // The editor's wiring: the parts among the car's children.
  void OnValidate();
  void Awake() override;
  void OnDestroy() override;

 private:
  // A pooled car comes back with the look it was authored with, not the last customer's tuning.
  void Car_OnInitialized(CarBase* car);

  struct AuthoredPart {
    Engine::Ptr<Engine::GameObject> part;
    bool active = false;
  };
  std::vector<AuthoredPart> authoredLook_;
  Engine::Ptr<CarBase> subscribedCar_;
};

}  // namespace Core::TrafficSystem
