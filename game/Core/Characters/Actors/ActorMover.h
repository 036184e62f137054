#pragma once
// Walks a non-player character over the navigation mesh through its agent, reports the arrival at
// a target and turns it to the target's rotation over the last stretch. A character without an
// agent (a bare fixture customer, no mesh) keeps the plain straight walk: it starts at once,
// follows its target and arrives in the frame it gets there, turning to the target's rotation.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"

namespace Core::Characters {
class IMoveSpeedStatValue;
}

namespace Core::Characters::Actors {

class ActorMover : public Engine::Behaviour {
 public:
  class IArrivalListener;
  class IFrameListener;

 private:
  // What a walk reads every frame comes first; the callback and listener only at its end.
  struct Move {
    Engine::Ptr<Engine::Transform> target;
    // Object::DestroyedCount() when the target was last found alive; none yet at first.
    uint64_t targetSeenAt = std::numeric_limits<uint64_t>::max();
    // Where the listener's counts lie, for fetching them ahead of the arrival; only a hint.
    const void* listenerHint = nullptr;
    bool targetAlignment = false;
    std::function<void()> callback;
    std::weak_ptr<IArrivalListener> listener;
  };

  // What a walking character reads each frame comes first, so that it shares the first cache
  // lines with the component's own header.
  bool hasAgent = false;
  bool isCanMove = true;
  bool isAgentEnabled = true;
  bool agentRotation = true;
  bool startPending = false;
  bool checkRunning = false;
  // The agent-less walk.
  bool walking = false;
  float walkSpeed = 3.5f;

 public:
  // Arrival distance in metres.
  float stopDistance = 0.1f;
  // Squared distance to the current target as last measured.
  float distanceToTarget = std::numeric_limits<float>::max();

 private:
  Engine::Vector3 walkVelocity{0.0f};
  IFrameListener* frameListener = nullptr;
  // The running arrival check and the pending start of a move. They are steps of Update, not
  // routines of their own, so that a standing character costs the frame loop nothing.
  Move checkDistanceRoutine;
  int startFrame = 0;
  // The pending start only ever exists for a character with an agent.
  std::unique_ptr<Move> moveToTargetRoutine;

 public:
  // Told once of the arrival of a walk it was given; held weakly, so a listener that is gone is
  // never called. Walks given this way cost no callback object.
  class IArrivalListener {
   public:
    virtual ~IArrivalListener() = default;
    virtual void OnMoverArrived() = 0;
  };

  // Told every frame, after the mover's own step, while set (a rigged customer feeds its
  // animation from it); a mover with no listener that stands still costs the frame loop nothing.
  class IFrameListener {
   public:
    virtual ~IFrameListener() = default;
    virtual void OnMoverFrame() = 0;
  };

  // Standing still, it has nothing to do in Update.
  ActorMover() { SetUpdateIdle(true); }

  // Only a component of the same object, which clears it before it goes.
  void SetFrameListener(IFrameListener* listener) {
    frameListener = listener;
    RefreshIdle();
  }

  // The agent on the same object unless authored.
  Engine::Ptr<Engine::NavMeshAgent> navMeshAgent;
  // Base speed in metres per second (0 to 7).
  float moveSpeed = 3.5f;
  // Distance at which the final turn starts.
  float startRotateDistance = 0.1f;
  float rotateToTargetTime = 0.5f;
  // Bound by Init; customers never call it, so their factor stays 1. Stat holders are data assets
  // that live for the run.
  const IMoveSpeedStatValue* moveSpeedStat = nullptr;
  float lastSpeedMultiplier = 1.0f;

  bool IsCanMove() const { return isCanMove; }
  void SetIsCanMove(bool value) { isCanMove = value; }
  bool IsNavMeshAgentEnabled() const { return navMeshAgent ? navMeshAgent->enabled() : isAgentEnabled; }

  void Init();
  // Agent speed = stat × (multiplier × moveSpeed); the stat is read now only.
  void SetSpeed(float speedMultiplier);
  void SetDestination(const Engine::Vector3& position);
  // One frame later the agent heads for the target and a per-frame arrival check starts,
  // replacing any earlier one. The callback runs once, on the frame after the character was first
  // measured within stopDistance; never when the move is replaced or stopped, the target is
  // destroyed or the mover is disabled first.
  void MoveToTarget(Engine::Transform* target, bool targetAlignment, std::function<void()> callback,
                    bool isResetNavmesh);
  void MoveToTarget(Engine::Transform* target, bool targetAlignment, std::weak_ptr<IArrivalListener> listener,
                    bool isResetNavmesh);
  // Drops a pending start and the arrival check; the agent keeps its destination.
  void StopMove();

  void EnableAgentRotation();
  void DisableAgentRotation();
  void EnableNavMeshAgent();
  void DisableNavMeshAgent();
  // Switches the agent off and on (it re-attaches to the mesh), then warps it when asked.
  void SetToNavMesh(const Engine::Vector3& position, bool isWarp);
  // Turns to Euler angles over the duration (shortest way, linear); the agent turns the
  // character again once the turn is done.
  void Rotate(const Engine::Vector3& rotation, float rotateDuration);

  bool HasArrived(float sqrDistanceToTarget) const { return sqrDistanceToTarget <= stopDistance * stopDistance; }
  bool HasArrived(Engine::Transform* target) const { return HasArrived(GetSqrDistanceToTarget(target)); }
  bool IsDistanceToRotate(float sqrDistanceToTarget) const {
    return sqrDistanceToTarget <= startRotateDistance * startRotateDistance;
  }
  float GetSqrDistanceToTarget(Engine::Transform* target) const;
  float GetSqrDistanceToTarget(const Engine::Vector3& point) const;

  bool IsMoving() const;
  // The horizontal velocity.
  Engine::Vector3 GetCurrentVelocity() const;
  // Horizontal speed over the base speed, in [0, 1].
  float GetRelativeSpeed() const;
  // Seconds along the path at the agent's speed; -1 when no complete path exists.
  float GetNeedTimeToMoveToPoint(const Engine::Vector3& pos) const;
  // The agent's speed (the walk speed of an agent-less character).
  float CurrentSpeed() const { return navMeshAgent ? navMeshAgent->speed : walkSpeed; }
  bool IsArrivalPending() const { return checkRunning || startPending; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:

  void Request(Engine::Transform* target, bool targetAlignment, std::function<void()> callback,
               std::weak_ptr<IArrivalListener> listener, bool isResetNavmesh);
  void StartPending();
  // One frame of the arrival check; the first runs inside the start.
  void CheckStep(const Engine::Vector3& position);
  void Walk(Engine::Transform* self);
  void StraightWalk();
  void RefreshIdle();
  void ResetAgent();
  // The move's target, or null once it is gone. A walk reads the target's lifetime only after
  // some object was destroyed, not in every frame.
  Engine::Transform* LiveTarget(Move& move);

  Engine::Vector3 walkDestination{0.0f};
  Engine::Tweening::Tween rotateTween;
};

}  // namespace Core::Characters::Actors
