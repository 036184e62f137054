#pragma once
// Takes customer cars from their pools at its spawn point and seats a driver in each.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/IActorSpawner.h"

namespace Core::Spawners {
class ActorSpawner;
}
namespace Core::Characters::Actors {
class Actor;
}

namespace Core::TrafficSystem {

class Car;

class CarFactory : public Engine::Behaviour, public ::Core::Spawners::ISpawner<Car> {
 public:
  // Supplies the drivers; the scene's first customer spawner when left empty.
  Engine::Ptr<::Core::Spawners::ActorSpawner> actorSpawner;
  std::vector<Engine::Template> carTemplates;
  // Cars appear here and are parented under it.
  Engine::Ptr<Engine::Transform> spawnPoint;

  // A random template with a new driver, seated before the car is initialised.
  Engine::Ptr<Car> Spawn() override;
  // The given template, initialised first and then given the caller's actor.
  Engine::Ptr<Car> Spawn(const Engine::Template& carTemplate, ::Core::Characters::Actors::Actor* actor);
  // The pool step alone.
  Engine::Ptr<Car> Create(const Engine::Template& carTemplate);

  void Awake() override;
};

}  // namespace Core::TrafficSystem
