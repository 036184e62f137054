#pragma once
// Repeated hits: a scale kick, a pause, again, for a number of loops or without end.
#include "engine/tween/Tween.h"
#include "game/Core/Effects/EffectBase.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Effects {

class HitsEffect : public EffectBase {
 public:
  Engine::Ptr<Engine::Transform> objectToHit;
  // Off: every stop restores the scale the object had when the effect was created.
  bool isUpdateStartScale = true;
  // Added to the current scale by each hit.
  Engine::Vector3 strength{0.1f};
  float duration = 0.2f;
  Features::SimpleAnimation::Helpers::ChangableCurve easing{Engine::Tweening::Ease::Linear};
  float startDelay = 0.0f;
  float interval = 0.5f;
  // -1: endless.
  int loopCount = -1;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;

  Engine::Tweening::Sequence shakeAnimation;
  Engine::Vector3 startScale{1.0f};

  bool IsPlaying() const { return isPlaying; }
  void Play() override;
  void Stop() override;

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }

 private:
  bool isPlaying = false;
};

}  // namespace Core::Effects
