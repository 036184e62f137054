#pragma once
// A bar that tweens its fill to current / (maximum - minimum) with a counter beside it. Values come
// as decimals so that large whole amounts keep their precision until the fraction is taken.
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
  Engine::Tweening::Ease fillCurve = Engine::Tweening::Ease::Unset;
  Engine::Ptr<Engine::UI::Text> counterText;
  // {0}: the current value, {1}: the maximum.
  std::string counterTextFormat = "{0}/{1}";
  Engine::Ptr<Engine::UI::Image> barFill;
  Engine::Tweening::Tween fillTween;

  // The fraction is not clamped. With `isCheckResetBar` a lower fraction empties the bar first so
  // that it fills up from 0. An empty range (maximum equal to minimum) fills to 0.
  virtual void SetProgress(const Engine::Decimal& currentValue, const Engine::Decimal& minValue,
                           const Engine::Decimal& maxValue, bool isCheckResetBar);
};
