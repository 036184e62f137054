#include "game/Features/SimpleAnimation/Presets/PunchPreset.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Features::SimpleAnimation::Presets {

namespace {

// Every kind is inserted at the start and waits its own delay there.
void InsertPunch(Engine::Tweening::Sequence& sequence, Engine::Tweening::Tween punch,
                 const PunchPreset::PunchSettings& settings) {
  punch.SetEase(settings.curve.ToEase()).SetDelay(settings.delay);
  sequence.Insert(0.0f, punch);
}

}  // namespace

Engine::Tweening::Tween PunchPreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  auto sequence = Engine::Tweening::DOTween::Sequence();
  if (isPunchScaleEnabled) {
    const auto& s = punchScaleSettings;
    InsertPunch(sequence, Engine::Tweening::DOPunchScale(target, s.strength, s.duration, s.vibrato, s.elasticity), s);
  }
  if (isPunchRotationEnabled) {
    const auto& s = punchRotationSettings;
    InsertPunch(sequence, Engine::Tweening::DOPunchRotation(target, s.strength, s.duration, s.vibrato, s.elasticity), s);
  }
  if (isPunchPositionEnabled) {
    const auto& s = punchPositionSettings;
    InsertPunch(sequence,
                Engine::Tweening::DOPunchPosition(target, s.strength, s.duration, s.vibrato, s.elasticity, false), s);
  }
  sequence.OnComplete([callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
  });
  return sequence;
}

}  // namespace Features::SimpleAnimation::Presets
