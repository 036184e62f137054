#pragma once
// The two-stage flight of an item into a holder's cell, shared by the item provider and by the
// return of an item when a character leaves an area: a path jump to a waypoint part of the way
// toward the cell, then a per-frame follow onto the cell, which may move meanwhile; the landing
// marks the cell landed and hands the item to the holder.
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core::InteractableItems {

class ItemHolderBase;

struct ItemFlight {
  float jumpHeight = 1.0f;
  float jumpDuration = 0.2f;
  float jumpDistance = 0.3f;
  Engine::Tweening::Ease jumpCurve = Engine::Tweening::Ease::Unset;
  float followDuration = 0.3f;
  Engine::AnimationCurve followCurve;
  Engine::AnimationCurve followRotationCurve;
};

// The share `jumpDistance` (clamped to 0..1) of the way from `from` to `to`, raised by `jumpHeight`.
Engine::Vector3 JumpWaypoint(const Engine::Vector3& from, const Engine::Vector3& to, float jumpDistance,
                             float jumpHeight);

// Detaches the item keeping its world pose, jumps it to the waypoint, marks the cell not landed,
// and when the jump completes starts the follow on the shared routine host (its handle goes to
// `onFollowStarted` when given). The landing marks the cell landed and calls the destination's
// InvokeOnItemAvailable.
void FlyItemToSlot(Items::Item* item, ItemSlot* target, ItemHolderBase* destination, const ItemFlight& flight,
                   std::function<void(const Engine::RoutineHandle&)> onFollowStarted = {});

// Once a frame, blends the item from its pose at the start toward the target's current pose;
// when `followDuration` has passed it calls `onEnd` (the pose is not forced: the landing snaps it).
Engine::Routine FollowRoutine(Engine::Ptr<Items::Item> item, Engine::Ptr<Engine::Transform> target, float followDuration,
                              Engine::AnimationCurve followCurve, Engine::AnimationCurve followRotationCurve,
                              std::function<void(Items::Item*)> onEnd);

// The bookkeeping of one move: out of the source (compacting, with events), into the destination's
// first empty cell (with events), then the item's transferable part starts its transfer.
void TransferItemBetween(Items::Item* item, ItemHolderBase* source, ItemHolderBase* destination);

}  // namespace Core::InteractableItems
