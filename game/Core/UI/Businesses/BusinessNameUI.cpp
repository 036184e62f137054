#include "game/Core/UI/Businesses/BusinessNameUI.h"

#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"

namespace Core::UI {

Engine::UI::RectTransform* BusinessNameUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessNameUI::ManualAwake() {
  if (applyButton) applyButton->onClick.AddListener([this] { Apply(); }, this);
  Hide();
}

void BusinessNameUI::Init(const std::vector<std::string>& names, const std::string& id) {
  randomNames = names;
  businessID = id;
  if (nameText) nameText->SetText(names.empty() ? std::string() : names.front());
}

void BusinessNameUI::Show() {
  if (content) content->SetActive(true);
}

void BusinessNameUI::Hide() {
  if (content) content->SetActive(false);
}

bool BusinessNameUI::IsShown() const { return content && content->activeSelf(); }

std::string BusinessNameUI::Name() const {
  if (nameText) return nameText->text();
  return randomNames.empty() ? std::string() : randomNames.front();
}

void BusinessNameUI::Apply() {
  if (!IsShown()) return;
  // Read before the hide destroys the window.
  const std::string name = Name();
  Providers::BusinessNameUIProvider::Hide();
  Providers::BusinessNameUIProvider::BusinessNameInput();
  Providers::BusinessNameUIProvider::BusinessNameHide(name);
}

}  // namespace Core::UI
