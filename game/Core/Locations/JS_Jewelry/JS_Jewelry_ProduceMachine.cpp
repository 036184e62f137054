/*
 * Builds one tween sequence per production cycle and hands it to the shared cycle helpers, with
 * onEnd called when the sequence completes. The hand, glass and lamp swing in one after another,
 * the lamp spins, and then the glass, lamp and hand return in that order. The hand and glass use
 * relative turns undone by their negatives, while the lamp is sent to absolute angles before and
 * after its spin.
 */
#include "game/Core/Locations/JS_Jewelry/JS_Jewelry_ProduceMachine.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::JS_Jewelry {

using namespace Engine::Tweening;
using Core::Locations::Z1_Zoo::PlayLinked;
using Core::Locations::Z1_Zoo::StartAnimatedCycle;

namespace {
// A turn by `angle` (relative, whole turns kept), or a wait when the part is missing.
void AppendTurn(Sequence& sequence, const Engine::Ptr<Engine::Transform>& part, const Engine::Vector3& angle,
                float duration, EaseFunction ease) {
  // The wait keeps the rest of the sequence on time, so a machine without this part takes just as
  // long to produce.
  if (!part) {
    sequence.AppendInterval(duration);
    return;
  }
  sequence.Append(DOLocalRotate(*part, angle, duration, RotateMode::FastBeyond360).SetRelative().SetEase(std::move(ease)));
}
// Ends at exactly the given angle wherever the part starts, so any drift in the lamp's pose is not
// carried into the next cycle.
void AppendTurnTo(Sequence& sequence, const Engine::Ptr<Engine::Transform>& part, const Engine::Vector3& angle,
                  float duration, EaseFunction ease) {
  if (!part) {
    sequence.AppendInterval(duration);
    return;
  }
  sequence.Append(DOLocalRotate(*part, angle, duration).SetEase(std::move(ease)));
}
}  // namespace

void JS_Jewelry_ProduceMachine::TryToMoveItemsToMachine() {
  StartAnimatedCycle(*this, [this](std::function<void()> onEnd) {
    Sequence sequence = DOTween::Sequence();
    AppendTurn(sequence, mechHand, mechRotation.Angle, mechRotation.Duration, mechRotation.Easing.ToEase());
    AppendTurn(sequence, glass, glassRotation.Angle, glassRotation.Duration, glassRotation.Easing.ToEase());
    AppendTurnTo(sequence, lamp, lampStartRotation.Angle, lampStartRotation.Duration, lampStartRotation.Easing.ToEase());
    // Whole turns bring the lamp back to its start pose: 4 iterations give -1440 degrees around z,
    // which AppendTurn's FastBeyond360 mode keeps as four full turns.
    const float spin = -360.0f * static_cast<float>(mechCircleRotation.IterationCount);
    AppendTurn(sequence, lamp, Engine::Vector3(0.0f, 0.0f, spin), mechCircleRotation.ProduceDuration,
               mechCircleRotation.Easing.ToEase());
    Engine::Ptr<Engine::ParticleSystem> vfx = processVFX;
    // Joined to the step just added, so the effect starts together with the spin and not after it.
    sequence.JoinCallback([vfx] {
      if (vfx) vfx->Play();
    });
    AppendTurn(sequence, glass, -glassRotation.Angle, glassRotation.Duration, glassRotation.Easing.ToEase());
    AppendTurnTo(sequence, lamp, Engine::Vector3(0.0f), lampStartRotation.Duration, lampStartRotation.Easing.ToEase());
    AppendTurn(sequence, mechHand, -mechRotation.Angle, mechRotation.Duration, mechRotation.Easing.ToEase());
    sequence.OnComplete([onEnd] { onEnd(); });
    PlayLinked(sequence, *this);
  });
}

}  // namespace Core::Locations::JS_Jewelry
