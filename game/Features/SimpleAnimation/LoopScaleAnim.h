#pragma once
// A scale pulse that loops for as long as it plays; stopping it puts the scale back.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Effects/EffectBase.h"

namespace Features::SimpleAnimation {

class LoopScaleAnim : public ::Core::Effects::EffectBase {
 public:
  // The component's own object when unset.
  Engine::Ptr<Engine::Transform> target;
  Engine::Vector3 targetScale{1.1f};
  float duration = 0.5f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::InOutSine;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;

  void Play() override;
  // Completes and kills the loop, then resets the scale.
  void Stop() override;

 protected:
  void Awake() override;
  void OnDestroy() override { loopTween.Kill(false); }

 private:
  Engine::Tweening::Tween loopTween;
  Engine::Vector3 startScale{1.0f};
};

}  // namespace Features::SimpleAnimation
