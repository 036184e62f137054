/*
 * Drives a bar's look with tweens: showing and hiding scale the content, Fill moves the bar, and
 * the bounce scales the whole object. The show, fill and bounce tweens are each held in a field,
 * so a new one can stop the one before it. Text pops in to the scale recorded in Awake. A bar that
 * saves its progress loads its percentage in Awake and stores it again after each step.
 */
#include "game/Core/UI/ProgressBar/ProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Core::UI {

using namespace Engine::Tweening;

void ProgressBar::RecordStartScales() {
  startScale = transform()->localScale();
  if (additionalText) _additionalTextStartScale = additionalText->transform()->localScale();
}

void ProgressBar::Awake() {
  // Must come before ShowPercent below: ShowText sets the text's scale to zero, and a scale
  // recorded after that would keep the text invisible.
  RecordStartScales();
  if (::Infrastructure::Services::GlobalData::hideAllProgressBarsEditor) gameObject()->SetActive(false);
  if (!saveProgress) return;
  // Loaded even for a bar the switch above hid: the saved value is the bar's state, not its look.
  _progressSaveData = ::Core::Infrastructure::Saves::SaveLoadSystem::Load<ProgressSaveData>(progressBarID);
  percentValue = _progressSaveData->progressValue;
  ShowPercent();
}

void ProgressBar::OnDisable() {
  // Finish what runs so a bar switched off mid-way wakes in its end state.
  showTween.Kill(true);
  fillingTween.Kill(true);
  bounceTween.Kill(true);
}

void ProgressBar::Show() {
  showTween.Kill();
  if (!content) return;
  auto* body = content->transform();
  // Shrunk before it is switched on, so the body never appears at full size for a moment.
  body->SetLocalScale(Engine::Vector3(0.0f));
  content->gameObject()->SetActive(true);
  showTween = DOScale(*body, Engine::Vector3(1.0f), showTime).SetEase(showCurve).SetLink(*gameObject());
}

void ProgressBar::Hide(bool withReset) {
  // Stopping the old tween also matters the other way round: a Show during a hide drops the hide's
  // completion, which would otherwise switch the body off again.
  showTween.Kill();
  if (!content) return;
  Engine::Ptr<ProgressBar> self = this;
  showTween = DOScale(*content->transform(), Engine::Vector3(0.0f), hideTime)
                   .SetEase(hideCurve)
                   .SetLink(*gameObject())
                   .OnComplete([self, withReset] {
                     // The callback runs hideTime seconds later, so the bar and its content are
                     // checked again.
                     if (!self) return;
                     if (self->content) self->content->gameObject()->SetActive(false);
                     // Emptied only once the body is gone, so the player does not see the fill
                     // drop.
                     if (withReset) self->ResetFill();
                   });
}

void ProgressBar::HideImmediately() {
  if (content) content->gameObject()->SetActive(false);
}

void ProgressBar::Fill(float time, float value) {
  fillingTween.Kill();
  if (!fillBar) return;
  fillingTween = DOFillAmount(*fillBar, value, time).SetEase(Ease::Linear).SetLink(*gameObject());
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

// Either overlay being on is enough, since a bar may have just one of them.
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
  // A missing font or material leaves the text's present one in place.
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
  // Stops a HideText still shrinking this text; its completion would switch the object off after
  // the new text has appeared.
  DOKill(*t);
  additionalText->gameObject()->SetActive(true);
  DOScale(*t, _additionalTextStartScale, textScaleDuration).SetEase(Ease::OutBack).SetLink(*additionalText->gameObject());
}

void ProgressBar::HideText() {
  if (!additionalText) return;
  auto* t = additionalText->transform();
  // Starts from the full recorded scale, so the shrink looks the same even if a pop-in had not
  // finished.
  t->SetLocalScale(_additionalTextStartScale);
  Engine::Ptr<Engine::UI::Text> text = additionalText;
  DOScale(*t, Engine::Vector3(0.0f), 0.3f).SetEase(Ease::InBack).SetLink(*text->gameObject()).OnComplete([text] {
    if (text) text->gameObject()->SetActive(false);
  });
}

void ProgressBar::ShowTextAndFill() {
  // With the default step of 5 and cap of 99, 10 becomes 15, while 95 becomes 99 rather than 100.
  percentValue = std::min(percentValue + stepPercentValue, maxPercentValue);
  ShowPercent();
  if (!saveProgress) return;
  // Nothing was loaded if saving was turned on after Awake, so the record is created here.
  if (!_progressSaveData) _progressSaveData.emplace();
  _progressSaveData->progressValue = percentValue;
  ::Core::Infrastructure::Saves::SaveLoadSystem::Save(progressBarID, *_progressSaveData);
}

void ProgressBar::ShowPercent() {
  ShowText(std::to_string(percentValue) + "%");
  // The percentage becomes a fraction for the fill: 15 shows "15%" and fills to 0.15.
  Fill(fillDuration, static_cast<float>(percentValue) / 100.0f);
}

void ProgressBar::StartBounce() {
  bounceTween.Kill(true);
  bounceTween = DOScale(*transform(), bounceScale, bounceTime)
                     .SetEase(bounceCurve)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetLink(*gameObject());
}

void ProgressBar::StopBounce() {
  bounceTween.Kill();
  // A killed tween leaves the scale wherever the swing had reached, so the recorded one is put
  // back.
  transform()->SetLocalScale(startScale);
}

std::shared_ptr<const Engine::UI::FontAsset> ProgressBar::GetTextFont() const {
  return additionalText ? additionalText->font() : nullptr;
}

// Prefers the material already on the text, then that of the font registered under tagToUse, and
// returns null when neither exists.
std::shared_ptr<Engine::UI::Material> ProgressBar::GetTextMaterial() const {
  if (additionalText && additionalText->fontSharedMaterial()) return additionalText->fontSharedMaterial();
  // A scene without the service (a tool scene, a test) has no tagged fonts to offer.
  if (!::Infrastructure::Services::Service::Has<::Core::Localization::LocalizationService>()) return nullptr;
  auto font = ::Core::Localization::Localization::Instance()->GetFont(tagToUse);
  return font ? font->GetMaterial() : nullptr;
}

}  // namespace Core::UI
