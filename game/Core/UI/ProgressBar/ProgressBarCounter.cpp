#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

#include "engine/dotnet/Format.h"
#include "engine/tween/TransformTweens.h"

namespace Core::UI {

void ProgressBarCounter::Awake() {
  ProgressBar::Awake();
  if (counterText) textColor_ = counterText->color();
}

void ProgressBarCounter::Show(int value, int maxValue) {
  ResetFill();
  if (counterText) counterText->SetColor(textColor_);
  if (checkMark) checkMark->SetActive(false);
  Show();
  SetCounterText(value, maxValue, false);
}

void ProgressBarCounter::SetCounterText(int value, int maxValue, bool withShake) {
  if (!counterText) return;
  counterText->SetText(Engine::Format(counterFormat, value, maxValue));
  if (withShake) {
    Engine::Tweening::DOKill(*counterText->transform(), true);
    Engine::Tweening::DOPunchScale(*counterText->transform(), shakePunch, shakeDuration);
  }
  if (value != maxValue) return;
  if (useCompleteColor) counterText->SetColor(completeColor);
  if (useCheckMark && checkMark) checkMark->SetActive(true);
}

}  // namespace Core::UI
