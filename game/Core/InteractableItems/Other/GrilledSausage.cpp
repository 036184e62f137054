/*
 * Rolls a sausage in a loop that lives as long as the object is active, and handles its arrival
 * and removal. The loop runs on a shared runner, not on this object, so OnDisable has to stop it
 * by its handle. Enable and Disable work through SetActive, which triggers those callbacks;
 * isEnabled_ is only recorded here and does not steer the loop.
 */
#include "game/Core/InteractableItems/Other/GrilledSausage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::InteractableItems::Other {

using Core::Infrastructure::CoroutineRunner;
namespace Tw = Engine::Tweening;

void GrilledSausage::Awake() { startTransformPreset = TransformPreset::Record(transform()); }

void GrilledSausage::OnEnable() { StartGrillAnimation(); }

void GrilledSausage::OnDisable() {
  StopGrillAnimation();
  Tw::DOKill(*transform(), false);
}

void GrilledSausage::StartGrillAnimation() {
  // One loop at a time: a second start would leave the first rolling on the shared host.
  StopGrillAnimation();
  loopRollRoutine = CoroutineRunner::StartRoutine(LoopRoll());
}

void GrilledSausage::StopGrillAnimation() {
  CoroutineRunner::StopRoutine(loopRollRoutine);
  loopRollRoutine = {};
}

Engine::Routine GrilledSausage::LoopRoll() {
  while (true) {
    // The loop waits for the delay alone, not for the tweens: with a delay of 3 and a rollTime of
    // 0.5, the sausage rests about 2.5 seconds between rolls.
    co_await Engine::WaitForSeconds{rollDelay};
    Engine::Transform& t = *transform();
    Engine::Vector3 position = t.position();
    Engine::Ptr<GrilledSausage> self(this);
    // The tween's target is the top of the hop, so coming down again depends on rollHeightCurve
    // returning to 0.
    auto hop = Tw::DOMove(t, Engine::Vector3(position.x, rollHeight, position.z), rollTime).OnComplete([self] {
      if (self) self->Shake();
    });
    if (rollHeightCurve.length() > 0) hop.SetEase(rollHeightCurve);
    auto turn = Tw::DOLocalRotate(t, t.eulerAngles() + rollRotation, rollTime);
    if (rollRotationCurve.length() > 0) turn.SetEase(rollRotationCurve);
  }
}

void GrilledSausage::Shake() {
  auto shake = Tw::DOShakeScale(*transform(), shakeTime, shakeScale, 10, 90.0f, true);
  if (shakeEase != Tw::Ease::Unset) shake.SetEase(shakeEase);
  if (dropVfx) dropVfx->Play();
}

void GrilledSausage::Enable() {
  isEnabled_ = true;
  gameObject()->SetActive(true);
  Engine::Transform& t = *transform();
  // Starts at zero size and at roll height, so that it grows while it drops into place.
  t.SetLocalScale(Engine::Vector3(0.0f));
  Engine::Vector3 position = t.position();
  t.SetPosition(Engine::Vector3(position.x, rollHeight, position.z));
  Tw::DOLocalMove(t, startTransformPreset.position, rollTime);
  Engine::Ptr<GrilledSausage> self(this);
  Tw::DOScale(t, startTransformPreset.scale, rollTime).OnComplete([self] {
    if (self) self->Shake();
  });
}

void GrilledSausage::Disable() {
  StopGrillAnimation();
  isEnabled_ = false;
  // Deactivating an active sausage kills its tweens through OnDisable, so none of them can
  // overwrite the pose restored next.
  gameObject()->SetActive(false);
  startTransformPreset.Use();
}

}  // namespace Core::InteractableItems::Other
