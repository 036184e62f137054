/*
 * Plays a whole production as one coroutine before the base class lays out the ingot. SpawnOutput
 * starts ProduceRoutine, which pushes the button, takes a hold on the pulse kept under
 * SHAKE_TWEEN, awaits the melt sequence, cools the pulse down and then resets the laser, lava and
 * effects for the next run. holdsPulse_ records that hold, so the end of the routine and OnDestroy
 * can both call ReleasePulse and the hold is given up once.
 */
#include "game/Core/Locations/JS_Jewelry/JS_Foundry_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Locations::JS_Jewelry {

using namespace Engine::Tweening;

namespace {
void PlayEffect(const Engine::Ptr<Engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}
void StopEmitting(const Engine::Ptr<Engine::ParticleSystem>& effect) {
  if (effect) effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}
}  // namespace

std::shared_ptr<Engine::Rendering::Material> JS_Foundry_ProduceMachine::LaserMaterial() const {
  return laser ? laser->material() : nullptr;
}

void JS_Foundry_ProduceMachine::SpawnOutput() {
  StopCoroutine(produce_);
  produce_ = StartCoroutine(ProduceRoutine());
}

// Each frame sets the speed from the elapsed share of the duration: from 0 to 1 over 2 seconds
// gives 0.25 after half a second. The clamp keeps a long last frame from overshooting, and a zero
// duration skips the loop and its division. It uses no foundry member, so it can run on the shared
// host.
Engine::Routine JS_Foundry_ProduceMachine::FadeSpeed(Tween pulse, float to, float duration) {
  const float from = pulse.TimeScale();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
    pulse.SetTimeScale(from + (to - from) * Engine::Mathf::Clamp01(elapsed / duration));
  }
  pulse.SetTimeScale(to);
}

Engine::Routine JS_Foundry_ProduceMachine::ProduceRoutine() {
  Engine::Ptr<JS_Foundry_ProduceMachine> self = this;
  if (button) {
    Tween push = DOLocalMoveY(*button, -pressOffset, pressDuration).SetRelative().SetEase(pressEase.ToEase()).SetLink(*gameObject());
    co_await push;
  }

  auto& tweens = Tweens();
  Engine::Ptr<Engine::Transform> pulsed = body;
  const Engine::Vector3 strength = shakeStrength;
  const float pulseDuration = shakeDuration;
  const auto pulseEase = shakeEase.ToEase();
  // The factory captures copies instead of this, and the pulse gets no link to the game object,
  // because other foundries may still share it after this one is gone.
  tweens.ConstructValue(SHAKE_TWEEN, [pulsed, strength, pulseDuration, pulseEase] {
    if (!pulsed) return Tween();
    Tween pulse = DOScale(*pulsed, strength, pulseDuration).SetRelative().SetEase(pulseEase).SetLoops(-1).SetTimeScale(0.0f);
    pulse.Play();
    return pulse;
  });
  holdsPulse_ = true;
  const float warm = warmTime;
  warmFade_ = tweens.DoSafeCoroutine(SHAKE_TWEEN, [warm](Tween& pulse) { return FadeSpeed(pulse, 1.0f, warm); });
  tweens.DoSafeAction(SHAKE_TWEEN, [self](Tween&) {
    if (self) PlayEffect(self->steamEffect);
  });

  auto material = LaserMaterial();
  Sequence melt = DOTween::Sequence();
  if (material) {
    melt.Append(DOTween::To([material] { return material->mainTextureOffset(); },
                            [material](Engine::Vector2 v) { material->SetMainTextureOffset(v); },
                            Engine::Vector2(offset, 0.0f), offsetDurationIn));
  }
  if (lava) {
    // The lava jumps to half size in 0.2 seconds, then fills to full size. With 1 second of laser
    // in, 2 of filling and 1 of laser out, the melt takes 4.2 seconds; a missing part shortens it.
    melt.Append(DOScale(*lava, 0.5f, 0.2f));
    melt.JoinCallback([self] {
      if (self) PlayEffect(self->lavaSteam);
    });
    melt.Append(DOScale(*lava, 1.0f, fillDuration).SetEase(fillDurationEase.ToEase()));
    melt.JoinCallback([self] {
      if (self) PlayEffect(self->lavaBoiling);
    });
  }
  if (material) {
    melt.Append(DOTween::To([material] { return material->color().a; },
                            [material](float a) {
                              auto c = material->color();
                              c.a = a;
                              material->SetColor(c);
                            },
                            0.0f, offsetDurationOut));
  }
  melt.SetLink(*gameObject());
  melt.Play();
  co_await melt;

  tweens.DoSafeAction(SHAKE_TWEEN, [self](Tween&) {
    if (self) StopEmitting(self->steamEffect);
  });
  const float cooling = coolingTime;
  coolFade_ = tweens.DoSafeCoroutine(SHAKE_TWEEN, [cooling](Tween& pulse) { return FadeSpeed(pulse, 0.0f, cooling); });
  if (coolFade_.IsRunning()) co_await coolFade_;

  // The pulse can stop at any point of its swing, so the scale is set back to one. This has to
  // come before ReleasePulse, while the foundry still has its hold.
  tweens.DoSafeAction(SHAKE_TWEEN, [self](Tween&) {
    if (self && self->body) self->body->SetLocalScale(Engine::Vector3(1.0f));
  });
  ReleasePulse();
  PlayEffect(hideLavaVFX);
  StopEmitting(lavaSteam);
  if (lavaBoiling) lavaBoiling->Stop();
  // The melt left the laser transparent and its texture shifted; without this reset the next run
  // would start with an invisible beam.
  if (material) {
    material->SetMainTextureOffset(Engine::Vector2(0.0f, 0.0f));
    auto c = material->color();
    c.a = 1.0f;
    material->SetColor(c);
  }
  if (lava) lava->SetLocalScale(Engine::Vector3(0.0f));
  // The call names the base class because this class's own SpawnOutput would start the production
  // again.
  Recept_ProduceMachine::SpawnOutput();
}

void JS_Foundry_ProduceMachine::ReleasePulse() {
  if (!holdsPulse_) return;
  holdsPulse_ = false;
  Tweens().DestructValue(SHAKE_TWEEN, [](Tween& pulse) { pulse.Kill(); });
}

void JS_Foundry_ProduceMachine::OnDestroy() {
  GroupRecept_ProduceMachine::OnDestroy();
  // The fade runs on the shared host and would go on driving the pulse; a destroyed foundry also
  // lets go of the pulse so the others are not left sharing it with nobody.
  Core::Infrastructure::CoroutineRunner::StopRoutine(warmFade_);
  Core::Infrastructure::CoroutineRunner::StopRoutine(coolFade_);
  warmFade_ = {};
  coolFade_ = {};
  ReleasePulse();
}

}  // namespace Core::Locations::JS_Jewelry
