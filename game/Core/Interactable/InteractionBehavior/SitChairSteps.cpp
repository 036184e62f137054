/*
 * Starts the sit-down and stand-up steps and schedules their completion. Both take the actor from
 * the place, hand it to the chair and then wait sitAnimationTime, 1.1 s by default. The delayed
 * call stays in pending_, through which SitChairStep::OnDestroy cancels it.
 */
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractionBehavior/SitChairActorStandToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChair_ActorSitToStand_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::Characters::Actors::Actor;

void SitChairActorStandToSit_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Actor* actor = SeatedActor();
  // The agent goes off before the chair takes the actor. A missing actor or chair skips only its
  // own part, and the timed completion still follows.
  if (actor && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (sitChair) sitChair->SitToChair(actor);
  pending_ = StepDelays::CompleteAfter(this, sitAnimationTime, StepDelays::Clock::Real);
}

void SitChair_ActorSitToStand_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // The actor is fixed here, so the customer that stood up gets its agent back even if the place
  // serves another one by then.
  Engine::Ptr<Actor> actor(SeatedActor());
  if (sitChair) sitChair->StandUpFromChair(actor.get());
  Engine::Ptr<SitChair_ActorSitToStand_InteractionBehavior> self(this);
  // The agent comes back only when the step completes, not while the customer still stands up.
  pending_ = Engine::Tweening::DOVirtual::DelayedCall(
      sitAnimationTime,
      [self, actor] {
        // The agent is on again before completion, so whatever completion triggers finds it
        // enabled.
        if (actor && actor->Mover()) actor->Mover()->EnableNavMeshAgent();
        if (self) self->CompleteInteraction();
      },
      true);
}

}  // namespace Core::Interactable::InteractionBehavior
