#include "game/Core/UI/ProgressBar/StarsProgressBar.h"

#include <algorithm>

#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

using namespace Engine::Tweening;

StarsProgressBar::~StarsProgressBar() {
  fillTween.Kill();
  fillTween2.Kill();
}

float StarsProgressBar::Ratio(int currentValue, int minValue, int maxValue) {
  if (minValue == maxValue) return 0.0f;
  const float ratio = static_cast<float>(currentValue - minValue) / static_cast<float>(maxValue - minValue);
  return std::clamp(ratio, 0.0f, 1.0f);
}

void StarsProgressBar::SetCounter(int currentValue, int maxValue) {
  if (starsCounterText) starsCounterText->SetText(Engine::Format(starsTextFormat, currentValue, maxValue));
}

void StarsProgressBar::SetProgress(int currentValue, int minValue, int maxValue) {
  SetCounter(currentValue, maxValue);
  const float ratio = Ratio(currentValue, minValue, maxValue);
  // A new level refills from empty instead of draining.
  if (barFill && ratio < barFill->fillAmount()) barFill->SetFillAmount(0.0f);
  fillTween.Kill();
  fillTween2.Kill();
  if (barFill) fillTween = Engine::UI::DOFillAmount(*barFill, ratio, fillTime).SetEase(fillCurve);
  if (barFill2) fillTween2 = Engine::UI::DOFillAmount(*barFill2, ratio, fillTime2).SetEase(fillCurve2);
}

void StarsCustomSliderProgressBar::SetProgress(int currentValue, int minValue, int maxValue) {
  SetCounter(currentValue, maxValue);
  const float ratio = Ratio(currentValue, minValue, maxValue);
  if (progressFillSlider && ratio < progressFillSlider->Value()) progressFillSlider->SetValue(0.0f);
  fillTween.Kill();
  fillTween2.Kill();
  auto tweenTo = [](Engine::Ptr<::Core::UI::CustomSlider> slider, float to, float time, Ease ease) {
    return DOTween::To([slider] { return slider ? slider->Value() : 0.0f; },
                       [slider](float v) {
                         if (slider) slider->SetValue(v);
                       },
                       to, time)
        .SetEase(ease);
  };
  if (progressFillSlider) fillTween = tweenTo(progressFillSlider, ratio, fillTime, fillCurve);
  if (progressPrefilSlider) fillTween2 = tweenTo(progressPrefilSlider, ratio, fillTime2, fillCurve2);
}
