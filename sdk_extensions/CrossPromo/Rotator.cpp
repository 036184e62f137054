#include "sdk_extensions/CrossPromo/Rotator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Kestrow::OrvantaExternals::CrossPromo {


namespace {
// Decorations draw from the presentation stream: a window with them never shifts a roll or a check.
float Between(const Engine::Vector2& range) { return Engine::Random::presentation().Range(range.x, range.y); }
float Positive(float degrees) {
  const float r = std::fmod(degrees, 360.0f);
  return r < 0.0f ? r + 360.0f : r;
}
}  // namespace

void Rotator::OnEnable() {
  StopAllCoroutines();
  StartCoroutine(Loop());
}

void Rotator::OnDisable() {
  StopAllCoroutines();
  Engine::Tweening::DOTween::Kill(transform());
}

Engine::Routine Rotator::Loop() {
  for (;;) {
    const float cycle = Between(time);
    Engine::Transform& t = *transform();
    const Engine::Vector3 from = t.localEulerAngles();
    const Engine::Vector3 start(Positive(from.x), Positive(from.y), Positive(from.z));
    t.SetLocalEulerAngles(start);
    auto tween = Engine::Tweening::DOLocalRotate(t, start + axis * 360.0f, cycle, Engine::Tweening::RotateMode::FastBeyond360)
                     .SetEase(curva)
                     .SetUpdate(true)
                     ;
    co_await tween;
  }
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
