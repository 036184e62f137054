/*
 * Keeps the text and the focus state of a one-line input. Typed characters and backspaces work on
 * decoded code points, and the result goes through Set, which applies the limit, updates the
 * labels and raises onValueChanged. Focus changes only in ActivateInputField and
 * DeactivateInputField, so pointer, selection and disable events share the same guards and a
 * repeated call raises nothing.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {

using Utf8::Decode;
using Utf8::Encode;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

void InputField::SetCharacterLimit(int n) {
  characterLimit_ = n < 0 ? 0 : n;
  if (characterLimit_ > 0) {
    auto cps = Decode(text_);
    if (static_cast<int>(cps.size()) > characterLimit_) {
      cps.resize(static_cast<size_t>(characterLimit_));
      Set(Encode(cps), true);
    }
  }
}

// Changes to text_ end here. An equal text returns early, so neither the labels nor onValueChanged
// see it; the comparison comes after the cut, so a text that differs only beyond the limit counts
// as equal.
void InputField::Set(std::string text, bool notify) {
  if (characterLimit_ > 0) {
    auto cps = Decode(text);
    if (static_cast<int>(cps.size()) > characterLimit_) {
      cps.resize(static_cast<size_t>(characterLimit_));
      text = Encode(cps);
    }
  }
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) label->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

bool InputField::Accepts(const std::string& text, int index, char32_t c) const {
  switch (contentType) {
    case ContentType::Standard:
      return c >= 0x20 || c == U'\t';
    case ContentType::IntegerNumber:
      return IsDigit(c) || (c == U'-' && index == 0 && text.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return true;
      if (c == U'-') return index == 0 && text.find('-') == std::string::npos;
      // One separator of either kind is allowed: after "1.5" both '.' and ',' are refused.
      if (c == U'.' || c == U',') return text.find('.') == std::string::npos && text.find(',') == std::string::npos;
      return false;
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsLatinLetter(c);
    case ContentType::Name:
      return c >= 0x20 && !IsDigit(c);
  }
  return true;
}

void InputField::ProcessText(const std::string& typed) {
  if (!focused_ || readOnly || !IsInteractable()) return;
  auto current = Decode(text_);
  for (char32_t c : Decode(typed)) {
    if (characterLimit_ > 0 && static_cast<int>(current.size()) >= characterLimit_) break;
    // Includes characters accepted earlier in this same call, so "1.2.3" typed into an empty
    // decimal field gives "1.23".
    std::string sofar = Encode(current);
    int index = static_cast<int>(current.size());
    if (!Accepts(sofar, index, c)) continue;
    if (onValidateInput) c = onValidateInput(sofar, index, c);
    if (c == 0) continue;
    current.push_back(c);
  }
  Set(Encode(current), true);
}

void InputField::ProcessBackspace() {
  if (!focused_ || readOnly || !IsInteractable()) return;
  auto current = Decode(text_);
  if (current.empty()) return;
  current.pop_back();
  Set(Encode(current), true);
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  onSelect.Invoke(text_);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the events, so a handler that calls back in here returns at once.
  focused_ = false;
  onEndEdit.Invoke(text_);
  onDeselect.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*e*/) { ActivateInputField(); }

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace Engine::UI
