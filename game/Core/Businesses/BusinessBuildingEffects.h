#pragma once
// The scale pulse a city building gives when its spend area is paid.
#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Core::Businesses {

class SpendArea;

class BusinessBuildingEffects : public Engine::Behaviour {
 public:
  Engine::Ptr<SpendArea> spendingArea;
  Engine::Ptr<Engine::Transform> targetToShake;
  Engine::Vector3 shakeScale{1.0f};
  float shakeTime = 0.0f;
  // Shapes the whole pulse, its return included.
  Engine::AnimationCurve shakeCurve;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void SpendingArea_OnComplete(SpendArea* area);

  Engine::Ptr<SpendArea> subscribedArea;
  Engine::Tweening::Tween shakeTween;
};

}  // namespace Core::Businesses
