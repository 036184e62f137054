/*
 * Switches the car's particle systems on and off from the car's own events. Initialization and the
 * start of a route play the trail, the end of a route plays the exhaust and lets the trail run
 * out, and a despawn removes the trail at once. Null entries in the lists are skipped.
 */
#include "game/Core/TrafficSystem/Cars/CarVfxHolder.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

namespace {
void PlayAll(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& systems) {
  for (const auto& vfx : systems) {
    if (vfx) vfx->Play();
  }
}
void StopAll(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& systems, Engine::ParticleSystemStopBehavior how) {
  for (const auto& vfx : systems) {
    if (vfx) vfx->Stop(true, how);
  }
}
}  // namespace

void CarVfxHolder::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
  // Kept apart from the public field so that OnDestroy removes the handlers from the same car that
  // got them.
  subscribedCar = car;
  if (!subscribedCar) return;
  subscribedCar->OnInitialized.Add(this, &CarVfxHolder::Car_OnInitialized);
  subscribedCar->OnStartMove.Add(this, &CarVfxHolder::Car_OnStartMove);
  subscribedCar->OnStopMove.Add(this, &CarVfxHolder::Car_OnStopMove);
  subscribedCar->OnDespawn.Add(this, &CarVfxHolder::Car_OnDespawn);
}

void CarVfxHolder::OnDestroy() {
  if (!subscribedCar) return;
  subscribedCar->OnInitialized.Remove(this, &CarVfxHolder::Car_OnInitialized);
  subscribedCar->OnStartMove.Remove(this, &CarVfxHolder::Car_OnStartMove);
  subscribedCar->OnStopMove.Remove(this, &CarVfxHolder::Car_OnStopMove);
  subscribedCar->OnDespawn.Remove(this, &CarVfxHolder::Car_OnDespawn);
}

void CarVfxHolder::Car_OnInitialized(CarBase* /*vehicle*/) { PlayAll(trailVfx); }

void CarVfxHolder::Car_OnStartMove(MoveDirection /*direction*/) { PlayAll(trailVfx); }

void CarVfxHolder::Car_OnStopMove(MoveDirection /*direction*/) {
  PlayAll(exhaustVfx);
  // Only emission ends here, so particles already in the air live out their time behind the
  // stopped car.
  StopAll(trailVfx, Engine::ParticleSystemStopBehavior::StopEmitting);
}

void CarVfxHolder::Car_OnDespawn(CarBase* /*vehicle*/) {
  // Clearing also removes the living particles, so none of the old trail is left when the car is
  // next initialized.
  StopAll(trailVfx, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Core::TrafficSystem
