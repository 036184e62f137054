/*
 * Shows and hides a message bubble by scaling its content up from zero and back down. Awake
 * records the authored scale as the size to grow to. Show and the animated Hide share one tween
 * and finish the running one before starting their own. The localized Show overloads set up the
 * text first and then use the same animation.
 */
#include "game/Core/UI/MessageBar/MessageBar.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

using namespace Engine::Tweening;

void MessageBar::Awake() {
  // This must be read before the first Show, which sets the scale to zero.
  if (content) startScale = content->transform()->localScale();
  // A development switch that keeps every world bubble out of sight.
  if (::Infrastructure::Services::GlobalData::hideAllProgressBarsEditor) gameObject()->SetActive(false);
}

// Completing, not just killing, matters for a hide that is cut short: its completion step still
// deactivates the content.
void MessageBar::OnDisable() { showTween.Complete(); }

void MessageBar::OnValidate() {
  if (!content) content = GetComponentInChildren<Engine::UI::CanvasGroup>(true);
  if (!messageText) messageText = GetComponentInChildren<Engine::UI::Text>(true);
}

void MessageBar::Show() {
  // This has to come before the activation below, because completing a running hide switches the
  // content off.
  showTween.Complete();
  if (!content) return;
  auto* body = content->transform();
  body->SetLocalScale(Engine::Vector3(0.0f));
  content->gameObject()->SetActive(true);
  showTween = DOScale(*body, startScale, showTime).SetEase(showCurve).SetLink(*gameObject());
}

void MessageBar::Show(Core::Localization::LocalizationTextSetter& textSetter) {
  Show(textSetter.GetText(GetFont(), GetTextMaterial()));
}

void MessageBar::Show(const Core::Localization::LocalizationSetData& data) {
  if (messageText) data.Setup(*messageText, "");
  Show();
}

void MessageBar::Hide() {
  showTween.Complete();
  if (!content) return;
  // The completion step holds the object through a checked pointer, since the content may be
  // destroyed while it shrinks.
  Engine::Ptr<Engine::GameObject> body(content->gameObject());
  showTween = DOScale(*body->transform(), Engine::Vector3(0.0f), hideTime)
                  .SetEase(hideCurve)
                  .SetLink(*gameObject())
                  .OnComplete([body] {
                    if (body) body->SetActive(false);
                  });
}

void MessageBar::HideImmediately() {
  // The scale is left as it is, because the next Show starts again from zero.
  if (content) content->gameObject()->SetActive(false);
}

void MessageBar::SetMessageText(const std::string& text) {
  if (messageText) messageText->SetText(text);
}

std::shared_ptr<const Engine::UI::FontAsset> MessageBar::GetFont() const {
  // Without a text component there is no font to hand to the text setter, so the result is null.
  return messageText ? messageText->font() : nullptr;
}

std::shared_ptr<Engine::Rendering::Material> MessageBar::GetTextMaterial() const {
  return messageText ? messageText->fontSharedMaterial() : nullptr;
}
