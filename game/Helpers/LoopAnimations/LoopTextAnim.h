#pragma once
// A wave that lifts the characters of a text one by one, from the first to the last and back, for
// ever. A pass is as long as the raw string (markup tags count), while the animator addresses
// rendered characters, so a tagged text lifts fewer characters than it counts.
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/Helpers/OnEnableAnimations/TextRoutineAnim.h"

// Lifts already started finish when it stops.
class LoopTextAnim : public TextRoutineAnim {
 public:
  // The object's own text when empty.
  Engine::Ptr<Engine::UI::Text> textToAnimate;
  // Lift in the text's local units.
  float height = 15.0f;
  // Seconds up, and seconds down.
  float duration = 0.3f;
  // Ease of the way down.
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;

  // A new one at every start; the previous one is disposed first.
  std::unique_ptr<Engine::UI::TextAnimator> animator;

 protected:
  Engine::Routine Animate() override;
};
