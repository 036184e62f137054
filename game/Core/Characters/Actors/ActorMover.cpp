#include "engine/core/Time.h"
#include "game/Core/Characters/Actors/ActorMover.h"

namespace Core::Characters::Actors {

void ActorMover::MoveToTarget(Engine::Transform* newTarget, bool targetAlignment, std::function<void()> callback,
                              bool isResetNavmesh) {
  if (!isCanMove) return;
  if (isResetNavmesh) EnableNavMeshAgent();
  target = newTarget;
  alignToTarget = targetAlignment;
  arrivalCallback = std::move(callback);
  arrivalListener.reset();
  SetMoving(target != nullptr);
}

void ActorMover::MoveToTarget(Engine::Transform* newTarget, bool targetAlignment,
                              std::weak_ptr<IArrivalListener> listener, bool isResetNavmesh) {
  if (!isCanMove) return;
  if (isResetNavmesh) EnableNavMeshAgent();
  target = newTarget;
  alignToTarget = targetAlignment;
  arrivalCallback = nullptr;
  arrivalListener = std::move(listener);
  SetMoving(target != nullptr);
}

void ActorMover::StopMove() {
  target.reset();
  arrivalCallback = nullptr;
  arrivalListener.reset();
  SetMoving(false);
}

void ActorMover::Update() {
  if (!isMoving) return;
  if (!target) {
    StopMove();
    return;
  }
  Engine::Transform* self = transform();
  const Engine::Vector3 goal = target->position();
  const Engine::Vector3 next = Engine::MoveTowards(self->position(), goal, moveSpeed * Engine::Time::deltaTime());
  self->SetPosition(next);
  if (Engine::SqrMagnitude(goal - next) > stopDistance * stopDistance) return;
  if (alignToTarget) self->SetRotation(target->rotation());
  auto callback = std::move(arrivalCallback);
  auto listener = std::move(arrivalListener);
  StopMove();
  if (callback) callback();
  else if (auto arrived = listener.lock()) arrived->OnMoverArrived();
}

}  // namespace Core::Characters::Actors
