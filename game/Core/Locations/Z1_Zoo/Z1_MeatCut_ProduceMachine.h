#pragma once
// The zoo's butcher block: the meat from the input jumps onto the block, the knife appears and
// cuts along its path, shaking the meat at each cut; the cut meat comes out when the knife is gone.
#include <vector>

#include "engine/tween/Ease.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::Z1_Zoo {

class Z1_MeatCut_ProduceMachine : public Recept_ProduceMachine {
 public:
  using Ease = Engine::Tweening::Ease;

  Engine::Ptr<Engine::Transform> knife;
  Engine::Ptr<Engine::Transform> meatPoint;
  std::vector<Engine::Ptr<Engine::Transform>> cutPath;
  float meatJumpPower = 0.0f;
  float meatJumpDuration = 0.0f;
  float knifeScaleDuration = 0.2f;
  float pathMoveDuration = 0.0f;
  float moveDistance = 0.0f;
  float moveDuration = 0.0f;
  Ease moveCurve = Ease::Linear;
  float rotationAngle = 0.0f;
  float rotationDuration = 0.0f;
  Ease rotationCurve = Ease::Linear;
  float cutShakeStrength = 0.0f;
  float cutShakeDuration = 0.0f;
  Ease cutShakeCurve = Ease::Linear;
  Engine::Ptr<ItemHolder> inputItemHolder;

  void Awake() override;
  void TryToMoveItemsToMachine() override;

 private:
  void ProduceAnimation(std::function<void()> onEnd);
};

}  // namespace Core::Locations::Z1_Zoo
