/*
 * Turns one mining cycle into a sequence: the arm lowers, the drill spins while the machine
 * pulses, spawn puts out the ore, the arm rises and complete reports the end. The pulse is a
 * separate endless tween that callbacks in the sequence start and kill. Alongside it a coroutine
 * copies the sequence's progress into animationProgress as a percentage.
 */
#include "game/Core/Locations/JS_Jewelry/JS_Miner_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::JS_Jewelry {

using namespace Engine::Tweening;

void JS_Miner_ProduceMachine::PlayAnimation(std::function<Engine::Ptr<Item>()> spawn, std::function<void()> complete) {
  Tween pulse;
  if (machine) {
    pulse = DOScale(*machine, shakeStrength, shakeDuration).SetRelative().SetEase(shakeEasing.ToEase()).SetLoops(-1).SetLink(*gameObject());
    // Held back until the arm is down; the callback after the first step starts it.
    pulse.Pause();
  }
  Sequence sequence = DOTween::Sequence();
  if (boer) sequence.Append(DOLocalRotate(*boer, angle, angleChangeDuration).SetEase(changeAngleEasing.ToEase()));
  else sequence.AppendInterval(angleChangeDuration);
  sequence.AppendCallback([pulse]() mutable { pulse.Play(); });
  if (drill) {
    sequence.Append(DOLocalRotate(*drill, Engine::Vector3(0.0f, 0.0f, 360.0f * static_cast<float>(iterationCount)),
                                  produceDuration, RotateMode::FastBeyond360)
                        .SetRelative()
                        .SetEase(produceEasing.ToEase()));
  } else {
    sequence.AppendInterval(produceDuration);
  }
  Engine::Ptr<JS_Miner_ProduceMachine> self = this;
  sequence.JoinCallback([self] {
    if (self && self->processVFX) self->processVFX->Play();
  });
  sequence.AppendCallback([self, spawn, pulse]() mutable {
    // The ore is out before the arm is back up.
    if (self && spawn) spawn();
    // An endless loop never finishes by itself, so it is killed here. The scale is reset only
    // afterwards, as a live pulse would write over it and a killed one can stop in mid-swing.
    pulse.Kill();
    if (!self) return;
    if (self->processVFX) self->processVFX->Stop();
    if (self->machine) self->machine->SetLocalScale(Engine::Vector3(1.0f));
  });
  if (boer) sequence.Append(DOLocalRotate(*boer, Engine::Vector3(0.0f), angleChangeDuration));
  else sequence.AppendInterval(angleChangeDuration);
  sequence.OnComplete([complete] {
    if (complete) complete();
  });
  // Dies with the miner, its end included.
  sequence.SetLink(*gameObject());
  sequence.Play();
  // Stops the previous cycle's tracker so that two coroutines never write animationProgress at
  // once.
  StopCoroutine(progress_);
  progress_ = StartCoroutine(TrackProgress(sequence));
}

Engine::Routine JS_Miner_ProduceMachine::TrackProgress(Sequence sequence) {
  while (sequence.IsPlaying()) {
    // With 1 second for each arm move and 3 for the drill, the ore appears at 4 of 5 seconds, when
    // this reads about 80.
    animationProgress = sequence.ElapsedPercentage(true) * 100.0f;
    co_await Engine::NextFrame{};
  }
  animationProgress = 100.0f;
}

}  // namespace Core::Locations::JS_Jewelry
