#pragma once
// Moves a target in from an offset when it is enabled, or by the offset when a screen plays it by
// hand. A screen that drives it itself switches `IsWork` off and plays it with a callback.
#include <functional>

#include "game/Helpers/LoopAnimations/MoveAnimBase.h"

class OnEnableMoveAnim : public MoveAnimBase {
 public:
  // true: from start + offset back to the start; false: by `offset` from wherever the target is.
  bool isMoveToStart = true;
  bool manualInit = false;

  bool isInited = false;

  bool IsWork() const { return isWork_; }
  void SetIsWork(bool value) { isWork_ = value; }

  // Takes the target's present local position as its rest position.
  void Init();
  void ReinitStartPos();
  // Puts a resting target at its away position; one already away is left alone.
  void SetToStartPos();
  void PlayAnimation(std::function<void()> callback = nullptr);
  // Back at the rest position at once.
  void StopAnimation();
  void Test();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isWork_ = true;
};
