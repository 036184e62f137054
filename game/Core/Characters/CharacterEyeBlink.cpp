#include "game/Core/Characters/CharacterEyeBlink.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Characters {

using Core::Infrastructure::CoroutineRunner;

void CharacterEyeBlink::OnEnable() {
  if (blinkRoutine.valid()) return;
  blinkRoutine = CoroutineRunner::StartRoutine(BlinkRoutine());
}

void CharacterEyeBlink::OnDestroy() {
  if (blinkRoutine.valid()) CoroutineRunner::StopRoutine(blinkRoutine);
}

Engine::Routine CharacterEyeBlink::BlinkRoutine() {
  Engine::Ptr<CharacterEyeBlink> self(this);
  while (self) {
    const float wait = Engine::Random::presentation().Range(self->randomCooldown.x, self->randomCooldown.y);
    co_await Engine::WaitForSeconds{wait};
    if (!self) co_return;
    co_await self->Blend(self->endBlendValue, self->closeTime);
    if (!self) co_return;
    co_await self->Blend(self->startBlendValue, self->openTime);
  }
}

Engine::Routine CharacterEyeBlink::Blend(float target, float duration) {
  Engine::Ptr<CharacterEyeBlink> self(this);
  if (!self->targetMesh) co_return;
  const float start = self->targetMesh->GetBlendShapeWeight(self->blendShapeIndex);
  float elapsed = 0.0f;
  // The first frame sets the start weight again; the last sets the target exactly.
  while (elapsed < duration) {
    if (!self || !self->targetMesh) co_return;
    self->targetMesh->SetBlendShapeWeight(self->blendShapeIndex,
                                          start + Engine::Mathf::Clamp01(elapsed / duration) * (target - start));
    co_await Engine::WaitForEndOfFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  if (self && self->targetMesh) self->targetMesh->SetBlendShapeWeight(self->blendShapeIndex, target);
}

}  // namespace Core::Characters
