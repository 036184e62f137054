/*
 * Runs a tween sequence for the decals beside a coroutine that launches dirty spheres. Callbacks
 * carry each sphere on: arrival, shrinking, return to the pool, and for a dirty one the launch of
 * a clean one. The two object lists hold the spheres still on a path, and isEnd records that the
 * decals are done; CleanSphere_OnGone reads all three to decide on completion.
 */
#include "game/Core/Interactable/InteractionBehavior/ClearAquarium_InteractionBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Interactable::InteractionBehavior {

void ClearAquarium_InteractionBehavior::DoNeedInteraction() {
  WaitTimeBase_InteractionBehavior::DoNeedInteraction();
  StartInteraction();
  // A step started again must not have two supply loops running.
  StopCoroutine(cleaningRoutine);
  cleaningRoutine = StartCoroutine(CleaningRoutine());
  auto dirt = Engine::Tweening::DOTween::Sequence();
  for (const auto& decal : decals) {
    if (!decal || !cleaningPoint) continue;
    const float speed = Engine::Random::Range(moveSpeed.x, moveSpeed.y);
    const Engine::Vector3 target = cleaningPoint->position();
    const float distance = Engine::Magnitude(decal->position() - target);
    // A decal 3 units away at speed 1.5 takes 2 s. A speed of zero or less gives 0 s, which avoids
    // the division.
    const float seconds = speed > 0.0f ? distance / speed : 0.0f;
    // Both tweens go in at time 0, so the decals drift together and the sequence ends with the
    // slowest one.
    dirt.Insert(0.0f, Engine::Tweening::DOMove(*decal, target, seconds));
    dirt.Insert(0.0f, Engine::Tweening::DOScale(*decal, 0.0f, seconds).SetEase(scaleEase));
  }
  Engine::Ptr<ClearAquarium_InteractionBehavior> self(this);
  dirt.OnComplete([self] {
    // Only marks the dirt as done; the step stays open for the spheres.
    if (self) self->isEnd = true;
  });
  dirt.Play();
}

Engine::Routine ClearAquarium_InteractionBehavior::InteractionRoutine() {
  while (true) {
    // With a time of 2, an add value of 0.5 and a multiplier of 1, the bar shows 0.25, 0.5, 0.75
    // and 1; the next tick resets the count and ends the routine.
    if (interactionTimePassed >= interactionTime) {
      interactionTimePassed = 0.0f;
      co_return;
    }
    interactionTimePassed += interactionAddValue * SpeedMultiplier();
    OnProgressChanged.Invoke(interactionTimePassed / interactionTime);
    co_await Engine::WaitForSeconds{interactionTimeTick};
  }
}

Engine::Routine ClearAquarium_InteractionBehavior::CleaningRoutine() {
  inputObjects.clear();
  outputObjects.clear();
  if (filterPumpIn) filterPumpIn->Play();
  if (filterPumpOut) filterPumpOut->Play();
  while (true) {
    // The first sphere leaves at once and the next after each cleaningRate wait. The loop has no
    // end of its own and runs until the coroutine is stopped.
    if (auto sphere = SendSphere(dirtySphere, inputPath.get(), true)) inputObjects.push_back(sphere);
    co_await Engine::WaitForSeconds{cleaningRate};
  }
}

// Returns null when the template, the path or the pooled object is missing, and callers list only
// a sphere they get. The sphere starts at scale 0 and grows for 0.5 s while already on its path.
// Each call makes a new loop counter, so spheres sharing a path do not share a count.
Engine::Ptr<Engine::Transform> ClearAquarium_InteractionBehavior::SendSphere(const Engine::Template& sphere,
                                                                            Path_InteractionBehavior* path, bool dirty) {
  if (!sphere || !path) return {};
  Engine::Ptr<Engine::GameObject> go = Engine::Pool::Spawn(sphere, transform());
  if (!go) return {};
  Engine::Ptr<Engine::Transform> moved(go->transform());
  moved->SetLocalScale(Engine::Vector3(0.0f));
  Engine::Ptr<ClearAquarium_InteractionBehavior> self(this);
  path->DoPath(moved.get(), std::make_shared<LoopCounter>(), [self, moved, dirty] {
    if (!self) return;
    if (dirty) self->DirtySphere_OnArrived(moved);
    else self->CleanSphere_OnArrived(moved);
  });
  Engine::Tweening::DOScale(*moved, 1.0f, 0.5f);
  return moved;
}

void ClearAquarium_InteractionBehavior::DirtySphere_OnArrived(Engine::Ptr<Engine::Transform> sphere) {
  std::erase(inputObjects, sphere);
  if (!sphere) return;
  Engine::Ptr<ClearAquarium_InteractionBehavior> self(this);
  // The clean sphere is launched only after the dirty one has shrunk for 0.5 s and gone back to
  // the pool.
  Engine::Tweening::DOScale(*sphere, 0.0f, 0.5f).OnComplete([self, sphere] {
    if (sphere) Engine::Pool::Despawn(sphere->gameObject());
    if (!self) return;
    if (auto clean = self->SendSphere(self->cleanedSphere, self->outputPath.get(), false))
      self->outputObjects.push_back(clean);
  });
}

void ClearAquarium_InteractionBehavior::CleanSphere_OnArrived(Engine::Ptr<Engine::Transform> sphere) {
  // Taken off the list before it shrinks, so the sphere no longer counts when CleanSphere_OnGone
  // checks the lists.
  std::erase(outputObjects, sphere);
  if (!sphere) return;
  Engine::Ptr<ClearAquarium_InteractionBehavior> self(this);
  Engine::Tweening::DOScale(*sphere, 0.0f, 0.5f).OnComplete([self, sphere] {
    if (sphere) Engine::Pool::Despawn(sphere->gameObject());
    if (self) self->CleanSphere_OnGone();
  });
}

void ClearAquarium_InteractionBehavior::CleanSphere_OnGone() {
  if (!isEnd) return;
  StopCoroutine(cleaningRoutine);
  // A sphere still listed keeps the step open, and the next clean sphere to go repeats this check.
  // The last test keeps a late sphere from completing a step that is no longer active.
  if (!inputObjects.empty() || !outputObjects.empty() || !interactionActive) return;
  if (filterPumpIn) filterPumpIn->Stop();
  if (filterPumpOut) filterPumpOut->Stop();
  CompleteInteraction();
}

void ClearAquarium_InteractionBehavior::CompleteInteraction() {
  // Cleared so that the next run waits for its own decals.
  isEnd = false;
  WaitTimeBase_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
