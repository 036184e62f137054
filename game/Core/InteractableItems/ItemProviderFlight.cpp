/*
 * Carries an item into a cell by a tween whose completion callback starts a coroutine.
 * FlyItemToSlot tweens to the point JumpWaypoint computes, then FollowRoutine chases the cell
 * until its landing callback runs. The cell's landed flag is cleared when the jump starts and set
 * again by that callback. TransferItemBetween only moves the item between holders and starts no
 * flight.
 */
#include "game/Core/InteractableItems/ItemProviderFlight.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::InteractableItems {

// From (0, 0, 0) to (10, 2, 0) with distance 0.3 and height 1 the result is (3, 1.6, 0): 0.6 of
// the way up plus 1. A distance of 1.5 counts as 1, which puts the waypoint straight above the
// target.
Engine::Vector3 JumpWaypoint(const Engine::Vector3& from, const Engine::Vector3& to, float jumpDistance,
                             float jumpHeight) {
  Engine::Vector3 waypoint = from + (to - from) * std::clamp(jumpDistance, 0.0f, 1.0f);
  waypoint.y += jumpHeight;
  return waypoint;
}

void FlyItemToSlot(Items::Item* item, ItemSlot* target, ItemHolderBase* destination, const ItemFlight& flight,
                   std::function<void(const Engine::RoutineHandle&)> onFollowStarted) {
  if (!item || !target) return;
  Engine::Transform* t = item->transform();
  // Worked out once, so a cell that moves during the jump is only caught up with by the follow.
  Engine::Vector3 waypoint = JumpWaypoint(t->position(), target->transform()->position(), flight.jumpDistance,
                                          flight.jumpHeight);
  t->SetParent(nullptr, true);
  auto jump = Engine::Tweening::DOPath(*t, {waypoint}, flight.jumpDuration, Engine::PathType::CatmullRom, 10);
  // Unset leaves the tween's own default ease in place.
  if (flight.jumpCurve != Engine::Tweening::Ease::Unset) jump.SetEase(flight.jumpCurve);
  target->SetIsItemAvailable(false);

  // The callbacks run after this function has returned, so they keep handles they can test again,
  // and a copy of the flight settings.
  Engine::Ptr<Items::Item> flying(item);
  Engine::Ptr<ItemSlot> cell(target);
  Engine::Ptr<ItemHolderBase> holder(destination);
  jump.OnComplete([flying, cell, holder, flight, onFollowStarted = std::move(onFollowStarted)] {
    if (!flying || !cell) return;
    auto land = [cell, holder](Items::Item* landed) {
      // The flag is set before the holder is told, so its listeners already find the cell landed.
      if (cell) cell->SetIsItemAvailable(true);
      if (holder) holder->InvokeOnItemAvailable(landed);
    };
    Engine::RoutineHandle follow = Core::Infrastructure::CoroutineRunner::StartRoutine(
        FollowRoutine(flying, Engine::Ptr<Engine::Transform>(cell->transform()), flight.followDuration,
                      flight.followCurve, flight.followRotationCurve, land));
    if (onFollowStarted) onFollowStarted(follow);
  });
}

// Arguments are taken by value because the coroutine resumes after its caller has returned, when
// references could dangle.
Engine::Routine FollowRoutine(Engine::Ptr<Items::Item> item, Engine::Ptr<Engine::Transform> target, float followDuration,
                              Engine::AnimationCurve followCurve, Engine::AnimationCurve followRotationCurve,
                              std::function<void(Items::Item*)> onEnd) {
  if (!item || !target) co_return;
  Engine::Transform* t = item->transform();
  const Engine::Vector3 startPosition = t->position();
  const Engine::Quaternion startRotation = t->rotation();
  const Engine::Vector3 startScale = t->localScale();
  float elapsed = 0.0f;
  // A duration of zero or less skips the loop, which also avoids dividing by zero, and goes
  // straight to onEnd.
  while (elapsed < followDuration) {
    // A cell or item destroyed mid-flight ends the flight without a landing.
    if (!item || !target) co_return;
    float n = elapsed / followDuration;
    float blend = followRotationCurve.Evaluate(n);
    // The start is fixed but the target is read anew each frame, so a curve value of 1 is on the
    // target even if it moved. With a duration of 0.3 and 0.15 elapsed, n is 0.5.
    t->SetPosition(startPosition + (target->position() - startPosition) * followCurve.Evaluate(n));
    t->SetRotation(Engine::SlerpUnclamped(startRotation, target->rotation(), blend));
    t->SetLocalScale(startScale + (target->localScale() - startScale) * blend);
    co_await Engine::NextFrame{};
    // Time is added after the wait, so the first pass uses n = 0 and n never reaches 1 inside the
    // loop.
    elapsed += Engine::Time::deltaTime();
  }
  if (item && onEnd) onEnd(item.get());
}

void TransferItemBetween(Items::Item* item, ItemHolderBase* source, ItemHolderBase* destination) {
  // Checked before anything changes, so an item is not taken out of its source when there is no
  // destination.
  if (!item || !source || !destination) return;
  source->RemoveItem(item, true, true, true);
  destination->AddItem(item, true);
  Engine::Ptr<ITransferableBehavior> transferable;
  if (item->TryGetInteractableItemsBehavior(transferable)) {
    transferable->OnTransferStart(ITransferableBehavior::ItemTransferData(Engine::Ptr<ItemHolderBase>(source),
                                                                          Engine::Ptr<ItemHolderBase>(destination)));
  }
}

}  // namespace Core::InteractableItems
