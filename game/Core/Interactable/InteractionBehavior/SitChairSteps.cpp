#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractionBehavior/SitChairActorStandToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChair_ActorSitToStand_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::Characters::Actors::Actor;

namespace {

template <class Step>
void FillChairFromParents(Step& step) {
  if (!step.interactablePlace) step.interactablePlace = step.gameObject()->template GetComponentInParent<InteractablePlace>(true);
  if (!step.sitChair) step.sitChair = step.gameObject()->template GetComponentInParent<::Core::Interactable::SitChair>(true);
}

}  // namespace

void SitChairActorStandToSit_InteractionBehavior::OnValidate() { FillChairFromParents(*this); }

void SitChairActorStandToSit_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Actor* actor = interactablePlace ? interactablePlace->CurrentActor() : nullptr;
  if (actor && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (sitChair) sitChair->SitToChair(actor);
  pendingComplete_ = StepDelays::CompleteAfter(this, sitAnimationTime, StepDelays::Clock::Real);
}

void SitChairActorStandToSit_InteractionBehavior::OnDestroy() { StepDelays::Cancel(pendingComplete_); }

void SitChair_ActorSitToStand_InteractionBehavior::OnValidate() { FillChairFromParents(*this); }

void SitChair_ActorSitToStand_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Engine::Ptr<Actor> actor(interactablePlace ? interactablePlace->CurrentActor() : nullptr);
  if (sitChair) sitChair->StandUpFromChair(actor.get());
  Engine::Ptr<SitChair_ActorSitToStand_InteractionBehavior> self(this);
  pendingStand_ = Engine::Tweening::DOVirtual::DelayedCall(
      sitAnimationTime,
      [self, actor] {
        if (actor && actor->Mover()) actor->Mover()->EnableNavMeshAgent();
        if (self) self->CompleteInteraction();
      },
      true);
}

void SitChair_ActorSitToStand_InteractionBehavior::OnDestroy() { StepDelays::Cancel(pendingStand_); }

}  // namespace Core::Interactable::InteractionBehavior
