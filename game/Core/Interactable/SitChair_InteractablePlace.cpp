/*
 * Seats the place's current customer and stands him up again, with the chair sliding along when
 * one is set. Both steps read currentActor at the call, so the stand-up has to come while he is
 * still the current customer.
 */
#include "game/Core/Interactable/SitChair_InteractablePlace.h"

#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/SeatTweens.h"

namespace Core::Interactable {

void SitChair_InteractablePlace::Awake() {
  InteractablePlace::Awake();
  // Taken once, in world space, while the chair is still at rest; StandUpFromChair sends it back
  // to this point.
  if (chair) chairStartPos = chair->position();
}

void SitChair_InteractablePlace::SitToChair() {
  Actor* actor = currentActor.get();
  if (!actor) return;
  SeatTweens::PlayStandToSit(*actor);
  if (sitPlacement) SeatTweens::MovePosition(*actor, sitPlacement->position(), sitTime, sitEase);
  SeatTweens::HideFakeShadow(*actor);
  // Without a seat point for the chair only the customer moves; the stand-up still tweens the
  // chair, to where it already is.
  if (chair && chairSitPlacement) {
    SeatTweens::ChairToSeat(*chair, chairSitPlacement->position(), chairMoveTime, chairScaleOffset, chairMoveCurve,
                            chairScaleCurve);
  }
}

void SitChair_InteractablePlace::StandUpFromChair() {
  Actor* actor = currentActor.get();
  if (!actor) return;
  // He stands up onto the front slot he is served on.
  if (actorsHolder && !actorsHolder->Slots().empty() && actorsHolder->Slots().front()) {
    SeatTweens::MovePosition(*actor, actorsHolder->Slots().front()->transform()->position(), 0.6f,
                             Engine::Tweening::Ease::Linear);
  }
  SeatTweens::PlaySitToStand(*actor);
  SeatTweens::ShowFakeShadow(*actor);
  if (chair) {
    SeatTweens::ChairBack(*chair, chairStartPos, chairMoveTime, chairScaleOffset, chairRotation, chairMoveCurve,
                          chairScaleCurve, chairRotateCurve);
  }
}

}  // namespace Core::Interactable
