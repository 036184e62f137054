/*
 * Tracks the obstacle markers touching the trigger on the side the car is heading for. Starting a
 * move picks the side, markers are added as they enter, and they go when they leave or are
 * disabled. An entry updates the state at once, while a departure does so only after
 * changeStateTime.
 */
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"

namespace Core::TrafficSystem {

namespace {
void Erase(std::vector<Engine::Ptr<ObstacleMarker>>& set, ObstacleMarker* marker) {
  std::erase_if(set, [marker](const Engine::Ptr<ObstacleMarker>& m) { return m.get() == marker; });
}
bool Contains(const std::vector<Engine::Ptr<ObstacleMarker>>& set, ObstacleMarker* marker) {
  return std::any_of(set.begin(), set.end(), [marker](const Engine::Ptr<ObstacleMarker>& m) { return m.get() == marker; });
}
}  // namespace

void CarMovePathChecker::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
  subscribedCar = car;
  if (subscribedCar) subscribedCar->OnStartMove.Add(this, &CarMovePathChecker::Car_OnStartMove);
}

void CarMovePathChecker::OnDestroy() {
  if (subscribedCar) subscribedCar->OnStartMove.Remove(this, &CarMovePathChecker::Car_OnStartMove);
}

void CarMovePathChecker::Car_OnStartMove(MoveDirection direction) {
  isForwardMove_ = direction == MoveDirection::Forward;
  Engine::Collider* off = isForwardMove_ ? backwardTrigger.get() : forwardTrigger.get();
  Engine::Collider* on = isForwardMove_ ? forwardTrigger.get() : backwardTrigger.get();
  if (off) off->gameObject()->SetActive(false);
  (isForwardMove_ ? backwardObstacles : forwardObstacles).clear();
  if (on) EnableTrigger(on);
  UpdatePathFree();
}

void CarMovePathChecker::EnableTrigger(Engine::Collider* trigger) {
  // An unfinished tween would otherwise go on scaling the trigger alongside the new one.
  triggerScaleTween.Kill();
  trigger->gameObject()->SetActive(true);
  // Grows from nothing to full size in 0.1 seconds on every start.
  trigger->transform()->SetLocalScale(Engine::Vec3::zero);
  triggerScaleTween = Engine::Tweening::DOScale(*trigger->transform(), 1.0f, 0.1f);
}

void CarMovePathChecker::OnTriggerEnter(Engine::Collider* other) {
  if (!other) return;
  auto marker = other->GetComponent<ObstacleMarker>();
  if (!marker) return;
  // A pending delayed update belongs to an earlier departure and is overtaken by this entry.
  pathClearCall.Kill();
  auto& set = isForwardMove_ ? forwardObstacles : backwardObstacles;
  if (!Contains(set, marker.get())) set.emplace_back(marker.get());
  // A marker can be disabled while inside the trigger, so its own event is followed as well as the
  // exit.
  marker->OnDisabled.Add(this, &CarMovePathChecker::Marker_OnDisabled);
  UpdatePathFree();
}

void CarMovePathChecker::OnTriggerExit(Engine::Collider* other) {
  if (!other) return;
  auto marker = other->GetComponent<ObstacleMarker>();
  if (marker) ObstacleGone(marker.get());
}

void CarMovePathChecker::Marker_OnDisabled(ObstacleMarker* marker) { ObstacleGone(marker); }

// Shared by both ways a marker can go. It is erased from both lists because the direction may have
// changed since it was recorded.
void CarMovePathChecker::ObstacleGone(ObstacleMarker* marker) {
  marker->OnDisabled.Remove(this, &CarMovePathChecker::Marker_OnDisabled);
  Erase(forwardObstacles, marker);
  Erase(backwardObstacles, marker);
  // Each departure restarts the wait, so the update comes changeStateTime after the last one.
  pathClearCall.Kill();
  pathClearCall = Engine::Tweening::DOVirtual::DelayedCall(changeStateTime, [this] { UpdatePathFree(); }).AddGuard(*this);
}

void CarMovePathChecker::OnDisable() {
  for (auto* set : {&forwardObstacles, &backwardObstacles}) {
    for (auto& marker : *set) {
      // Entries may have become null, so each is checked before unsubscribing.
      if (marker) marker->OnDisabled.Remove(this, &CarMovePathChecker::Marker_OnDisabled);
    }
  }
  pathClearCall.Kill();
}

}  // namespace Core::TrafficSystem
