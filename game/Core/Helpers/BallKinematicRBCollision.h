#pragma once
// A ball that is knocked away and up by whatever enters its trigger on one of the pushing layers.
#include "engine/core/Component.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace Core {

class BallKinematicRBCollision : public Engine::Behaviour {
 public:
  float punchForce = 100.0f;
  float upForce = 100.0f;
  Engine::LayerMask layerMask;
  Engine::Ptr<Engine::Rigidbody> rb;

  void Awake() override;
  void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Core
