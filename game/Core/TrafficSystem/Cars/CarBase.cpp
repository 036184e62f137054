/*
 * Relays a vehicle's life and movement to listeners and hands the driving itself to a move
 * controller. A drive raises OnStartMove, goes to the controller, and comes back through a lambda
 * that raises OnStopMove before running the caller's callback.
 */
#include "game/Core/TrafficSystem/Cars/CarBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"

namespace Core::TrafficSystem {

void CarBase::Awake() {
  if (!moveController) OnValidate();
}

void CarBase::OnValidate() { moveController = GetComponentInChildren<CarMoveControllerBase>(true); }

Engine::Vector3 CarBase::CenterMass() const { return gfx ? gfx->position() : transform()->position(); }

void CarBase::Init() { InvokeOnInitialized(); }

void CarBase::Despawn() {
  // Listeners are told first, while the object has not yet gone back to the pool.
  InvokeOnDespawn(this);
  Engine::Pool::Despawn(gameObject());
}

// Without a controller only the start event fires. Stop listeners run before the callback, so a
// callback that starts another drive raises its start event after this stop.
void CarBase::MoveByPathForward(const std::vector<PathNode*>& path, std::function<void()> callback,
                                const Engine::Transform* stopPoint) {
  InvokeOnStartMove(MoveDirection::Forward);
  if (!moveController) return;
  moveController->MoveByPathForward(path, stopPoint, [this, callback = std::move(callback)] {
    InvokeOnStopMove(MoveDirection::Forward);
    if (callback) callback();
  });
}

void CarBase::MoveByPathBackward(const std::vector<PathNode*>& path, std::function<void()> callback) {
  InvokeOnStartMove(MoveDirection::Backward);
  if (!moveController) return;
  moveController->MoveByPathBackward(path, [this, callback = std::move(callback)] {
    InvokeOnStopMove(MoveDirection::Backward);
    if (callback) callback();
  });
}

void CarBase::StopMoveByPath() {
  if (moveController) moveController->StopMoveByPath();
}

}  // namespace Core::TrafficSystem
