#include "game/Features/SimpleAnimation/Presets/ShakePreset.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Features::SimpleAnimation::Presets {

namespace {

constexpr float kRandomness = 90.0f;

// Every kind is inserted at the start and waits its own delay there.
void InsertShake(Engine::Tweening::Sequence& sequence, Engine::Tweening::Tween shake,
                 const ShakePreset::ShakeSettings& settings) {
  shake.SetEase(settings.curve.ToEase()).SetDelay(settings.delay);
  sequence.Insert(0.0f, shake);
}

}  // namespace

Engine::Tweening::Tween ShakePreset::CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback) {
  auto sequence = Engine::Tweening::DOTween::Sequence();
  if (isShakeScaleEnabled) {
    const auto& s = shakeScaleSettings;
    InsertShake(sequence, Engine::Tweening::DOShakeScale(target, s.duration, s.strength, s.vibrato, kRandomness, true), s);
  }
  if (isShakeRotationEnabled) {
    const auto& s = shakeRotationSettings;
    InsertShake(sequence, Engine::Tweening::DOShakeRotation(target, s.duration, s.strength, s.vibrato, kRandomness, true),
                s);
  }
  if (isShakePositionEnabled) {
    const auto& s = shakePositionSettings;
    InsertShake(sequence,
                Engine::Tweening::DOShakePosition(target, s.duration, s.strength, s.vibrato, kRandomness, false, true), s);
  }
  sequence.OnComplete([callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
  });
  return sequence;
}

}  // namespace Features::SimpleAnimation::Presets
