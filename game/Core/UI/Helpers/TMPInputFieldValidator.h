#pragma once
// Keeps only the allowed characters of a text input field as the player types.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/InputField.h"

class TMPInputFieldValidator : public Engine::Behaviour {
 public:
  // The field on the same object when empty.
  Engine::Ptr<Engine::UI::InputField> inputField;
  // Latin letters, digits, space, ampersand and apostrophe.
  std::vector<char32_t> allowedChars = DefaultAllowedChars();

  static std::vector<char32_t> DefaultAllowedChars();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InputField_OnValueChanged(const std::string& value);
  Engine::SubscriptionId subscription_ = 0;
};
