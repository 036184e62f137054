#include "game/Core/Locations/CN_Cinema/CN_PopcornMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

void CN_PopcornMachine::SpawnOutput() {
  // Taken out of the field first: its completion may already start the next batch.
  Sequence running = cookingSequence_;
  cookingSequence_ = Sequence();
  if (running.IsActive()) running.Complete();
  Engine::Ptr<CN_PopcornMachine> self = this;
  ProduceAnimation([self] {
    if (self) self->Recept_ProduceMachine::SpawnOutput();
  });
}

void CN_PopcornMachine::ProduceAnimation(std::function<void()> endCallback) {
  RestartPopping(0.0f, 1.0f, poppingDuration);
  Engine::Ptr<CN_PopcornMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  sequence.OnStart([self] {
    if (!self) return;
    if (!self->cookingSounds.empty()) {
      self->cookingSound_ = ::Infrastructure::Services::AudioService::PlaySound(
          Extensions::GetRandom(self->cookingSounds).get(), self->transform());
    }
    if (self->coockingParticle) self->coockingParticle->Play();
  });
  if (popcornMachine) {
    sequence.Append(DOScale(*popcornMachine, shakeScale, shakeDuration).SetRelative().SetEase(shakeEase));
  }
  if (popcornSlotsParent) {
    sequence.Join(DOLocalMoveY(*popcornSlotsParent, pocornCupOffset, shakeDuration).SetRelative().SetEase(shakeEase));
  }
  sequence.SetLoops(loopCount, LoopType::Restart);
  sequence.OnComplete([self, endCallback] {
    if (!self) return;
    // Done: the batch put out below may already start the next one.
    self->cookingSequence_ = Sequence();
    self->StopCookingSound();
    if (self->coockingParticle) self->coockingParticle->Stop();
    self->RestartPopping(1.0f, 0.0f, self->removePoppingDuration);
    if (endCallback) endCallback();
  });
  // Dies silently with the machine: a destroyed machine lays out nothing.
  sequence.SetLink(*gameObject());
  cookingSequence_ = sequence;
  sequence.Play();
}

void CN_PopcornMachine::StopCookingSound() {
  if (!cookingSound_) return;
  auto player = cookingSound_;
  cookingSound_ = nullptr;
  player->Despawn();
}

void CN_PopcornMachine::RestartPopping(float from, float to, float duration) {
  StopCoroutine(popping_);
  popping_ = StartCoroutine(PoppingRoutine(from, to, duration));
}

Engine::Routine CN_PopcornMachine::PoppingRoutine(float from, float to, float duration) {
  if (!poppingMesh) co_return;
  // Picks up from the heap's present size rather than from `from`.
  const float current = poppingMesh->localScale().y;
  const float fraction = from == to ? 0.0f : Engine::Mathf::Clamp01((current - from) / (to - from));
  float elapsed = fraction * duration;
  while (true) {
    elapsed += Engine::Time::deltaTime();
    // A zero duration lands at the end at once.
    const float t = duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
    const float scale = from + (to - from) * t;
    if (poppingMesh) poppingMesh->SetLocalScale(Engine::Vector3(scale));
    if (elapsed >= duration) co_return;
    co_await Engine::NextFrame{};
  }
}

}  // namespace Core::Interactable
