#include "sdk_extensions/CrossPromo/UpDownScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

namespace {
// Decorations draw from the presentation stream: a window with them never shifts a roll or a check.
float Between(const Engine::Vector2& range) { return Engine::Random::presentation().Range(range.x, range.y); }
}  // namespace

void UpDownScaler::Awake() {
  startScale = transform()->localScale();
  finishScale = startScale + scaleAmplitude;
}

void UpDownScaler::OnEnable() {
  StopAllCoroutines();
  StartCoroutine(Loop());
}

void UpDownScaler::OnDisable() {
  StopAllCoroutines();
  Engine::Tweening::DOTween::Kill(transform());
}

Engine::Routine UpDownScaler::Loop() {
  co_await Engine::WaitForSeconds{Between(randomStartTime)};
  for (;;) {
    auto grow = Engine::Tweening::DOScale(*transform(), finishScale, scaleTime / 2.0f).SetEase(ease).SetUpdate(true);
    co_await grow;
    auto shrink = Engine::Tweening::DOScale(*transform(), startScale, scaleTime / 2.0f).SetUpdate(true);
    co_await shrink;
  }
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
