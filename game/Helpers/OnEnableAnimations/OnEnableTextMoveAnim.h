#pragma once
// Slides the characters of a text in from an offset one after another whenever it is enabled. The
// routine runs on the shared runner and is stopped when the component is disabled.
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "game/Helpers/OnEnableAnimations/TextRoutineAnim.h"

class OnEnableTextMoveAnim : public HeldTextRoutineAnim {
 public:
  Engine::Vector3 startOffset{0.0f};
  Engine::Vector3 targetOffset{0.0f};
  float charDuration = 0.3f;
  float delayBetweenChar = 0.05f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::InOutSine;

 protected:
  Engine::Routine Animate() override;
};
