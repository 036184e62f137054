#pragma once
// The zoo's apple-on-a-stick press: the apple from the input loses its tail and the stick jumps
// into it with a spin and a splash. It makes one at a time: while the product waits, its single
// input slot is held so nobody puts the next apple in.
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::Z1_Zoo {

class Z1_AppleStick_ProduceMachine : public Recept_ProduceMachine {
 public:
  using Ease = Engine::Tweening::Ease;
  static constexpr float kStickGrowDuration = 0.25f;

  Engine::Ptr<Engine::Transform> apple;
  Engine::Ptr<Engine::Transform> appleTail;
  Engine::Ptr<Engine::Transform> stick;
  Engine::Ptr<Engine::Transform> stickJumpPoint;
  Engine::Ptr<::Audio::AudioData> appleSplashSFX;
  Engine::Ptr<Engine::ParticleSystem> appleSplashVFX;
  float jumpPower = 1.0f;
  float jumpDuration = 0.5f;
  float rotationDuration = 0.35f;
  Ease rotationCurve = Ease::Linear;
  float hideAppleTailDuration = 0.0f;
  Ease hideAppleTailCurve = Ease::Linear;
  float bounceStrength = 1.0f;
  float bounceDuration = 0.0f;
  Ease bounceCurve = Ease::Linear;
  Engine::Ptr<ItemHolder> inputItemHolder;

  void Awake() override;
  void TryToMoveItemsToMachine() override;
  // Holds the input slot once the product is out.
  void SpawnOutput() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

 protected:
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

 private:
  void ProduceAnimation(std::function<void()> onEnd);
  void ResetVisuals();

  Engine::Vector3 stickPosition_{0.0f};
  Engine::Quaternion stickRotation_ = Engine::Quat::identity;
};

}  // namespace Core::Locations::Z1_Zoo
