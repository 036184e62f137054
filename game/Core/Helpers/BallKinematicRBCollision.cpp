#include "game/Core/Helpers/BallKinematicRBCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Core {

void BallKinematicRBCollision::Awake() { rb = GetComponent<Engine::Rigidbody>(); }

void BallKinematicRBCollision::OnTriggerEnter(Engine::Collider* other) {
  if (!other || !other->IsAlive() || !rb) return;
  if (!layerMask.Contains(other->gameObject()->layer())) return;
  const Engine::Vector3 offset = transform()->position() - other->transform()->position();
  // Two objects at one spot give no direction: the push is then straight up.
  const float distance = Engine::Magnitude(offset);
  const Engine::Vector3 direction = distance < 0.00001f ? Engine::Vec3::zero : offset / distance;
  const Engine::Vector3 impulse = (direction * punchForce + Engine::Vec3::up * upForce) * Engine::Time::deltaTime();
  rb->AddForce(impulse, Engine::ForceMode::Impulse);
}

}  // namespace Core
