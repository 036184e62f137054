#include "game/Core/Locations/HS_Hospital/HS_PillCrafter_ProduceMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Locations/HS_Hospital/HospitalSounds.h"

namespace Core::Locations::HS_Hospital {

using namespace Engine::Tweening;

// An unloaded press must not leave its hum playing.
void HS_PillCrafter_ProduceMachine::OnDestroy() {
  StopProcessSound();
  Recept_ProduceMachine::OnDestroy();
}

void HS_PillCrafter_ProduceMachine::SpawnOutput() {
  Engine::Ptr<HS_PillCrafter_ProduceMachine> self = this;
  PlayAnimation([self] {
    if (self) self->Recept_ProduceMachine::SpawnOutput();
  });
}

void HS_PillCrafter_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  ShrinkAndDespawn(holder, item, kRemoveItemDuration, true);
}

void HS_PillCrafter_ProduceMachine::PlayAnimation(std::function<void()> onComplete) {
  animationSequence.Kill(false);
  shakeTween.Kill(false);
  StopFade();
  if (body) {
    // Runs from the start so the fades only change its speed.
    shakeTween = DOScale(*body, shakeScale, perLoopShakeDuration)
                     .SetRelative()
                     .SetEase(shakeEase)
                     .SetLoops(-1, LoopType::Restart)
                     .SetTimeScale(0.0f)
                     .SetLink(*gameObject());
  }
  Engine::Ptr<HS_PillCrafter_ProduceMachine> self = this;
  animationSequence = DOTween::Sequence();
  if (lever) {
    animationSequence.Append(DOLocalRotate(*lever, Engine::Vector3(0.0f, 0.0f, -rotationAngle), inRotateDuration)
                                 .SetRelative()
                                 .SetEase(inRotateEase));
  }
  animationSequence.AppendCallback([self] {
    if (!self) return;
    self->StartFade(1.0f, self->shakeFadeInDuration);
    self->PlayProcessSound();
  });
  if (press) {
    animationSequence.Append(
        DOLocalMoveY(*press, -moveDistance, inMoveDuration).SetRelative().SetEase(inMoveEase));
  }
  animationSequence.AppendInterval(processTime);
  animationSequence.AppendCallback([self] {
    if (!self) return;
    self->StartFade(0.0f, self->shakeFadeOutDuration);
    self->StopProcessSound();
  });
  if (lever) {
    animationSequence.Append(DOLocalRotate(*lever, Engine::Vector3(0.0f, 0.0f, rotationAngle), outRotateDuration)
                                 .SetRelative()
                                 .SetEase(outRotateEase));
  }
  if (press) {
    animationSequence.Append(
        DOLocalMoveY(*press, moveDistance, outMoveDuration).SetRelative().SetEase(outMoveEase));
  }
  animationSequence
      .OnComplete([self, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->EndAnimation();
        if (onComplete) onComplete();
      })
      .SetLink(*gameObject());
  animationSequence.Play();
}

void HS_PillCrafter_ProduceMachine::EndAnimation() {
  shakeTween.Kill(false);
  StopFade();
  if (body) body->SetLocalScale(Engine::Vector3(1.0f));
}

void HS_PillCrafter_ProduceMachine::StartFade(float target, float duration) {
  StopFade();
  fadeRoutine_ = StartCoroutine(FadeShakeSpeed(target, duration));
}

void HS_PillCrafter_ProduceMachine::StopFade() { StopCoroutine(fadeRoutine_); }

Engine::Routine HS_PillCrafter_ProduceMachine::FadeShakeSpeed(float target, float duration) {
  const float start = shakeTween.TimeScale();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    shakeTween.SetTimeScale(start + Engine::Mathf::Clamp01(elapsed / duration) * (target - start));
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  shakeTween.SetTimeScale(target);
}

void HS_PillCrafter_ProduceMachine::PlayProcessSound() {
  StopSound(sfxPlayer);
  sfxPlayer = PlayRandomSound(processSFX, transform());
}

void HS_PillCrafter_ProduceMachine::StopProcessSound() { StopSound(sfxPlayer); }

}  // namespace Core::Locations::HS_Hospital
