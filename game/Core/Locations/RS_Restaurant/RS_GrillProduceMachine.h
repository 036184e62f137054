#pragma once
// The restaurant's grill: the waiting input itself sizzles on the fire. Its scale pulses for half
// the produce time, it stretches, squashes, is tossed up turning once about its forward axis,
// stretches again and settles back to scale 1, then pulses for the other half.
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Locations/RS_Restaurant/RS_KitchenProduceMachine.h"

namespace Core::Locations::RS_Restaurant {

class RS_GrillProduceMachine : public RS_KitchenProduceMachine {
 public:
  using Ease = Engine::Tweening::Ease;
  static constexpr float kRemoveItemDuration = 0.35f;

  // Added to the scale on each pulse out.
  Engine::Vector3 fryStrength{0.0f};
  float fryDuration = 0.0f;
  Ease fryEase = Ease::Linear;
  float throwUpTime = 0.25f;
  float throwUpStrength = 1.5f;
  Ease throwUpEase = Ease::Linear;
  Ease turnEase = Ease::Linear;
  Engine::Vector3 stretchValue{0.0f};
  float stretchDuration = 0.0f;
  Ease stretchEase = Ease::Linear;
  Engine::Vector3 squashValue{0.0f};
  float squashDuration = 0.0f;
  Ease squashEase = Ease::Linear;
  float toOriginalScaleTime = 0.0f;
  Engine::Ptr<Engine::ParticleSystem> fireVfx;
  Engine::Ptr<::Audio::AudioData> frySFX;

  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  bool IsGrilling() const { return sequence_.IsActive(); }
  // Pulses in each half of a batch.
  int PulseCount() const;

 protected:
  void PlayProduceAnimation(std::function<void()> done) override;

 private:
  void AppendPulses(Engine::Transform& item);

  Engine::Tweening::Sequence sequence_;
};

}  // namespace Core::Locations::RS_Restaurant
