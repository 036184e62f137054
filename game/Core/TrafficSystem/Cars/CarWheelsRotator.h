#pragma once
// Turns the wheels as the car drives, at a rate the move controller gives each frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Core::TrafficSystem {

class CarWheelsRotator : public Engine::Behaviour {
 public:
  // Every transform under wheelsRoot but the root itself.
  std::vector<Engine::Ptr<Engine::Transform>> wheels;
  Engine::Ptr<Engine::Transform> wheelsRoot;
  Engine::Vector3 wheelsRotateDirection{1.0f, 0.0f, 0.0f};
  // Degrees per second at ratio 1.
  float wheelsRotateSpeed = 500.0f;

  void RotateForward(float ratio) { Rotate(wheelsRotateDirection, ratio); }
  void RotateBackward(float ratio) { Rotate(-wheelsRotateDirection, ratio); }

  // The editor's wiring: the wheels from wheelsRoot.
  void OnValidate();
  void Awake() override;

 private:
  void Rotate(const Engine::Vector3& direction, float ratio);
  void Collect(const Engine::Transform& parent);
};

}  // namespace Core::TrafficSystem
