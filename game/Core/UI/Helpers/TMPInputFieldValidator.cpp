/*
 * Listens to the input field from Awake to OnDestroy and, on each change, writes back only the
 * characters found in the allowed list.
 */
#include "game/Core/UI/Helpers/TMPInputFieldValidator.h"

#include "engine/core/GameObject.h"
#include <algorithm>
#include <string_view>

#include "engine/ui/Utf8.h"

std::vector<char32_t> TMPInputFieldValidator::DefaultAllowedChars() {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 &'";
  // The list is plain ASCII, so each byte widens to exactly one code point.
  return std::vector<char32_t>(kAllowed.begin(), kAllowed.end());
}

void TMPInputFieldValidator::Awake() {
  if (!inputField) inputField = GetComponent<Engine::UI::InputField>();
  if (inputField)
    subscription_ = inputField->onValueChanged.AddListener([this](const std::string& value) { InputField_OnValueChanged(value); }, this);
}

void TMPInputFieldValidator::OnDestroy() {
  if (inputField) inputField->onValueChanged.RemoveListener(subscription_);
  subscription_ = 0;
}

void TMPInputFieldValidator::InputField_OnValueChanged(const std::string& value) {
  std::u32string kept;
  // Decoding first compares whole code points, so a multi-byte letter is dropped entirely and
  // never cut into stray bytes. Order is kept: "a#b" becomes "ab".
  for (char32_t c : Engine::UI::Utf8::Decode(value))
    if (std::find(allowedChars.begin(), allowedChars.end(), c) != allowedChars.end()) kept.push_back(c);
  // The cleaned text raises the event once more, and passes unchanged.
  inputField->SetText(Engine::UI::Utf8::Encode(kept));
}
