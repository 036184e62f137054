#pragma once
// A bar that tweens to a new share of its range, with a counter beside it. Values come as decimals
// so large 64-bit amounts keep their precision until the share is taken.
#include <string>

#include "engine/core/Component.h"
#include "engine/dotnet/Decimal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class AnimatedProgressBar : public Engine::Behaviour {
 public:
  float fillTime = 0.0f;
  Engine::Tweening::Ease fillCurve = Engine::Tweening::Ease::Linear;
  Engine::Ptr<Engine::UI::Text> counterText;
  // {0}: the current value, {1}: the maximum.
  std::string counterTextFormat = "{0}/{1}";
  Engine::Ptr<Engine::UI::Image> barFill;
  Engine::Tweening::Tween fillTween;

  ~AnimatedProgressBar() override;
  // The share is not clamped; an empty range fills to 0. With isCheckResetBar a lower share
  // empties the bar first so that it fills up again instead of draining.
  virtual void SetProgress(const Engine::Decimal& currentValue, const Engine::Decimal& minValue,
                           const Engine::Decimal& maxValue, bool isCheckResetBar);
};
