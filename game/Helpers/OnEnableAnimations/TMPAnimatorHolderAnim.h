#pragma once
// The per-character animator shared by the text fade and move components on one object. Disabling
// disposes it (the text draws plainly again); the next use makes a new one over the current text.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace Core {

class TMPAnimatorHolderAnim : public Engine::Behaviour {
 public:
  // The text on the same object when empty.
  Engine::Ptr<Engine::UI::Text> workText;
  std::unique_ptr<Engine::UI::TextAnimator> textAnimator;

  Engine::UI::Text* WorkText();
  // Made on first use; null only when there is no text.
  Engine::UI::TextAnimator* Animator();

  // Sets every character at once, then starts one character's tween after another,
  // `delayBetweenChar` apart. The animator is asked for again at every step, since a disable
  // during a wait replaces it; the walk ends with the holder.
  using CharStep = std::function<void(Engine::UI::TextAnimator&, int)>;
  static Engine::Routine AnimateInTurn(Engine::Ptr<TMPAnimatorHolderAnim> holder, CharStep setStart, CharStep startTween,
                                       float delayBetweenChar);

 protected:
  void OnDisable() override;
};

}  // namespace Core
