#include "game/Core/UI/ProgressBar/AnimatedProgressBar.h"

#include "engine/dotnet/Format.h"
#include "engine/ui/UITweens.h"

AnimatedProgressBar::~AnimatedProgressBar() { fillTween.Kill(); }

void AnimatedProgressBar::SetProgress(const Engine::Decimal& currentValue, const Engine::Decimal& minValue,
                                      const Engine::Decimal& maxValue, bool isCheckResetBar) {
  if (counterText) counterText->SetText(Engine::Format(counterTextFormat, currentValue, maxValue));
  Engine::Decimal share;
  const float target = Engine::Decimal::TryDivide(currentValue - minValue, maxValue - minValue, share) ? share.ToFloat() : 0.0f;
  if (!barFill) return;
  if (target < barFill->fillAmount() && isCheckResetBar) barFill->SetFillAmount(0.0f);
  fillTween.Kill(false);
  fillTween = Engine::UI::DOFillAmount(*barFill, target, fillTime).SetEase(fillCurve);
}
