#include "game/Core/UI/ProgressBar/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Core::UI {

using namespace Engine::Tweening;

void ProgressBar::Awake() {
  startScale_ = transform()->localScale();
  if (additionalText) additionalTextStartScale_ = additionalText->transform()->localScale();
}

void ProgressBar::Show() {
  showTween_.Kill();
  if (!content) return;
  auto* body = content->transform();
  body->SetLocalScale(Engine::Vector3(0.0f));
  content->gameObject()->SetActive(true);
  showTween_ = DOScale(*body, Engine::Vector3(1.0f), showTime).SetEase(showCurve).SetLink(*gameObject());
}

void ProgressBar::Hide(bool withReset) {
  showTween_.Kill();
  if (!content) return;
  Engine::Ptr<ProgressBar> self = this;
  showTween_ = DOScale(*content->transform(), Engine::Vector3(0.0f), hideTime)
                   .SetEase(hideCurve)
                   .SetLink(*gameObject())
                   .OnComplete([self, withReset] {
                     if (!self) return;
                     if (self->content) self->content->gameObject()->SetActive(false);
                     if (withReset) self->ResetFill();
                   });
}

void ProgressBar::HideImmediately() {
  if (content) content->gameObject()->SetActive(false);
}

void ProgressBar::Fill(float time, float value) {
  fillingTween_.Kill();
  if (!fillBar) return;
  fillingTween_ = DOFillAmount(*fillBar, value, time).SetEase(Ease::Linear).SetLink(*gameObject());
}

void ProgressBar::ResetFill() {
  if (fillBar) fillBar->SetFillAmount(0.0f);
}

void ProgressBar::SetIcon(std::shared_ptr<const Sprite> sprite) {
  if (disableIconChange || !icon) return;
  icon->SetSprite(std::move(sprite));
}

void ProgressBar::ChangeToRedBar(bool apply) {
  if (redLine) redLine->gameObject()->SetActive(apply);
  if (redBar) redBar->gameObject()->SetActive(apply);
}

bool ProgressBar::IsRed() const {
  return (redLine && redLine->gameObject()->activeSelf()) || (redBar && redBar->gameObject()->activeSelf());
}

void ProgressBar::ShowText(const std::string& text) {
  if (!additionalText) return;
  additionalText->transform()->SetLocalScale(Engine::Vector3(0.0f));
  additionalText->SetText(text);
  PopInText();
}

void ProgressBar::ShowText(const Core::Localization::LocalizationSetData& setData) {
  if (!additionalText) return;
  additionalText->transform()->SetLocalScale(Engine::Vector3(0.0f));
  if (setData.FontData) {
    const auto& font = setData.FontData->GetFont();
    const auto& material = setData.FontData->GetMaterial();
    if (font && font != additionalText->font()) additionalText->SetFont(font);
    if (material && material != additionalText->fontSharedMaterial()) additionalText->SetFontSharedMaterial(material);
  }
  additionalText->SetText(setData.Text);
  PopInText();
}

void ProgressBar::PopInText() {
  auto* t = additionalText->transform();
  DOKill(*t);
  additionalText->gameObject()->SetActive(true);
  DOScale(*t, additionalTextStartScale_, textScaleDuration).SetEase(Ease::OutBack).SetLink(*additionalText->gameObject());
}

void ProgressBar::HideText() {
  if (!additionalText) return;
  auto* t = additionalText->transform();
  // A pop-in still running would fight the shrink.
  DOKill(*t);
  t->SetLocalScale(additionalTextStartScale_);
  Engine::Ptr<Engine::UI::Text> text = additionalText;
  DOScale(*t, Engine::Vector3(0.0f), 0.3f).SetEase(Ease::InBack).SetLink(*text->gameObject()).OnComplete([text] {
    if (text) text->gameObject()->SetActive(false);
  });
}

void ProgressBar::StartBounce() {
  bounceTween_.Complete();
  bounceTween_.Kill();
  bounceTween_ = DOScale(*transform(), bounceScale, bounceTime)
                     .SetEase(bounceCurve)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetLink(*gameObject());
}

void ProgressBar::StopBounce() {
  bounceTween_.Kill();
  transform()->SetLocalScale(startScale_);
}

std::shared_ptr<const Engine::UI::FontAsset> ProgressBar::GetTextFont() const {
  return additionalText ? additionalText->font() : nullptr;
}

std::shared_ptr<Engine::UI::Material> ProgressBar::GetTextMaterial() const {
  // Without a material of its own the text would take the font of `tagToUse` from the
  // localization service, which is not part of this build yet.
  return additionalText ? additionalText->fontSharedMaterial() : nullptr;
}

}  // namespace Core::UI
