#pragma once
// The zoo's candy-floss machine: the sugar is taken at once, then the stick grows, wobbles and
// gathers floss while the drum spins, and the floss comes out at the end. It makes one at a time:
// its input slot is held from the start of the spin until the product has been taken. Its bar is
// the input's: red while it waits for sugar, filling and bouncing while it spins.
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::Z1_Zoo {

class Z1_CandyCotton_ProduceMachine : public Recept_ProduceMachine {
 public:
  using Ease = Engine::Tweening::Ease;

  Engine::Ptr<Engine::Transform> candy;
  Engine::Ptr<Engine::Transform> cottonCandy;
  Engine::Ptr<Engine::Transform> rotatingPart;
  Engine::Ptr<::Audio::AudioData> processSFX;
  Engine::Ptr<Engine::ParticleSystem> hideVFX;
  Engine::Vector3 cottonTargetScale{1.0f};
  float showCandyDuration = 0.0f;
  Ease showCandyEase = Ease::Linear;
  float zOffset = 0.0f;
  float zOffsetDuration = 0.0f;
  Ease zOffsetEase = Ease::Linear;
  float bounceStrength = 0.0f;
  float bounceDuration = 0.0f;
  Ease bounceEase = Ease::Linear;
  float produceDuration = 0.0f;
  Ease curve = Ease::Linear;
  Ease cottonTargetScaleEase = Ease::Linear;
  float hideCandyDuration = 0.0f;
  Ease hideCansyEase = Ease::Linear;
  int cyclesCount = 10;

  // The first input's bar.
  Core::UI::ProgressBar* ProgressBar() const;

  void Awake() override;
  // A sound still playing elsewhere stops with the machine.
  void OnDestroy() override;
  // Runs the spin between taking the sugar and putting out the floss.
  void SpawnOutput() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  void CheckToShowBars() override;
  void CheckToHideBars() override;

 protected:
  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemAdded(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

 private:
  ItemHolder* InputHolder() const;
  void ProduceAnimation(std::function<void()> onEnd);
  void StopCandyTweens();

  Engine::Vector3 candyScale_{1.0f};
  Engine::Quaternion candyRotation_ = Engine::Quat::identity;
  Engine::Vector3 cottonScale_{1.0f};
  Engine::Tweening::Tween wobble_;
  Engine::Tweening::Tween bounce_;
  Engine::Ptr<::Audio::AudioPlayer> sound_;
};

}  // namespace Core::Locations::Z1_Zoo
