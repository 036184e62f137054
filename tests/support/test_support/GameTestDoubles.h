#pragma once
// Characters for game tests: only what areas, holders and places read of one. Header-only, as
// test_support itself does not link the game (every game test does).
#include "engine/core/Core.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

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

}  // namespace TestSupport
