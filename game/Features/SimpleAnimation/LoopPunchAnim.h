#pragma once
// A scale punch repeated for as long as the object is enabled.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/DoScalePunchPreset.h"

namespace Features::SimpleAnimation {

class LoopPunchAnim : public Engine::Behaviour {
 public:
  // The component's own object when unset.
  Engine::Ptr<Engine::Transform> target;
  DoScalePunchPreset<Engine::Tweening::Ease> preset{Engine::Vector3(0.1f), 0.5f, 5, 1.0f};
  float interval = 0.5f;

  bool IsPlaying() const { return loop_.IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Tweening::Sequence loop_;
  Engine::Vector3 startScale_{1.0f};
};

}  // namespace Features::SimpleAnimation
