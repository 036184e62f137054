#include "game/Helpers/LoopAnimations/LoopTextAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Utf8.h"

namespace {
constexpr float kStepWait = 0.1f;
constexpr float kPassWait = 0.3f;

// The length the text's string reports: UTF-16 code units.
int StringLength(const std::string& text) {
  int length = 0;
  for (char32_t c : Engine::UI::Utf8::Decode(text)) length += c > 0xFFFF ? 2 : 1;
  return length;
}
}  // namespace

Engine::Routine LoopTextAnim::Animate() {
  if (!textToAnimate) textToAnimate = GetComponent<Engine::UI::Text>();
  if (!textToAnimate) co_return;
  if (animator) animator->Dispose();
  animator = std::make_unique<Engine::UI::TextAnimator>(*textToAnimate);
  int index = 0;
  bool forwards = true;
  while (textToAnimate) {
    const int length = StringLength(textToAnimate->text());
    for (int step = 0; step < length && animator; ++step) {
      Engine::UI::TextAnimator* wave = animator.get();
      const int lifted = index;
      const float down = duration;
      const Engine::Tweening::Ease downEase = ease;
      // A character tween dies with its animator, so the way down never outlives it.
      Engine::UI::DOOffsetChar(*wave, lifted, {0.0f, height, 0.0f}, duration).OnComplete([wave, lifted, down, downEase] {
        Engine::UI::DOOffsetChar(*wave, lifted, Engine::Vector3(0.0f), down).SetEase(downEase);
      });
      co_await Engine::WaitForSeconds{kStepWait};
      index += forwards ? 1 : -1;
    }
    forwards = !forwards;
    index = forwards ? 0 : StringLength(textToAnimate ? textToAnimate->text() : std::string()) - 1;
    co_await Engine::WaitForSeconds{kPassWait};
  }
}
