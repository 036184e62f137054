#pragma once
// An endless pulse of an object's scale around the scale it has when played.
#include "engine/tween/Tween.h"
#include "game/Core/Effects/EffectBase.h"
#include "game/Core/Interactions/DoScalePreset.h"

namespace Core::Effects {

class LoopShakeEffect : public EffectBase {
 public:
  // The effect's own object when unset.
  Engine::Ptr<Engine::Transform> objectToShake;
  // Its scale is added to the current scale; its relative flag, loop count and loop type are not used.
  DoScalePreset<Engine::Tweening::Ease> shakeAnimPreset{Engine::Vector3(1.0f), false, 0.25f};
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;
  bool updateStartScale = true;

  Engine::Tweening::Tween shakeTween;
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
