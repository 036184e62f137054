/*
 * Builds the polishing cycle as one sequence and passes it to the shared cycle helpers, with onEnd
 * run on completion. The lever turns, the body is punched and the disc spins; then a callback ends
 * the pulse and sparks before the lever returns. The pulse is an endless tween outside the
 * sequence, created paused and controlled by the sequence's callbacks. Each missing part is
 * replaced by a wait of equal length, so the timing stays the same.
 */
#include "game/Core/Locations/JS_Jewelry/JS_Polish_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::JS_Jewelry {

using namespace Engine::Tweening;
using Core::Locations::Z1_Zoo::PlayLinked;
using Core::Locations::Z1_Zoo::StartAnimatedCycle;

void JS_Polish_ProduceMachine::TryToMoveItemsToMachine() {
  StartAnimatedCycle(*this, [this](std::function<void()> onEnd) {
    Tween pulse;
    if (body) {
      pulse = DOScale(*body, shakeScale, shakeDuration).SetRelative().SetEase(shakeEase).SetLoops(-1).SetLink(*gameObject());
      pulse.Pause();
    }
    Sequence sequence = DOTween::Sequence();
    if (lever) {
      sequence.Append(DOLocalRotate(*lever, Engine::Vector3(leverRotationAngle, 0.0f, 0.0f), leverRotationDurationIn)
                          .SetRelative()
                          .SetEase(leverRotationEaseIn.ToEase()));
    } else {
      sequence.AppendInterval(leverRotationDurationIn);
    }
    if (body) sequence.Append(DOScale(*body, punchStrength, punchDuration).SetRelative().SetEase(punchEase));
    else sequence.AppendInterval(punchDuration);
    // Starts the pulse only after the punch, because both tweens drive the body's scale and would
    // otherwise compete for it.
    sequence.AppendCallback([pulse]() mutable { pulse.Play(); });
    // The default 5 iterations make -1800 degrees around x, over the 3 seconds that
    // produceAnimation has by default.
    const float spin = -360.0f * static_cast<float>(circleIterationCount);
    if (circle) {
      sequence.Append(DOLocalRotate(*circle, Engine::Vector3(spin, 0.0f, 0.0f), produceAnimation, RotateMode::FastBeyond360)
                          .SetRelative()
                          .SetEase(circleRotationCurve));
    } else {
      sequence.AppendInterval(produceAnimation);
    }
    Engine::Ptr<JS_Polish_ProduceMachine> self = this;
    sequence.JoinCallback([self] {
      if (!self) return;
      if (self->spinEffect) self->spinEffect->Play();
      if (self->sparksEffect) self->sparksEffect->Play();
    });
    sequence.AppendCallback([self, pulse]() mutable {
      // Killed before the scale is restored, or the pulse could overwrite it on its next update.
      // Setting the scale to one also clears whatever the punch left behind.
      pulse.Kill();
      if (!self) return;
      // The spin effect runs down on its own.
      if (self->sparksEffect) self->sparksEffect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
      if (self->body) self->body->SetLocalScale(Engine::Vector3(1.0f));
    });
    if (lever) {
      // A relative turn by the opposite angle cancels the first one, so the lever returns to its
      // authored pose and does not creep from cycle to cycle.
      sequence.Append(DOLocalRotate(*lever, Engine::Vector3(-leverRotationAngle, 0.0f, 0.0f), leverRotationDurationOut)
                          .SetRelative()
                          .SetEase(leverRotationEaseOut));
    } else {
      sequence.AppendInterval(leverRotationDurationOut);
    }
    sequence.OnComplete([onEnd] { onEnd(); });
    PlayLinked(sequence, *this);
  });
}

}  // namespace Core::Locations::JS_Jewelry
