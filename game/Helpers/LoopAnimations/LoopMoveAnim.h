#pragma once
// Swings a target between its place and an offset from it, for as long as it is enabled.
#include "engine/tween/TweenCore.h"
#include "game/Helpers/LoopAnimations/MoveAnimBase.h"

class LoopMoveAnim : public MoveAnimBase {
 public:
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;

  void PlayAnimation();
  // Back at the start position at once.
  void StopAnimation();
  void Test();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
