#pragma once
// The restaurant's deep fryer: the waiting input disappears into the basket as a piece of cheese;
// after a second the basket dips, jolts `loopCount` times and comes back up, and two seconds later
// the cheese shrinks away and the batch comes out.
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Core/Locations/RS_Restaurant/RS_KitchenProduceMachine.h"

namespace Core::Locations::RS_Restaurant {

class RS_DeepFryer_ProduceMachine : public RS_KitchenProduceMachine {
 public:
  static constexpr float kDipDelay = 1.0f;
  static constexpr float kFryAfterDip = 2.0f;
  static constexpr float kCheeseShrinkTime = 0.35f;

  // The basket.
  Engine::Ptr<Engine::Transform> deepFryer;
  Engine::Ptr<Engine::Transform> cheese;
  Engine::Vector3 moveOffset{0.0f};
  float moveDuration = 0.0f;
  // The jolt: its strength, duration, vibrato and elasticity are used.
  Core::Interactions::DoShakePreset positionAnimPreset;
  int loopCount = 0;
  Engine::Ptr<Engine::ParticleSystem> produceVFX;
  Engine::Ptr<::Audio::AudioData> produceSFX;

  RS_DeepFryer_ProduceMachine() { produceTime = 2.0f; }

  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  bool IsFrying() const { return sequence_.IsActive(); }

 protected:
  void PlayProduceAnimation(std::function<void()> done) override;

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Core::Locations::RS_Restaurant
