#pragma once
// The zoo's donut fryer: the tray of dough in the input is replaced by the fryer's own tray of
// that kind, whose donuts jump one by one into the fryer, fry while the fryer dips and shakes, and
// are served; the product comes out when the plate is gone.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::Z1_Zoo {

class Z1_DonutFryer_ProduceMachine : public Recept_ProduceMachine {
 public:
  using Ease = Engine::Tweening::Ease;

  // The fryer's own tray for an input kind.
  struct AnimatedPart {
    ItemType Type = ItemType::None;
    Engine::Ptr<Engine::Transform> Tray;
    Engine::Ptr<Engine::Transform> Plate;
    std::vector<Engine::Ptr<Engine::Transform>> Donuts;
    // The donuts' places on the tray, taken when the machine starts.
    std::vector<Engine::Vector3> startPositions;
  };

  std::vector<AnimatedPart> animatedParts;
  std::vector<Engine::Ptr<Engine::Transform>> fryPoints;
  Engine::Ptr<Engine::Transform> deepFryer;
  Engine::Ptr<::Audio::AudioData> produceSFX;
  Engine::Ptr<Engine::ParticleSystem> produceVFX;
  float donutJumpPower = 0.0f;
  float donutJumpDuration = 0.0f;
  float intervalBeforeFrying = 1.0f;
  Engine::Vector3 moveOffset{0.0f};
  float moveDuration = 0.0f;
  Core::Interactions::DoShakePreset positionAnimPreset;
  int loopCount = 0;
  float intervalBeforeService = 1.5f;
  float donutRemoveDuration = 0.0f;
  Ease donutRemoveEase = Ease::Linear;
  float plateRemoveDuration = 0.0f;
  Ease plateRemoveEase = Ease::Linear;
  Engine::Ptr<ItemHolder> inputItemHolder;

  void Awake() override;
  // A sound still playing elsewhere stops with the machine.
  void OnDestroy() override;
  void TryToMoveItemsToMachine() override;
  // The tray was already hidden at scale zero while its stand-in fried.
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

 private:
  void ProduceAnimation(std::function<void()> onEnd);
  AnimatedPart* PartFor(ItemType type);
  static void ResetPart(AnimatedPart& part);

  Engine::Ptr<::Audio::AudioPlayer> sound_;
};

}  // namespace Core::Locations::Z1_Zoo
