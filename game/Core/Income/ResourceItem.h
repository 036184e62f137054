#pragma once
// One collectable piece of currency in the world. A character whose kind the item admits takes it
// by touch: the collector credits the amount and the item jumps away, is pulled into the collector
// and returns to the pool. Paying into a spend area plays the reverse: a jump from the payer and a
// flight into the area.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Income/ResourceItemAnimation.h"
#include "game/Core/Income/ResourceItemMotions.h"
#include "game/Core/Interactions/IInteractable.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Core::Income {

// Without an exchangeable animation in a slot, the item plays that motion itself, from its own
// settings blocks.
class ResourceItem : public Engine::Behaviour,
                     public ::Core::Interactions::IInteractable,
                     public Engine::IPoolable,
                     public PushMotion,
                     public PullMotion,
                     public SpendJumpMotion {
 public:
  using Callback = std::function<void()>;
  static inline const char* const kPlace = "currency_income_loot";

  Engine::Event<ResourceItem*> OnCollected;
  ::Infrastructure::Currencies::CurrencyType type = ::Infrastructure::Currencies::CurrencyType::None;
  ::Core::Characters::CharacterType canCollectedTypes = ::Core::Characters::CharacterType::Player;
  Engine::Ptr<ResourceItemAnimation> pushResourceItemAnimation;
  Engine::Ptr<ResourceItemAnimation> pullResourceItemAnimation;
  Engine::Ptr<ResourceItemAnimation> spendResourceItemAnimation;
  float spendMoveTime = 0.5f;
  Engine::AnimationCurve spendMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  uint64_t value = 0;
  Engine::RoutineHandle moveToTargetRoutine;

  // One pick-up sound per cooldown across every item, so a pile taken at once plays once.
  static inline float soundCooldown = 0.1f;
  static inline float lastSoundTime = 0.0f;

  ::Infrastructure::Currencies::CurrencyType CurrencyType() const { return type; }
  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool enabled) override { isInteractionEnabled = enabled; }

  // A touch by a kind not admitted, of an item already taken, or by something that collects
  // nothing is ignored.
  void Interact(::Core::Characters::IInteractableObject* interactableObject) override;
  void Spend(Engine::Transform* owner, Engine::Transform* target, Callback callback);
  void Pull(Engine::Transform* target, Callback callback);
  void SpendMove(Engine::Transform* target, Callback callback);
  void MoveToTarget(Engine::Transform* target, float moveTime, const Engine::AnimationCurve& curve, Callback callback);
  void Despawn();
  // Back from the pool at its authored size.
  void OnSpawn() override;
  void OnDespawn() override {}

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void PlayPickupSound(Engine::Transform* collector);

  bool isInteractionEnabled = true;
  // The pick-up shrinks the item to nothing and a spend to its jump's size, and the pool keeps it
  // so: whoever lays it next only places and turns it.
  Engine::Vector3 authoredScale{1.0f};
};

}  // namespace Core::Income
