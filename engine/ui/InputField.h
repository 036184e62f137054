#pragma once
// A one-line text input. It takes the focus when pressed (or by ActivateInputField) and loses it
// when something else is pressed (or by DeactivateInputField). While focused, typed text arrives
// through ProcessText / ProcessBackspace (the headless keyboard); each character passes the
// content type's rule, then the validation hook, then the character limit.
#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Name = 4 };

  UIEvent<const std::string&> onValueChanged;
  // Raised when editing ends (the focus is lost) with the final text.
  UIEvent<const std::string&> onEndEdit;
  UIEvent<const std::string&> onSelect;
  UIEvent<const std::string&> onDeselect;
  // Decides each typed character: (text so far, insertion index in code points, character) ->
  // the character to insert, or 0 to refuse it.
  std::function<char32_t(const std::string& text, int index, char32_t character)> onValidateInput;

  // The label showing the text and the one shown while it is empty.
  Ptr<Text> textComponent;
  Ptr<Graphic> placeholder;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  // 0 means no limit (code points).
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Typing while focused; ignored otherwise.
  void ProcessText(const std::string& typed);
  void ProcessBackspace();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  bool Accepts(const std::string& text, int index, char32_t c) const;
  void UpdateLabel();
  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace Engine::UI
