#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

#include "engine/dotnet/Format.h"
#include "engine/tween/TransformTweens.h"

namespace Core::UI {

void ProgressBarCounter::Awake() {
  ProgressBar::Awake();
  if (counterText) {
    textColor_ = counterText->color();
    textScale_ = counterText->transform()->localScale();
  }
  if (checkMark) checkMarkScale_ = checkMark->transform()->localScale();
}

void ProgressBarCounter::Show(int value, int maxValue) {
  // A hide still running must not shrink or switch off the counter shown now.
  KillHide();
  if (counterText) counterText->transform()->SetLocalScale(textScale_);
  if (checkMark) checkMark->transform()->SetLocalScale(checkMarkScale_);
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

void ProgressBarCounter::Hide(bool withReset) {
  KillHide();
  Engine::Ptr<ProgressBarCounter> self = this;
  auto hideBar = [self, withReset] {
    if (self) self->ProgressBar::Hide(withReset);
  };
  if (checkMark) partsHide_[1] = Engine::Tweening::DOScale(*checkMark->transform(), Engine::Vector3(0.0f), partsHideTime).SetLink(*gameObject());
  if (!counterText) {
    hideBar();
    return;
  }
  partsHide_[0] = Engine::Tweening::DOScale(*counterText->transform(), Engine::Vector3(0.0f), partsHideTime)
                      .OnComplete(hideBar)
                      .SetLink(*gameObject());
}

void ProgressBarCounter::KillHide() {
  for (auto& tween : partsHide_) tween.Kill();
}

}  // namespace Core::UI
