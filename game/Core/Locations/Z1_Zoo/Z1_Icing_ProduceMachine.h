#pragma once
// The zoo's icing machine: the plain donut in the input is replaced by the machine's own, which
// rises and turns over under the glaze, gets its sprinkles and is served; the iced donut comes out
// at the end.
#include "engine/tween/Ease.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::Z1_Zoo {

class Z1_Icing_ProduceMachine : public Recept_ProduceMachine {
 public:
  using Ease = Engine::Tweening::Ease;
  static constexpr float kSprinklesDuration = 0.25f;
  static constexpr float kServeDuration = 0.25f;

  Engine::Ptr<Engine::Transform> donut;
  Engine::Ptr<Engine::Transform> donutGalzur;
  Engine::Ptr<Engine::Transform> donutSprinnkles;
  float moveDistance = 0.0f;
  float moveDuration = 0.0f;
  Ease moveCurve = Ease::Linear;
  float rotationDuration = 0.0f;
  Engine::Vector3 splashVector{0.0f};
  float splashDuration = 0.0f;
  Ease splashCurve = Ease::Linear;
  float splashDelayMultiplicator = 0.999f;
  float rotationDirection = -1.0f;
  int rotateCount = 1;
  float sprinklingDuration = 2.0f;
  float servingDuration = 2.0f;
  Engine::Ptr<ItemHolder> inputItemHolder;

  void Awake() override;
  void TryToMoveItemsToMachine() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

 private:
  void ProduceAnimation(std::function<void()> onEnd);

  Engine::Quaternion donutRotation_ = Engine::Quat::identity;
};

}  // namespace Core::Locations::Z1_Zoo
