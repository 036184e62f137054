#include "game/Helpers/OnEnableAnimations/TMPAnimatorHolderAnim.h"

#include "engine/core/GameObject.h"
namespace Core {

Engine::UI::Text* TMPAnimatorHolderAnim::WorkText() {
  if (!workText) workText = GetComponent<Engine::UI::Text>();
  return workText.get();
}

Engine::UI::TextAnimator* TMPAnimatorHolderAnim::Animator() {
  Engine::UI::Text* text = WorkText();
  if (textAnimator && textAnimator->target() != text) textAnimator.reset();
  if (!textAnimator && text) textAnimator = std::make_unique<Engine::UI::TextAnimator>(*text);
  return textAnimator.get();
}

Engine::Routine TMPAnimatorHolderAnim::AnimateInTurn(Engine::Ptr<TMPAnimatorHolderAnim> holder, CharStep setStart,
                                                     CharStep startTween, float delayBetweenChar) {
  Engine::UI::TextAnimator* animator = holder ? holder->Animator() : nullptr;
  if (!animator) co_return;
  for (int i = 0; i < animator->characterCount(); ++i) setStart(*animator, i);
  for (int i = 0; holder && (animator = holder->Animator()) && i < animator->characterCount(); ++i) {
    startTween(*animator, i);
    co_await Engine::WaitForSeconds{delayBetweenChar};
  }
}

void TMPAnimatorHolderAnim::OnDisable() {
  if (textAnimator) textAnimator->Dispose();
  textAnimator.reset();
}

}  // namespace Core
