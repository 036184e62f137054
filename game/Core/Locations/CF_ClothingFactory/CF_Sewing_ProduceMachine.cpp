/*
 * Puts a sewing animation between the end of the timed process and the output. SpawnOutput here
 * only starts the sequence; the base version, which does the real spawning, runs from the
 * sequence's completion. Missing fabric is replaced by intervals of equal length, so the timing
 * stays the same: with the default duration, 0.35 + 3 + 3 + 0.35 = 6.7 seconds.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_Sewing_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Effects/LoopShakeEffect.h"

namespace Core::Locations::CF_ClothingFactory {

using namespace Engine::Tweening;

void CF_Sewing_ProduceMachine::Awake() {
  Animated_ProduceMachine::Awake();
  if (decal) decalStartScale_ = decal->localScale();
}

void CF_Sewing_ProduceMachine::SpawnOutput() {
  sequence_.Kill(false);
  PlaySewing();
}

void CF_Sewing_ProduceMachine::PlaySewing() {
  Engine::Ptr<CF_Sewing_ProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  if (cutFabric) {
    DOKill(*cutFabric);
    Engine::Vector3 p = cutFabric->localPosition();
    // Only z is reset. With the default offset the fabric goes from 0.2 to -0.2 on the first pass
    // and back to 0 on the second.
    p.z = cutFabricStartOffset;
    cutFabric->SetLocalPosition(p);
    sequence.Append(DOScale(*cutFabric, 1.0f, 0.35f).SetEase(Ease::OutBack));
  } else {
    sequence.AppendInterval(0.35f);
  }
  sequence.AppendCallback([self] {
    if (!self) return;
    if (self->shakeEffect) self->shakeEffect->Play();
    if (self->cutFabricShakeEffect) self->cutFabricShakeEffect->Play();
  });
  if (cutFabric) {
    sequence.Append(DOLocalMoveZ(*cutFabric, -cutFabricStartOffset, duration).SetEase(cutFabricEase));
  } else {
    sequence.AppendInterval(duration);
  }
  // Joined to the first pass, so the decal is at full size before the fabric starts back.
  if (decal) sequence.Join(DOScale(*decal, 1.0f, duration));
  if (cutFabric) sequence.Append(DOLocalMoveZ(*cutFabric, 0.0f, duration));
  else sequence.AppendInterval(duration);
  sequence.AppendCallback([self] {
    if (self) self->StopShakes();
  });
  if (cutFabric) sequence.Append(DOScale(*cutFabric, 0.0f, 0.35f).SetEase(Ease::InBack));
  else sequence.AppendInterval(0.35f);
  sequence.OnComplete([self] {
    if (!self) return;
    // Emptied before the output is spawned, so IsSewing is false by then and a run started from
    // that call keeps its own sequence.
    self->sequence_ = Sequence();
    // Back to the scale saved in Awake, ready to grow again in the next run.
    if (self->decal) self->decal->SetLocalScale(self->decalStartScale_);
    self->Animated_ProduceMachine::SpawnOutput();
  });
  // Dies with the machine: a destroyed machine sews nothing more.
  sequence.SetLink(*gameObject());
  sequence_ = sequence;
  sequence.Play();
}

void CF_Sewing_ProduceMachine::StopShakes() {
  if (shakeEffect) shakeEffect->Stop();
  if (cutFabricShakeEffect) cutFabricShakeEffect->Stop();
}

}  // namespace Core::Locations::CF_ClothingFactory
