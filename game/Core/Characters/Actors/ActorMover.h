#pragma once
// Walks a character to a target and reports its arrival. This is the plain straight-line walk;
// steering over the navigation mesh replaces the stepping without changing the contract.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::Characters::Actors {

class ActorMover : public Engine::Behaviour {
 public:
  // Told once of the arrival of a walk it was given; held weakly, so a listener that is gone is
  // never called. Walks given this way cost no callback object.
  class IArrivalListener {
   public:
    virtual ~IArrivalListener() = default;
    virtual void OnMoverArrived() = 0;
  };

  // Standing still, it has nothing to do in Update.
  ActorMover() { SetUpdateIdle(true); }

  // Metres per second.
  float moveSpeed = 3.5f;
  // Arrival distance in metres.
  float stopDistance = 0.1f;

  bool IsCanMove() const { return isCanMove; }
  void SetIsCanMove(bool value) { isCanMove = value; }
  bool IsMoving() const { return isMoving; }
  bool IsNavMeshAgentEnabled() const { return isAgentEnabled; }

  // Replaces any walk in progress. The callback runs once on arrival; never when the walk is
  // replaced, stopped, the target is destroyed or the mover is disabled first.
  void MoveToTarget(Engine::Transform* target, bool targetAlignment, std::function<void()> callback,
                    bool isResetNavmesh);
  void MoveToTarget(Engine::Transform* target, bool targetAlignment, std::weak_ptr<IArrivalListener> listener,
                    bool isResetNavmesh);
  void StopMove();
  void EnableNavMeshAgent() { isAgentEnabled = true; }
  void DisableNavMeshAgent() { isAgentEnabled = false; }

  void Update() override;
  void OnDisable() override { StopMove(); }

 private:
  void SetMoving(bool moving) {
    isMoving = moving;
    SetUpdateIdle(!moving);
  }

  bool isCanMove = true;
  bool isMoving = false;
  bool isAgentEnabled = true;
  bool alignToTarget = false;
  Engine::Ptr<Engine::Transform> target;
  std::function<void()> arrivalCallback;
  std::weak_ptr<IArrivalListener> arrivalListener;
};

}  // namespace Core::Characters::Actors
