#pragma once
// A punch of an object's scale, on game time.
#include "engine/tween/Tween.h"
#include "game/Core/Effects/EffectBase.h"
#include "game/Core/Interactions/DoShakePreset.h"

namespace Core::Effects {

class ShakeEffect : public EffectBase {
 public:
  // The effect's own object when unset.
  Engine::Ptr<Engine::Transform> objectToShake;
  Core::Interactions::DoShakePreset shakePreset;

  Engine::Tweening::Tween shakeTween;
  Engine::Vector3 startScale{1.0f};

  // A punch already running goes on; the new one starts from the scale of this moment.
  void Play() override;
  // Ends the latest punch and puts back the scale remembered by the latest Play.
  void Stop() override;

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }
};

}  // namespace Core::Effects
