/*
 * Three steps that act on the body of the place's current customer: one switches its navmesh
 * agent, the others start or cancel its effects by channel. Each looks the customer up when it
 * starts, and a missing place, customer or component skips the action without holding up the
 * completion. The effect steps complete inside their start, the agent step through a delayed call.
 */
#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorVFXSourceCancel_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorVFXSource_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AgentNavmeshSwitcher_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::Characters::Actors::Actor;
using ::Core::Characters::Actors::Helpers::ActorVFXListener;

namespace {

constexpr float kAgentSwitchTime = 0.1f;

Actor* ServedActor(const InteractionBehaviorBase& step) {
  return step.WorkInteractablePlace() ? step.WorkInteractablePlace()->CurrentActor() : nullptr;
}

// A customer without effect channels is passed over.
ActorVFXListener* ListenerOf(const InteractionBehaviorBase& step) {
  Actor* actor = ServedActor(step);
  return actor ? actor->GetComponent<ActorVFXListener>().get() : nullptr;
}

}  // namespace

void AgentNavmeshSwitcher_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (Actor* actor = ServedActor(*this); actor && actor->Mover()) {
    if (!enabled) {
      actor->Mover()->DisableNavMeshAgent();
    } else {
      // The authored point counts only when warping is on and the point is set. A warp without a
      // point therefore uses the customer's own position.
      const Engine::Vector3 at =
          isWarpAgent && warpAgentPosition ? warpAgentPosition->position() : actor->transform()->position();
      actor->Mover()->SetToNavMesh(at, isWarpAgent);
    }
  }
  // Scheduled even when there was no agent to switch. The handle is kept so that OnDestroy can
  // cancel a completion still pending.
  pendingComplete_ = StepDelays::CompleteAfter(this, kAgentSwitchTime, StepDelays::Clock::Game);
}

void AgentNavmeshSwitcher_InteractionBehavior::OnDestroy() { StepDelays::Cancel(pendingComplete_); }

void ActorVFXSource_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (auto* listener = ListenerOf(*this)) listener->Receive(channelMask.Value);
  CompleteInteraction();
}

void ActorVFXSourceCancel_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (auto* listener = ListenerOf(*this)) listener->Cancel(channelMask.Value);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
