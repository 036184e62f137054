#pragma once
// A sausage on the grill: while enabled it rolls now and then (a hop to its roll height with a
// turn, and a shake as it drops back); the grill puts it on with Enable and takes it off with Disable.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Other {

class GrilledSausage : public Engine::Behaviour {
 public:
  // Euler angles added per roll.
  Engine::Vector3 rollRotation{0.0f};
  Engine::Vector3 shakeScale{0.0f};
  float rollTime = 0.0f;
  // The world height of a roll.
  float rollHeight = 0.0f;
  float rollDelay = 0.0f;
  float shakeTime = 0.0f;
  Engine::AnimationCurve rollHeightCurve;
  Engine::AnimationCurve rollRotationCurve;
  Engine::Tweening::Ease shakeEase = Engine::Tweening::Ease::Unset;
  Engine::Ptr<Engine::ParticleSystem> dropVfx;
  Engine::RoutineHandle loopRollRoutine;
  // The pose when created, put back when the sausage is taken off.
  TransformPreset startTransformPreset;

  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool value) { isEnabled_ = value; }

  void Enable();
  void Disable();
  void StartGrillAnimation();
  void StopGrillAnimation();
  void Shake();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine LoopRoll();

  bool isEnabled_ = true;
};

}  // namespace Core::InteractableItems::Other
