#pragma once
// A scale pulse that runs along a list of objects, one after another, as one looping sequence.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoScalePreset.h"

class LoopScaleChainAnim : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> targetTransforms;
  // The scale is absolute here (isRelativeValue is not read); the ease shapes the whole sequence.
  DoScalePreset<Engine::Tweening::Ease> scalePreset;

  Engine::Tweening::Sequence sequence;
  Engine::Tweening::Tween delayedTween;
  std::vector<Engine::Vector3> startScales;
  bool isStartScaleSaved = false;

  void PlayAnimation();
  void Test();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
