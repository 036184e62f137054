/*
 * Gathers the transforms under a root and turns them all by the same step on each call.
 */
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Core::TrafficSystem {

void CarWheelsRotator::Awake() {
  // A list that is already filled is kept; the root is searched only when there is none.
  if (wheels.empty()) OnValidate();
}

void CarWheelsRotator::OnValidate() {
  if (!wheelsRoot) return;
  wheels.clear();
  Collect(*wheelsRoot);
}

void CarWheelsRotator::Collect(const Engine::Transform& parent) {
  for (Engine::Transform* child : parent.children()) {
    wheels.emplace_back(child);
    Collect(*child);
  }
}

void CarWheelsRotator::Rotate(const Engine::Vector3& direction, float ratio) {
  // At the default speed of 500, ratio 0.5 and a frame of 0.02 s, the step is 5 degrees along a
  // unit direction.
  const Engine::Vector3 step = direction * (wheelsRotateSpeed * ratio * Engine::Time::deltaTime());
  for (const auto& wheel : wheels) {
    if (wheel) wheel->Rotate(step);
  }
}

}  // namespace Core::TrafficSystem
