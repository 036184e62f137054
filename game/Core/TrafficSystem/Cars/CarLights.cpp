/*
 * Switches a car's lamps by listening to its start and stop events, from Awake until OnDestroy.
 * Direction is ignored, so reversing lights them too.
 */
#include "game/Core/TrafficSystem/Cars/CarLights.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

void CarLights::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
  // Remembers the car actually subscribed to, so OnDestroy unsubscribes from that one even if the
  // public field has changed since.
  subscribedCar = car;
  if (!subscribedCar) return;
  subscribedCar->OnStartMove.Add(this, &CarLights::Car_OnStartMove);
  subscribedCar->OnStopMove.Add(this, &CarLights::Car_OnStopMove);
}

void CarLights::OnDestroy() {
  if (!subscribedCar) return;
  subscribedCar->OnStartMove.Remove(this, &CarLights::Car_OnStartMove);
  subscribedCar->OnStopMove.Remove(this, &CarLights::Car_OnStopMove);
}

void CarLights::Car_OnStartMove(MoveDirection /*direction*/) { SetLights(true); }

void CarLights::Car_OnStopMove(MoveDirection /*direction*/) { SetLights(false); }

void CarLights::SetLights(bool on) {
  for (const auto& light : lights) {
    if (!light) continue;
    Engine::Rendering::MaterialPropertyBlock block;
    // Reads the renderer's present block first, so its other overrides survive when the colour is
    // written back.
    light->GetPropertyBlock(block);
    block.SetColor(shaderPropertyName, on ? enabledColor : disabledColor);
    light->SetPropertyBlock(block);
  }
  for (const auto& vfx : headLightsVfx) {
    if (vfx) vfx->gameObject()->SetActive(on);
  }
}

}  // namespace Core::TrafficSystem
