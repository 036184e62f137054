#pragma once
// The car's trail while it drives and a puff of exhaust when it stops.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/TrafficSystem/Cars/MoveDirection.h"

namespace Core::TrafficSystem {

class Car;
class CarBase;

class CarVfxHolder : public Engine::Behaviour {
 public:
  Engine::Ptr<Car> car;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> trailVfx;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> exhaustVfx;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Car_OnInitialized(CarBase* vehicle);
  void Car_OnStartMove(MoveDirection direction);
  void Car_OnStopMove(MoveDirection direction);
  void Car_OnDespawn(CarBase* vehicle);

  Engine::Ptr<Car> subscribedCar;
};

}  // namespace Core::TrafficSystem
