#pragma once
// Fades the characters of a text in one after another whenever it is enabled. The routine runs on
// the shared runner and is stopped when the component is disabled; fades already started finish.
#include "engine/tween/Ease.h"
#include "game/Helpers/OnEnableAnimations/TextRoutineAnim.h"

namespace Core {

class OnEnableTextFadeAnim : public HeldTextRoutineAnim {
 public:
  float startAlpha = 0.0f;
  float targetAlpha = 1.0f;
  float charDuration = 0.3f;
  float delayBetweenChar = 0.05f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::InOutSine;

 protected:
  Engine::Routine Animate() override;
};

}  // namespace Core
