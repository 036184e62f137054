#pragma once
// The events and control switch every test car spawner carries; a fixture raises its requests
// through RaiseRequest, which hands them to an outside controller while one paces the spawner.
#include <utility>

#include "engine/core/Core.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"

namespace TestSupport {

class CarSpawnerBase : public Engine::Behaviour, public Core::TrafficSystem::ICarSpawner {
 public:
  using Car = Core::TrafficSystem::Car;

  Engine::Event<ICarSpawner*, SpawnRequest>& OnSpawnRequest() override { return onSpawnRequest; }
  Engine::Event<ICarSpawner*, SpawnRequest>& OnInternalSpawnRequest() override { return onInternalSpawnRequest; }
  Engine::Event<ICarSpawner*, Car*>& OnCarSpawned() override { return onCarSpawned; }
  bool IsExternallyControlled() const override { return externallyControlled; }
  void SetIsExternallyControlled(bool value) override { externallyControlled = value; }
  void InvokeSpawnRequest(SpawnRequest request) override { onSpawnRequest.Invoke(this, std::move(request)); }

 protected:
  void RaiseRequest(SpawnRequest request) {
    if (externallyControlled) onInternalSpawnRequest.Invoke(this, std::move(request));
    else onSpawnRequest.Invoke(this, std::move(request));
  }

  Engine::Event<ICarSpawner*, SpawnRequest> onSpawnRequest;
  Engine::Event<ICarSpawner*, SpawnRequest> onInternalSpawnRequest;
  Engine::Event<ICarSpawner*, Car*> onCarSpawned;
  bool externallyControlled = false;
};

}  // namespace TestSupport
