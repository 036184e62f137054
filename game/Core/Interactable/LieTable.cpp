/*
 * Turns each pose change into one call of ChangePose, which differs only in animation, placement,
 * timing and shadow. The calls keep no record of the current pose, so the caller must pick the
 * method that matches how the customer is now. The fake shadow goes when he leaves standing, comes
 * back when he stands again, and is left alone between sitting and lying.
 */
#include "game/Core/Interactable/LieTable.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/SeatTweens.h"

namespace Core::Interactable {

namespace {

using Core::Characters::Actors::CharacterAnimatorController;

// Unchanged leaves the shadow as the previous pose change set it.
enum class Shadow { Unchanged, Hidden, Shown };

// Fires the pose's animation, tweens onto the placement (position optional) and sets the shadow.
void ChangePose(LieTable::Actor* actor, void (CharacterAnimatorController::*play)(), Engine::Transform* placement,
                bool movePosition, float time, Engine::Tweening::Ease ease, Shadow shadow) {
  if (!actor) return;
  if (actor->animator) (actor->animator.get()->*play)();
  // An unset placement skips the tweens, but the animation and the shadow still change.
  if (placement) {
    if (movePosition) SeatTweens::MovePosition(*actor, placement->position(), time, ease);
    SeatTweens::MoveRotation(*actor, placement->rotation(), time, ease);
  }
  if (shadow == Shadow::Hidden) SeatTweens::HideFakeShadow(*actor);
  if (shadow == Shadow::Shown) SeatTweens::ShowFakeShadow(*actor);
}

}  // namespace

void LieTable::StandToLie(Actor* actor) {
  ChangePose(actor, &CharacterAnimatorController::PlayStandToLayingAnimation, liePlacement.get(), true, lieTime,
             lieEase, Shadow::Hidden);
}

// StandToLie has already hidden the shadow, so it is not touched here.
void LieTable::LieToSit(Actor* actor) {
  ChangePose(actor, &CharacterAnimatorController::PlayLayingToSitAnimation, sitPlacement.get(), true, sitTime,
             sitEase, Shadow::Unchanged);
}

void LieTable::StandToSit(Actor* actor) {
  ChangePose(actor, &CharacterAnimatorController::PlayStandToSitAnimation, sitPlacement.get(), true, sitTime,
             sitEase, Shadow::Hidden);
}

void LieTable::SitToStand(Actor* actor) {
  ChangePose(actor, &CharacterAnimatorController::PlaySitToStandAnimation, standPlacement.get(), true, standTime,
             standEase, Shadow::Shown);
}

void LieTable::SitToLie(Actor* actor) {
  ChangePose(actor, &CharacterAnimatorController::PlaySitToLieAnimation, liePlacement.get(), true, lieTime, lieEase,
             Shadow::Unchanged);
}

void LieTable::LieToStand(Actor* actor) {
  // The false keeps the position: only the rotation of standPlacement is used, unlike in
  // SitToStand.
  ChangePose(actor, &CharacterAnimatorController::PlayLayingToStandAnimation, standPlacement.get(), false,
             standTime, standEase, Shadow::Shown);
}

}  // namespace Core::Interactable
