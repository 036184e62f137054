#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Core::UI {

using namespace Engine::Tweening;

void ProgressBarCounter::Awake() {
  // The counter skips the plain bar's switch and saved percentage, but keeps its start scales:
  // left at nothing, a bounce's stop or a text pop-in would shrink the counter away.
  RecordStartScales();
  if (counterText) defaultCounterColor = counterText->color();
  if (checkMarkUnderlay) checkMarkUnderlay->SetAlpha(0.0f);
}

void ProgressBarCounter::OnDisable() {
  // Without finishing: the bar's own scale-out that follows the shrink never starts.
  hideSequence.Kill();
  shakeTextTween.Kill(true);
}

void ProgressBarCounter::BeginShow() {
  hideSequence.Kill();
  ResetProgress();
  ProgressBar::Show();
}

void ProgressBarCounter::Show(int value, int maxValue) {
  BeginShow();
  SetCounterText(value, maxValue, false);
}

void ProgressBarCounter::Show(const std::string& text) {
  BeginShow();
  SetCounterText(text, false);
}

void ProgressBarCounter::ResetProgress() {
  ChangeCounterColor(defaultCounterColor);
  HideCheckMark();
}

void ProgressBarCounter::SetCounterText(int value, int maxValue, bool withShake) {
  if (counterText) counterText->SetText(Engine::Format(counterTextFormat, value, maxValue));
  ApplyTextShake(withShake);
  // A count below the maximum keeps an earlier completion's look until the next Show.
  if (value != maxValue) return;
  ChangeCounterColor(counterCompleteColor);
  ShowCheckMark();
}

void ProgressBarCounter::SetCounterText(const std::string& text, bool withShake) {
  if (counterText) counterText->SetText(text);
  ApplyTextShake(withShake);
}

void ProgressBarCounter::ApplyTextShake(bool apply) {
  if (!apply || !counterText) return;
  shakeTextTween.Kill(true);
  const auto& p = shakeTextPreset;
  shakeTextTween = DOPunchScale(*counterText->transform(), p.strength, p.duration, p.vibrato, p.elasticity)
                       .SetEase(p.easing)
                       .SetLink(*gameObject());
}

void ProgressBarCounter::ChangeCounterColor(const Engine::Color& color) {
  if (isChangeCounterColor && counterText) counterText->SetColor(color);
}

void ProgressBarCounter::ShowCheckMark() {
  if (!isShowCheckmark) return;
  if (checkMarkUnderlay) {
    checkMarkUnderlay->gameObject()->SetActive(true);
    DOFade(*checkMarkUnderlay, 1.0f, 0.5f).SetLink(*gameObject());
  }
  if (checkMark) {
    checkMark->gameObject()->SetActive(true);
    auto* t = checkMark->transform();
    t->SetLocalScale(checkMarkScalePreset.scale);
    DOScale(*t, Engine::Vector3(1.0f), checkMarkScalePreset.duration)
        .SetEase(checkMarkScalePreset.easing)
        .SetLink(*gameObject());
  }
}

void ProgressBarCounter::HideCheckMark() {
  if (!isShowCheckmark) return;
  if (checkMark) checkMark->gameObject()->SetActive(false);
  if (checkMarkUnderlay) {
    checkMarkUnderlay->gameObject()->SetActive(false);
    checkMarkUnderlay->SetAlpha(0.0f);
  }
}

void ProgressBarCounter::Hide(bool withReset) {
  hideSequence.Kill();
  Engine::Ptr<ProgressBarCounter> self = this;
  hideSequence = DOTween::Sequence();
  for (const auto& part : counterAnimatedParts) {
    if (part) hideSequence.Join(DOScale(*part, hideAnimPreset.scale, hideAnimPreset.duration).SetEase(hideAnimPreset.easing));
  }
  hideSequence.SetLink(*gameObject())
      .OnComplete([self, withReset] {
        if (self) self->ProgressBar::Hide(withReset);
      })
      .Play();
}

}  // namespace Core::UI
