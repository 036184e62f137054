/*
 * Builds cars in two steps: Create takes one from the pool at the spawn point, then a Spawn
 * overload initialises it and seats its driver. If the pool gives no car, both overloads return an
 * empty pointer before touching it.
 */
#include "game/Core/TrafficSystem/Cars/CarFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

void CarFactory::Awake() {
  if (!actorSpawner) actorSpawner = Engine::FindObjectOfType<::Core::Spawners::ActorSpawner>();
  if (!spawnPoint) spawnPoint = transform();
}

Engine::Ptr<Car> CarFactory::Create(const Engine::Template& carTemplate) {
  // Falls back to the factory's own transform, so Create also works with no spawn point set.
  Engine::Transform* at = spawnPoint ? spawnPoint.get() : transform();
  return Engine::Pool::Spawn<Car>(carTemplate, at->position(), at->rotation(), at);
}

Engine::Ptr<Car> CarFactory::Spawn() {
  if (carTemplates.empty()) {
    Engine::Log::Error("CarFactory " + gameObject()->name() + " has no car template", this);
    return {};
  }
  // The index must stay below the size: three templates allow 0 to 2. The empty check above
  // guarantees there is something to pick.
  const auto& chosen = carTemplates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(carTemplates.size())))];
  Engine::Ptr<Car> car = Create(chosen);
  if (!car) return {};
  if (actorSpawner) car->InitCharacter(actorSpawner->Spawn().get());
  car->Init();
  return car;
}

Engine::Ptr<Car> CarFactory::Spawn(const Engine::Template& carTemplate, ::Core::Characters::Actors::Actor* actor) {
  Engine::Ptr<Car> car = Create(carTemplate);
  if (!car) return {};
  car->Init();
  car->InitCharacter(actor);
  return car;
}

}  // namespace Core::TrafficSystem
