#include "game/Core/Interactable/BlenderMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

void BlenderMachine::Awake() {
  if (blenderTop) {
    // The open pose is kept beside the lid so both poses share one space.
    if (blenderTopOpenTarget) blenderTopOpenTarget->SetParent(blenderTop->parent(), true);
    closedLocalPosition_ = blenderTop->localPosition();
    closedLocalRotation_ = blenderTop->localRotation();
    openLocalPosition_ = blenderTopOpenTarget ? blenderTopOpenTarget->localPosition() : closedLocalPosition_;
    openLocalRotation_ = blenderTopOpenTarget ? blenderTopOpenTarget->localRotation() : closedLocalRotation_;
    blenderTop->SetLocalPositionAndRotation(closedLocalPosition_, closedLocalRotation_);
  }
  if (scrabLiquidBlendshape) scrabLiquidBlendshape->SetBlendShapeWeight(0, kFullLiquid);
  Recept_ProduceMachine::Awake();
}

void BlenderMachine::OnEnable() {
  Recept_ProduceMachine::OnEnable();
  if (batchInShow_ && !animation_.IsRunning()) SpawnOutput();
}

void BlenderMachine::SpawnOutput() {
  StopCoroutine(animation_);
  KillAnimationTweens();
  batchInShow_ = true;
  Engine::Ptr<BlenderMachine> self = this;
  animation_ = StartCoroutine(ProduceAnimation([self] {
    if (!self) return;
    self->batchInShow_ = false;
    self->Recept_ProduceMachine::SpawnOutput();
  }));
  if (!machineSounds.empty()) {
    ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(machineSounds).get(), transform());
  }
}

void BlenderMachine::KillAnimationTweens() {
  if (blenderTop) DOKill(*blenderTop);
  shakeTween_.Kill();
  liquidTween_.Kill();
}

Tween BlenderMachine::MoveLid(const Engine::Vector3& position, const Engine::Quaternion& rotation, Ease moveEase) {
  if (!blenderTop) return {};
  DOLocalMove(*blenderTop, position, kLidTime).SetEase(moveEase).SetLink(*gameObject());
  return DOLocalRotateQuaternion(*blenderTop, rotation, kLidTime).SetEase(Ease::InBack).SetLink(*gameObject());
}

Tween BlenderMachine::BlendLiquid(float weight, float duration) {
  if (!scrabLiquidBlendshape) return {};
  Engine::Ptr<Engine::SkinnedMeshRenderer> mesh = scrabLiquidBlendshape;
  liquidTween_ = DOTween::To([mesh] { return mesh ? mesh->GetBlendShapeWeight(0) : 0.0f; },
                             [mesh](float w) {
                               if (mesh) mesh->SetBlendShapeWeight(0, w);
                             },
                             weight, duration)
                     .SetLink(*gameObject());
  return liquidTween_;
}

Engine::Routine BlenderMachine::ProduceAnimation(std::function<void()> callback) {
  // Tweens are named before they are awaited: a temporary inside co_await is not safe on every compiler.
  Tween closing = MoveLid(closedLocalPosition_, closedLocalRotation_, Ease::OutBounce);
  co_await closing;

  if (workVFX) workVFX->Play();
  BlendLiquid(0.0f, kDrainTime);
  for (int i = 0; i < kShakeCount; ++i) {
    shakeTween_.Complete();
    if (blender) {
      const float x = Engine::Random::Range(-1.0f, 1.0f);
      const float z = Engine::Random::Range(-1.0f, 1.0f);
      const Engine::Vector3 punch = Engine::Normalized(Engine::Vector3(x, 1.0f, z)) * kShakeStrength;
      shakeTween_ = DOPunchScale(*blender, punch, kShakeInterval, 1, 1.0f).SetLink(*gameObject());
    }
    co_await Engine::WaitForSeconds{kShakeInterval};
  }
  // The last shake ends where the final punch begins, so the jug's rest scale stays put.
  shakeTween_.Complete();

  if (workVFX) workVFX->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  Tween punch;
  if (blender) punch = DOPunchScale(*blender, Engine::Vector3(0.0f, 1.0f / 3.0f, 0.0f), kFinalPunchTime, 1, 1.0f).SetLink(*gameObject());
  co_await punch;

  Tween opening = MoveLid(openLocalPosition_, openLocalRotation_, Ease::OutBack);
  co_await opening;
  Tween refill = BlendLiquid(kFullLiquid, kRefillTime);
  co_await refill;
  Tween closingAgain = MoveLid(closedLocalPosition_, closedLocalRotation_, Ease::OutBounce);
  co_await closingAgain;

  // The batch's products may start the next batch, and with it a new show.
  animation_ = Engine::RoutineHandle();
  if (callback) callback();
}

}  // namespace Core::Interactable
