/*
 * Seats the hero, hands the hero's movement to the wheel's own controller and moves this object
 * after each reported position change. SetPlayer starts the ride and subscribes; RemovePlayer ends
 * it, and OnDestroy drops a subscription that is still open.
 */
#include "game/Core/TrafficSystem/Unicycle/MonowheelController.h"

#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerIKController.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelMoveController.h"

namespace Core::TrafficSystem {

using ::Core::Characters::Player::Hero;

void MonowheelController::Awake() {
  if (!moveController) moveController = GetComponent<MonowheelMoveController>();
}

// It travels with the hero, who outlives location loads.
void MonowheelController::Start() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void MonowheelController::OnDestroy() { Unsubscribe(); }

void MonowheelController::SetPlayer(Hero* hero) {
  if (!hero) return;
  player = hero;
  // Without an authored slot the hero sits at the monowheel's own transform.
  hero->EnterVehicle(playerSlot ? playerSlot.get() : transform());
  if (auto* ik = hero->HeroIkController()) ik->EnableMonowheelFeetIK(leftFootEffector.get(), rightFootEffector.get());
  if (moveController) {
    moveController->Init(hero);
    hero->SetCurrentMoveController(moveController.get());
  }
  if (!subscribed_) {
    hero->OnPositionChanged.Add(this, &MonowheelController::Player_OnPositionChanged);
    subscribed_ = true;
  }
}

void MonowheelController::Player_OnPositionChanged(Engine::Vector3 position) {
  // Moved first, so that the hero is then seated on the slot at its new place.
  transform()->SetPosition(position);
  if (player) player->EnterVehicle(playerSlot ? playerSlot.get() : transform());
}

void MonowheelController::RemovePlayer() {
  if (!player || !player->IsOnVehicle()) return;
  // Done before the hero leaves, so a position change raised on leaving cannot seat the hero
  // again.
  Unsubscribe();
  player->LeaveVehicle();
  if (auto* ik = player->HeroIkController()) ik->DisableMonowheelFeetIK();
  Engine::Object::Destroy(gameObject());
}

void MonowheelController::Unsubscribe() {
  if (!subscribed_) return;
  // Cleared so that the OnDestroy following RemovePlayer finds nothing left to undo.
  subscribed_ = false;
  if (player) player->OnPositionChanged.Remove(this, &MonowheelController::Player_OnPositionChanged);
}

}  // namespace Core::TrafficSystem
