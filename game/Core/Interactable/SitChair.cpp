/*
 * Seats the given customer and later stands him up, starting his move, his animation and the
 * chair's slide together rather than one after another. The chair's resting point is stored in
 * Awake and used on stand-up.
 */
#include "game/Core/Interactable/SitChair.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/SeatTweens.h"

namespace Core::Interactable {

void SitChair::Awake() {
  // Read before the first customer sits: after ChairToSeat the chair stands at the seat, and
  // ChairBack would have no way home.
  if (MovesChair()) chairStartPos = chair->position();
}

void SitChair::SitToChair(Actor* actor) {
  if (!actor) return;
  SeatTweens::PlayStandToSit(*actor);
  if (sitPlacement) SeatTweens::MovePosition(*actor, sitPlacement->position(), sitTime, sitEase);
  SeatTweens::HideFakeShadow(*actor);
  if (MovesChair() && chairSitPlacement) {
    SeatTweens::ChairToSeat(*chair, chairSitPlacement->position(), chairMoveTime, chairScaleOffset, chairMoveCurve,
                            chairScaleCurve);
  }
}

void SitChair::StandUpFromChair(Actor* actor) {
  if (!actor) return;
  // Without a stand placement he rises where he is.
  if (standPlacement)
    SeatTweens::MovePosition(*actor, standPlacement->position(), 0.6f, Engine::Tweening::Ease::Linear);
  SeatTweens::PlaySitToStand(*actor);
  SeatTweens::ShowFakeShadow(*actor);
  if (MovesChair()) {
    SeatTweens::ChairBack(*chair, chairStartPos, chairMoveTime, chairScaleOffset, chairRotation, chairMoveCurve,
                          chairScaleCurve, chairRotateCurve);
  }
}

}  // namespace Core::Interactable
