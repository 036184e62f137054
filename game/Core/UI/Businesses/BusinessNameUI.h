#pragma once
// The window in which the player names a newly built business: a name field filled with a random
// name on opening, a button offering another random name (each name once per cycle) and an apply
// button that confirms the field's text.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {

class BusinessNameUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  static inline const char* const kRandomNameEvent = "Random business name";

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::InputField> inputField;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Ptr<Engine::UI::Button> randomButton;

  // The names not yet offered in this cycle, and those already offered.
  std::vector<std::string> currentRandomNames;
  std::vector<std::string> tempRandomNames;
  Foundation::UIConfig config;
  std::string currentBusinessID;
  // The field holds an offered random name the player has not edited.
  bool isRandomNameApplied = false;

  Engine::UI::RectTransform* RectTransform() const override;

  // Once, right after the window is made.
  void ManualAwake();
  void Init(const std::vector<std::string>& names, const std::string& businessID);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const;
  std::string Name() const { return inputField ? inputField->text() : std::string(); }

 protected:
  void OnDestroy() override;

 private:
  // Nothing is filled in when there are no names at all.
  void SetRandomName();
  std::optional<std::string> GetRandomName();
  void InputField_OnValueChanged(const std::string& text);
  void InputField_OnSelect(const std::string& text);
  void RandomButton_OnClick();
  void ApplyButton_OnClick();

  mutable Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
};

}  // namespace Core::UI
