/*
 * Steps an effect's factor towards playTarget_ on each Update while playing; Show and Hide pick
 * the target before they start it.
 */
#include "engine/ui/Effects.h"

#include "engine/core/Time.h"

namespace Engine::UI {

void UIPlayedEffect::Play(bool reset) {
  if (reset) SetEffectFactor(1.0f - playTarget_);
  waited_ = 0.0f;
  playing_ = true;
}

void UIPlayedEffect::Stop(bool reset) {
  playing_ = false;
  if (reset) SetEffectFactor(1.0f - playTarget_);
}

void UIPlayedEffect::Update() {
  if (!playing_) return;
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The wait counts only while the factor sits exactly at its start value, so it cannot interrupt
  // a round under way.
  if (waited_ < loopDelay && effectFactor() == 1.0f - playTarget_ && loop) {
    waited_ += dt;
    return;
  }
  // With a duration of zero or less the step is the whole range, so one update finishes the run.
  float step = duration > 0.0f ? dt / duration : 1.0f;
  float f = effectFactor() + (playTarget_ >= 0.5f ? step : -step);
  bool done = playTarget_ >= 0.5f ? f >= 1.0f : f <= 0.0f;
  if (!done) {
    SetEffectFactor(f);
    return;
  }
  SetEffectFactor(playTarget_);
  if (loop) {
    SetEffectFactor(1.0f - playTarget_);
    waited_ = 0.0f;
  } else {
    playing_ = false;
  }
}

void UITransitionEffect::Show(bool reset) {
  playTarget_ = 0.0f;
  if (reset) SetEffectFactor(1.0f);
  Play(false);
}

void UITransitionEffect::Hide(bool reset) {
  playTarget_ = 1.0f;
  if (reset) SetEffectFactor(0.0f);
  Play(false);
}

}  // namespace Engine::UI
