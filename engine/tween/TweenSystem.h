#pragma once
// Drives a world's tweens from its frame loop: normal tweens after the Update routines, late
// tweens after LateUpdate, physics-phase tweens at every fixed step. Tweens linked to an object die
// (without callbacks) when it is destroyed.
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweening {

class TweenSystem : public WorldSystem {
 public:
  TweenManager& manager() { return manager_; }

  void OnInput() override;
  void OnFixedStep(float fixedDeltaTime) override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnObjectDestroyed(Object& object) override;

 private:
  TweenManager manager_;
};

}  // namespace Engine::Tweening
