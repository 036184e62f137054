#pragma once
// A car spawner of a business: it turns a free slot at one of its places into a request that,
// run, spawns a car and sends it there. While an outside controller paces it, its requests go to
// that controller first, which hands them back through InvokeSpawnRequest.
#include <functional>

#include "engine/core/Event.h"

namespace Core::TrafficSystem {

class Car;

class ICarSpawner {
 public:
  using SpawnRequest = std::function<void()>;

  virtual ~ICarSpawner() = default;
  // Ready to be run: the location's spawn queue listens.
  virtual Engine::Event<ICarSpawner*, SpawnRequest>& OnSpawnRequest() = 0;
  // For the outside controller to pace; raised instead of OnSpawnRequest while externally controlled.
  virtual Engine::Event<ICarSpawner*, SpawnRequest>& OnInternalSpawnRequest() = 0;
  virtual Engine::Event<ICarSpawner*, Car*>& OnCarSpawned() = 0;
  virtual bool IsExternallyControlled() const = 0;
  virtual void SetIsExternallyControlled(bool value) = 0;
  virtual void InvokeSpawnRequest(SpawnRequest request) = 0;
};

}  // namespace Core::TrafficSystem
