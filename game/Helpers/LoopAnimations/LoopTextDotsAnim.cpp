#include "game/Helpers/LoopAnimations/LoopTextDotsAnim.h"

#include "engine/core/GameObject.h"
#include "game/Extensions/Extensions.h"

namespace {
// The first occurrence anywhere in the text; an empty or missing entry changes nothing.
void RemoveFirst(std::string& text, const std::string& entry) {
  if (entry.empty()) return;
  const size_t at = text.find(entry);
  if (at != std::string::npos) text.erase(at, entry.size());
}
}  // namespace

void LoopTextDotsAnim::PlayAnimation() { routine_ = StartCoroutine(Animate()); }

void LoopTextDotsAnim::StopAnimation() { Extensions::StopCoroutineSafe(this, routine_); }

Engine::Routine LoopTextDotsAnim::Animate() {
  if (!animatedText) animatedText = GetComponentInChildren<Engine::UI::Text>(true);
  size_t index = 0;
  for (int step = 0; animatedText; ++step, ++index) {
    while (index >= dots.size()) {
      co_await Engine::NextFrame{};
      index = 0;
    }
    std::string text = animatedText->text();
    if (index > 0) RemoveFirst(text, dots[index - 1]);
    else if (step != 0) RemoveFirst(text, dots.back());
    animatedText->SetText(text + dots[index]);
    co_await Engine::WaitForSeconds{delayBetweenDots};
  }
}
