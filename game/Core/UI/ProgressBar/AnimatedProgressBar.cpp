/*
 * Turns a value and its range into a fill fraction, tweens the bar to it and writes the counter.
 */
#include "game/Core/UI/ProgressBar/AnimatedProgressBar.h"

#include "engine/dotnet/Format.h"
#include "engine/ui/UITweens.h"

void AnimatedProgressBar::SetProgress(const Engine::Decimal& currentValue, const Engine::Decimal& minValue,
                                      const Engine::Decimal& maxValue, bool isCheckResetBar) {
  if (counterText) counterText->SetText(Engine::Format(counterTextFormat, currentValue, maxValue));
  // The minimum is subtracted on both sides: 30 in a range of 20 to 40 gives 10 / 20, a fill of
  // 0.5.
  const Engine::Decimal range = maxValue - minValue;
  // No range to divide by: the bar shows empty rather than failing.
  const float target = range.IsZero() ? 0.0f : ((currentValue - minValue) / range).ToFloat();
  if (!barFill) return;
  if (target < barFill->fillAmount() && isCheckResetBar) barFill->SetFillAmount(0.0f);
  // Killed without completing, so the new tween starts from the fill's present position.
  fillTween.Kill(false);
  fillTween = Engine::UI::DOFillAmount(*barFill, target, fillTime).SetEase(fillCurve);
}
