/*
 * Moves a character to a target and reports its arrival, over the navigation mesh when there is an
 * agent and otherwise in a straight line. Both MoveToTarget forms end in Request, which fills a
 * Move; with an agent the Move waits in moveToTargetRoutine for a later frame, without one it goes
 * directly into checkDistanceRoutine. Update advances whichever is active, and on arrival runs the
 * callback or, without one, the listener. The flags walking, checkRunning and startPending decide
 * whether Update is needed at all, so a change to them is followed by RefreshIdle.
 */
#include "game/Core/Characters/Actors/ActorMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Stats/IMoveSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

namespace Core::Characters::Actors {

namespace {
// Agents slower than this count as standing.
constexpr float kMovingSpeed = 0.05f;
}

void ActorMover::Awake() {
  if (!navMeshAgent) navMeshAgent = GetComponent<Engine::NavMeshAgent>();
  // Settled once here; Update picks its branch by this flag, so an agent added later is not driven
  // by it.
  hasAgent = static_cast<bool>(navMeshAgent);
  // Crowds give way to each other in a varied order.
  if (navMeshAgent) navMeshAgent->SetAvoidancePriority(Engine::Random::Range(1, 100));
  walkSpeed = moveSpeed;
}

void ActorMover::Init() {
  // Cleared first, so that an owner without the stat falls back to a factor of 1 in SetSpeed
  // rather than keeping an earlier stat.
  moveSpeedStat = nullptr;
  if (auto owner = GetComponent<IStatsOwner>()) {
    const IMoveSpeedStatValue* stat = nullptr;
    if (owner->TryGetStats(stat)) moveSpeedStat = stat;
  }
  SetSpeed(1.0f);
}

void ActorMover::SetSpeed(float speedMultiplier) {
  lastSpeedMultiplier = speedMultiplier;
  const float stat = moveSpeedStat ? moveSpeedStat->MoveSpeed() : 1.0f;
  // With a stat of 1.2, a multiplier of 0.5 and a moveSpeed of 3 the result is 1.8. The multiplier
  // is remembered so that Request can repeat the sum with the stat's current value.
  const float speed = stat * (speedMultiplier * moveSpeed);
  walkSpeed = speed;
  if (navMeshAgent) navMeshAgent->speed = speed;
}

void ActorMover::SetDestination(const Engine::Vector3& position) {
  if (navMeshAgent) {
    // Off the mesh the destination is dropped, not kept for later.
    if (navMeshAgent->isOnNavMesh()) navMeshAgent->SetDestination(position);
    return;
  }
  if (!isAgentEnabled) return;
  walkDestination = position;
  walking = true;
  RefreshIdle();
}

void ActorMover::MoveToTarget(Engine::Transform* target, bool targetAlignment, std::function<void()> callback,
                              bool isResetNavmesh) {
  Request(target, targetAlignment, std::move(callback), {}, isResetNavmesh);
}

void ActorMover::MoveToTarget(Engine::Transform* target, bool targetAlignment,
                              std::weak_ptr<IArrivalListener> listener, bool isResetNavmesh) {
  Request(target, targetAlignment, nullptr, std::move(listener), isResetNavmesh);
}

void ActorMover::Request(Engine::Transform* target, bool targetAlignment, std::function<void()> callback,
                         std::weak_ptr<IArrivalListener> listener, bool isResetNavmesh) {
  // A refused request is forgotten: neither callback nor listener hears of it.
  if (!isCanMove) return;
  EnableAgentRotation();
  if (isResetNavmesh) ResetAgent();
  SetSpeed(lastSpeedMultiplier);
  Move move{.target = target,
            .targetAlignment = targetAlignment,
            .callback = std::move(callback),
            .listener = std::move(listener)};
  // Making the reference has just touched the target's lifetime: look at it now, while it is at hand.
  if (move.target) move.targetSeenAt = Engine::Object::DestroyedCount();
  // The caller has just made the weak reference, so its counts are at hand too. Listeners are
  // made with make_shared, which keeps the counts just ahead of the object.
  if (auto held = move.listener.lock()) move.listenerHint = reinterpret_cast<const char*>(held.get()) - 16;
  if (!navMeshAgent) {
    // The straight walk starts at once and follows its target.
    startPending = false;
    checkDistanceRoutine = std::move(move);
    // A null target leaves nothing to follow, so the walk counts as finished without a report.
    checkRunning = target != nullptr;
    walking = false;
    RefreshIdle();
    return;
  }
  // The start waits one frame; a later call in the same frame takes its place.
  // Made once, on the first move over the mesh; later moves reuse it.
  if (!moveToTargetRoutine) moveToTargetRoutine = std::make_unique<Move>();
  *moveToTargetRoutine = std::move(move);
  // A move already under way keeps being checked until the pending one replaces it in
  // StartPending.
  startPending = true;
  startFrame = Engine::Time::frameCount();
  RefreshIdle();
}

// Drops the pending and the running move without reporting an arrival. A walk begun by
// SetDestination without an agent goes on; OnDisable ends that one itself.
void ActorMover::StopMove() {
  if (startPending) {
    startPending = false;
    *moveToTargetRoutine = Move{};
  }
  if (checkRunning) {
    checkRunning = false;
    checkDistanceRoutine = Move{};
  }
  RefreshIdle();
}

void ActorMover::ResetAgent() {
  if (navMeshAgent) {
    navMeshAgent->SetEnabled(false);
    navMeshAgent->SetEnabled(true);
    return;
  }
  isAgentEnabled = true;
  walking = false;
  walkVelocity = Engine::Vec3::zero;
}

void ActorMover::EnableAgentRotation() {
  agentRotation = true;
  if (navMeshAgent) navMeshAgent->updateRotation = true;
}

void ActorMover::DisableAgentRotation() {
  agentRotation = false;
  if (navMeshAgent) navMeshAgent->updateRotation = false;
}

void ActorMover::EnableNavMeshAgent() {
  if (navMeshAgent) navMeshAgent->SetEnabled(true);
  else isAgentEnabled = true;
}

void ActorMover::DisableNavMeshAgent() {
  if (navMeshAgent) {
    navMeshAgent->SetEnabled(false);
    return;
  }
  // While this is off, SetDestination starts no straight walk; ResetAgent or EnableNavMeshAgent
  // turns it on again.
  isAgentEnabled = false;
  walking = false;
  walkVelocity = Engine::Vec3::zero;
  RefreshIdle();
}

void ActorMover::SetToNavMesh(const Engine::Vector3& position, bool isWarp) {
  ResetAgent();
  // Without a warp only the reset is done and the position is not used.
  if (!isWarp) return;
  if (navMeshAgent) navMeshAgent->Warp(position);
  else transform()->SetPosition(position);
}

void ActorMover::Rotate(const Engine::Vector3& rotation, float rotateDuration) {
  // The agent would otherwise turn the same transform against the tween. Request also gives the
  // rotation back to the agent, whether or not the tween has ended.
  DisableAgentRotation();
  rotateTween.Kill();
  // A checked pointer instead of this, since the tween may complete after the mover has been
  // destroyed.
  Engine::Ptr<ActorMover> self(this);
  rotateTween = Engine::Tweening::DORotate(*transform(), rotation, rotateDuration, Engine::Tweening::RotateMode::Fast)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .OnComplete([self] {
                      if (self) self->EnableAgentRotation();
                    });
}

float ActorMover::GetSqrDistanceToTarget(Engine::Transform* target) const {
  // The largest float keeps a missing target from ever looking near.
  return target ? GetSqrDistanceToTarget(target->position()) : std::numeric_limits<float>::max();
}

float ActorMover::GetSqrDistanceToTarget(const Engine::Vector3& point) const {
  return Engine::SqrMagnitude(point - transform()->position());
}

bool ActorMover::IsMoving() const {
  if (!navMeshAgent) return checkRunning || walking;
  const Engine::Vector3 v = navMeshAgent->velocity();
  // Squares are compared to spare the root, so the limit is squared as well.
  return Engine::SqrMagnitude(v) > kMovingSpeed * kMovingSpeed;
}

Engine::Vector3 ActorMover::GetCurrentVelocity() const {
  Engine::Vector3 v = navMeshAgent ? navMeshAgent->velocity() : walkVelocity;
  v.y = 0.0f;
  return v;
}

float ActorMover::GetRelativeSpeed() const {
  if (moveSpeed == 0.0f) return 0.0f;
  // Measured against the base moveSpeed, not the current speed: at a moveSpeed of 4, a velocity of
  // 3 gives 0.75 and one of 6 is held at 1.
  const float relative = Engine::Magnitude(GetCurrentVelocity()) / moveSpeed;
  if (relative < 0.0f) return 0.0f;
  return relative < 1.0f ? relative : 1.0f;
}

float ActorMover::GetNeedTimeToMoveToPoint(const Engine::Vector3& pos) const {
  // Straight distance over speed, so 6 units at speed 3 take 2 seconds.
  if (!navMeshAgent) return Engine::Distance(transform()->position(), pos) / walkSpeed;
  Engine::NavMeshPath path;
  navMeshAgent->CalculatePath(pos, path);
  // A partial path would give a time to the wrong place, so it is reported as -1.
  if (path.status != Engine::NavMeshPathStatus::PathComplete) return -1.0f;
  return path.length() / navMeshAgent->speed;
}

void ActorMover::Update() {
  if (!hasAgent) {
    StraightWalk();
  } else if (checkRunning || startPending) {
    const Engine::Vector3 position = transform()->position();
    // Runs before the pending start. If its callback requests a new move, startFrame is the
    // current frame and the test below holds that move back until the next one.
    if (checkRunning) CheckStep(position);
    if (startPending && Engine::Time::frameCount() > startFrame) StartPending();
  }
  // The step may have ended a move, or its callback may have begun one.
  RefreshIdle();
  if (frameListener) frameListener->OnMoverFrame();
}

void ActorMover::StraightWalk() {
  if (!walking && !checkRunning) return;
  Engine::Transform* self = transform();
  if (walking) Walk(self);
  if (!checkRunning) return;
  Engine::Transform* target = LiveTarget(checkDistanceRoutine);
  if (!target) {
    StopMove();
    return;
  }
  // Read anew each frame, so a moving target is followed. The distance further down is taken after
  // the step, which lets arrival be seen in the same frame.
  const Engine::Vector3 goal = target->position();
  const float dt = Engine::Time::deltaTime();
  const Engine::Vector3 from = self->position();
  const Engine::Vector3 next = Engine::MoveTowards(from, goal, walkSpeed * dt);
  // A frame of zero length would divide by zero, so it counts as standing still.
  walkVelocity = dt > 0.0f ? (next - from) / dt : Engine::Vec3::zero;
  self->SetPosition(next);
  distanceToTarget = Engine::SqrMagnitude(goal - next);
  if (!HasArrived(distanceToTarget)) {
    // Arriving at the next step: start fetching the listener (its counts and the fields the
    // arrival reads), a whole frame ahead of the call.
    const float reach = walkSpeed * dt + stopDistance;
    if (const char* hint = static_cast<const char*>(checkDistanceRoutine.listenerHint); hint && distanceToTarget <= reach * reach) {
      for (int line = 0; line < 3; ++line) Engine::Prefetch(hint + line * 64);
    }
    return;
  }
  // The straight walk takes the target's rotation at once; the agent's walk turns by a tween in
  // CheckStep.
  if (checkDistanceRoutine.targetAlignment) self->SetRotation(target->rotation());
  // The move is taken out and the state cleared before the report, because the callback may
  // request the next move, which must not be wiped afterwards.
  Move done = std::move(checkDistanceRoutine);
  checkDistanceRoutine = Move{};
  checkRunning = false;
  walkVelocity = Engine::Vec3::zero;
  if (done.callback) done.callback();
  else if (auto arrived = done.listener.lock()) arrived->OnMoverArrived();
}

void ActorMover::StartPending() {
  startPending = false;
  Move move = std::move(*moveToTargetRoutine);
  *moveToTargetRoutine = Move{};
  // The target was destroyed while the start was waiting; the move ends without a report.
  if (!move.target) return;
  SetDestination(move.target->position());
  // Keeps the distance left from the previous move from being taken as this one's arrival in the
  // CheckStep below.
  distanceToTarget = std::numeric_limits<float>::max();
  checkDistanceRoutine = std::move(move);
  checkRunning = true;
  CheckStep(transform()->position());
}

void ActorMover::CheckStep(const Engine::Vector3& position) {
  // Tests the distance measured by the previous call; the new one is measured further down.
  // Arrival is therefore reported one call after the character came close enough.
  if (HasArrived(distanceToTarget)) {
    checkRunning = false;
    Move done = std::move(checkDistanceRoutine);
    checkDistanceRoutine = Move{};
    // The callback may start the next move at once.
    if (done.callback) done.callback();
    else if (auto listener = done.listener.lock()) listener->OnMoverArrived();
    return;
  }
  Engine::Transform* target = LiveTarget(checkDistanceRoutine);
  if (!target) {
    checkRunning = false;
    checkDistanceRoutine = Move{};
    return;
  }
  distanceToTarget = Engine::SqrMagnitude(target->position() - position);
  if (checkDistanceRoutine.targetAlignment && IsDistanceToRotate(distanceToTarget)) {
    // Cleared so that the turn starts once and not again on each frame spent within range.
    checkDistanceRoutine.targetAlignment = false;
    Rotate(Engine::EulerAngles(target->rotation()), rotateToTargetTime);
  }
}

// Spares the full check of the target while nothing has been destroyed. If 40 was stored and the
// count is still 40, the target must still exist; at 41 it is checked again and 41 is stored. This
// holds for moves that began with a live target, which both start paths see to before setting
// checkRunning.
Engine::Transform* ActorMover::LiveTarget(Move& move) {
  const uint64_t destroyed = Engine::Object::DestroyedCount();
  if (move.targetSeenAt != destroyed) {
    if (!move.target) return nullptr;
    move.targetSeenAt = destroyed;
  }
  Engine::Transform* target = move.target.rawUnchecked();
  // The next frame reads where the target stands: the frame loop fetches it ahead.
  SetUpdatePrefetch(target->PoseAddress());
  return target;
}

void ActorMover::Walk(Engine::Transform* self) {
  const float dt = Engine::Time::deltaTime();
  const Engine::Vector3 from = self->position();
  const Engine::Vector3 next = Engine::MoveTowards(from, walkDestination, walkSpeed * dt);
  walkVelocity = dt > 0.0f ? (next - from) / dt : Engine::Vec3::zero;
  self->SetPosition(next);
  // An exact comparison works because the last MoveTowards step lands on the destination itself.
  if (next == walkDestination) {
    walking = false;
    walkVelocity = Engine::Vec3::zero;
  }
}

// Lets the frame loop skip a mover with nothing to do. A frame listener alone keeps it awake,
// since it is called every frame even while standing. Without a followed target the prefetch
// address is dropped as well, because that target may soon be gone.
void ActorMover::RefreshIdle() {
  if (!checkRunning) SetUpdatePrefetch(nullptr);
  SetUpdateIdle(!(walking || checkRunning || startPending || frameListener));
}

// Ends walks, pending starts and the turn without any arrival report, so a pooled character does
// not resume an old move when it is enabled again.
void ActorMover::OnDisable() {
  StopMove();
  walking = false;
  walkVelocity = Engine::Vec3::zero;
  rotateTween.Kill();
}

}  // namespace Core::Characters::Actors
