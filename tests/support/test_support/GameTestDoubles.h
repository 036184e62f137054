#pragma once
// Characters for game tests: only what areas, holders and places read of one. Header-only, as
// test_support itself does not link the game (every game test does).
#include "engine/core/Core.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace TestSupport {

// A character of a settable kind, without stats.
class TestCharacter : public Engine::Behaviour, public Core::Characters::IInteractableObject {
 public:
  Core::Characters::CharacterType type = Core::Characters::CharacterType::Player;
  Core::Characters::CharacterType Type() const override { return type; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
};

// A worker (player by default) whose stat holder is itself. At 1 its multipliers read the same as
// having none.
class TestWorker : public Engine::Behaviour,
                   public Core::Characters::IInteractableObject,
                   public Core::Characters::IStatsOwner,
                   public Core::Characters::IInteractionSpeedStatValue,
                   public Core::Characters::IIncomeMultiplierStatValue {
 public:
  Core::Characters::CharacterType type = Core::Characters::CharacterType::Player;
  float speed = 1.0f;
  float income = 1.0f;
  Core::Characters::CharacterType Type() const override { return type; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  Engine::Object* StatHolder() const override { return const_cast<TestWorker*>(this); }
  float InteractionSpeedMultiplier() const override { return speed; }
  float IncomeMultiplier() const override { return income; }
};

// A place reservation: the flag, and the two events that reserving and ending raise.
class ReservableStub : public Engine::Behaviour, public IReservable {
 public:
  bool reserved = false;
  Core::Interactable::InteractablePlace* ReservedPlace() override { return nullptr; }
  Core::ReservablePlaceState ReservedPlaceState() const override { return Core::ReservablePlaceState::Available; }
  bool IsReserved() const override { return reserved; }
  void SetIsReserved(bool value) override { reserved = value; }
  bool IsActive() const override { return true; }
  bool DisableVipReserve() const override { return false; }
  void SetDisableVipReserve(bool) override {}
  Engine::Event<>& OnReserved() override { return onReserved; }
  Engine::Event<>& OnNotReserved() override { return onNotReserved; }
  void ChangeReservedPlaceState(Core::ReservablePlaceState) override {}
  void SetReserved() override {
    reserved = true;
    onReserved.Invoke();
  }
  void SetNotReserved() override {
    reserved = false;
    onNotReserved.Invoke();
  }
  Engine::Event<> onReserved, onNotReserved;
};

}  // namespace TestSupport
