/*
 * Animates the popup with one coroutine that moves, holds and fades it, then switches the object
 * off. Awake must have stored the start position first, because each replay begins there.
 */
#include "sdk_extensions/AppCatalog/NoInternetConnectionWarning.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

void NoInternetConnectionWarning::Awake() {
  rect_ = gameObject()->GetComponent<Engine::UI::RectTransform>();
  if (rect_) startPos = rect_->anchoredPosition();
  group_ = gameObject()->GetComponent<Engine::UI::CanvasGroup>();
  if (!group_) group_ = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

void NoInternetConnectionWarning::Show() {
  gameObject()->SetActive(true);
  // Ends a run still in progress; otherwise two sequences would set position and opacity by turns,
  // and the older one would hide the popup early.
  StopCoroutine(sequence_);
  sequence_ = StartCoroutine(Sequence());
}

Engine::Routine NoInternetConnectionWarning::Sequence() {
  endPos = startPos + Engine::Vector2(moveOffset.x, moveOffset.y);
  if (rect_) rect_->SetAnchoredPosition(startPos);
  if (group_) group_->SetAlpha(1.0f);
  // A duration of 0 skips the loop, so nothing is divided by zero and the end position is set
  // right after it.
  for (float timer = 0.0f; timer < moveDuration;) {
    co_await Engine::NextFrame{};
    timer += Engine::Time::unscaledDeltaTime();
    const float t = std::clamp(timer / moveDuration, 0.0f, 1.0f);
    // Cubic ease-out: halfway, t = 0.5 gives k = 1 - 0.125 = 0.875, so 131.25 of the default 150
    // units are done.
    const float k = std::clamp(1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t), 0.0f, 1.0f);
    if (rect_) rect_->SetAnchoredPosition(startPos + (endPos - startPos) * k);
  }
  if (rect_) rect_->SetAnchoredPosition(endPos);
  co_await Engine::WaitForSecondsRealtime{stayDuration};
  for (float timer = 0.0f; timer < fadeDuration;) {
    co_await Engine::NextFrame{};
    timer += Engine::Time::unscaledDeltaTime();
    if (group_) group_->SetAlpha(std::clamp(1.0f - timer / fadeDuration, 0.0f, 1.0f));
  }
  if (group_) group_->SetAlpha(0.0f);
  gameObject()->SetActive(false);
}

}  // namespace Kestrow::OrvantaExternals::AppCatalog
