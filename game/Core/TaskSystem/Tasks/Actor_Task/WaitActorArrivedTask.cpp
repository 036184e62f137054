#include "game/Core/TaskSystem/Tasks/Actor_Task/WaitActorArrivedTask.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::TaskSystem::Tasks {

bool WaitActorArrivedTask::IsActorStanding() const {
  auto* actor = targetActorSlot->Actor();
  if (!actor) return false;
  const Engine::Vector3 offset = targetActorSlot->transform()->position() - actor->transform()->position();
  return Engine::SqrMagnitude(offset) <= checkActorOnStartDistance * checkActorOnStartDistance;
}

void WaitActorArrivedTask::StartTask() {
  if (!targetActorSlot) return;
  if (checkActorOnStart && IsActorStanding()) {
    RaiseComplete();
    return;
  }
  targetActorSlot->OnActorEnter.Add(this, &WaitActorArrivedTask::TargetActorSlot_OnActorEnter);
}

void WaitActorArrivedTask::TargetActorSlot_OnActorEnter(::Core::Characters::Actors::Actor*) { RaiseComplete(); }

void WaitActorArrivedTask::Unsubscribe() {
  if (targetActorSlot) targetActorSlot->OnActorEnter.Remove(this, &WaitActorArrivedTask::TargetActorSlot_OnActorEnter);
}

}  // namespace Core::TaskSystem::Tasks
