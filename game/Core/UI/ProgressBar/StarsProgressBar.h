#pragma once
// The player level's star bar: a "{0}/{1}" counter and two fills that move to the level's share of
// its stars, the first refilling from empty when a new level starts, the second sliding.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Core::UI {
class CustomSlider;
}

class StarsProgressBar : public Engine::Behaviour {
 public:
  using Ease = Engine::Tweening::Ease;

  float fillTime = 0.5f;
  Ease fillCurve = Ease::OutQuad;
  float fillTime2 = 0.8f;
  Ease fillCurve2 = Ease::OutQuad;
  Engine::Ptr<Engine::UI::Text> starsCounterText;
  std::string starsTextFormat = "{0}/{1}";
  Engine::Ptr<Engine::UI::Image> barFill;
  Engine::Ptr<Engine::UI::Image> barFill2;
  Engine::Tweening::Tween fillTween;
  Engine::Tweening::Tween fillTween2;

  ~StarsProgressBar() override;
  virtual void SetProgress(int currentValue, int minValue, int maxValue);

  // The share of the level reached: 0 for an empty range, else clamped to 0..1.
  static float Ratio(int currentValue, int minValue, int maxValue);

 protected:
  void SetCounter(int currentValue, int maxValue);
};

// The same bar over two custom sliders instead of two images.
class StarsCustomSliderProgressBar : public StarsProgressBar {
 public:
  Engine::Ptr<::Core::UI::CustomSlider> progressFillSlider;
  Engine::Ptr<::Core::UI::CustomSlider> progressPrefilSlider;

  void SetProgress(int currentValue, int minValue, int maxValue) override;
};
