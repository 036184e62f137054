#include "game/Core/UI/Businesses/BusinessNameUI.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using ::Infrastructure::Services::AudioService;
using Providers::BusinessNameUIProvider;

Engine::UI::RectTransform* BusinessNameUI::RectTransform() const {
  if (!myRectTransform) myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return myRectTransform.get();
}

void BusinessNameUI::ManualAwake() {
  if (inputField) {
    inputField->onValueChanged.AddListener([this](const std::string& text) { InputField_OnValueChanged(text); }, this);
    inputField->onSelect.AddListener([this](const std::string& text) { InputField_OnSelect(text); }, this);
  }
  if (randomButton) randomButton->onClick.AddListener(this, &BusinessNameUI::RandomButton_OnClick);
  if (applyButton) applyButton->onClick.AddListener(this, &BusinessNameUI::ApplyButton_OnClick);
  Hide();
}

void BusinessNameUI::OnDestroy() {
  if (inputField) {
    inputField->onValueChanged.RemoveAll(this);
    inputField->onSelect.RemoveAll(this);
  }
  if (randomButton) randomButton->onClick.RemoveListener(this, &BusinessNameUI::RandomButton_OnClick);
  if (applyButton) applyButton->onClick.RemoveListener(this, &BusinessNameUI::ApplyButton_OnClick);
}

void BusinessNameUI::Init(const std::vector<std::string>& names, const std::string& businessID) {
  tempRandomNames.clear();
  currentRandomNames = names;
  currentBusinessID = businessID;
}

void BusinessNameUI::Show() {
  if (content) content->SetActive(true);
  if (inputField) inputField->SetText("");
  SetRandomName();
  // An empty field raises no change when cleared again: the button is set here as well.
  if (applyButton) applyButton->SetInteractable(!Name().empty());
  AudioService::PlaySound(::Audio::AudioKey::UI_Reveal_1);
}

void BusinessNameUI::Hide() {
  if (content) content->SetActive(false);
}

bool BusinessNameUI::IsShown() const { return content && content->activeSelf(); }

void BusinessNameUI::SetRandomName() {
  const auto name = GetRandomName();
  if (!name || !inputField) return;
  inputField->SetText(*name);
  // After the write: the change it raises clears the mark.
  isRandomNameApplied = true;
}

std::optional<std::string> BusinessNameUI::GetRandomName() {
  if (currentRandomNames.empty()) {
    currentRandomNames.insert(currentRandomNames.end(), tempRandomNames.begin(), tempRandomNames.end());
    tempRandomNames.clear();
  }
  if (currentRandomNames.empty()) return std::nullopt;
  const int count = static_cast<int>(currentRandomNames.size());
  // Drawn as the window shows, so from the presentation stream: opening it never shifts play.
  const int index = count < 2 ? 0 : Engine::Random::presentation().Range(0, count);
  std::string name = currentRandomNames[static_cast<size_t>(index)];
  tempRandomNames.push_back(name);
  currentRandomNames.erase(std::find(currentRandomNames.begin(), currentRandomNames.end(), name));
  return name;
}

void BusinessNameUI::InputField_OnValueChanged(const std::string& text) {
  isRandomNameApplied = false;
  if (applyButton) applyButton->SetInteractable(!text.empty());
}

void BusinessNameUI::InputField_OnSelect(const std::string&) {
  if (inputField) inputField->SetText("");
  BusinessNameUIProvider::BusinessNameInput();
}

void BusinessNameUI::RandomButton_OnClick() {
  SetRandomName();
  AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1);
  BusinessNameUIProvider::BusinessNameInput();
}

void BusinessNameUI::ApplyButton_OnClick() {
  if (!IsShown()) return;
  // Read before the hide destroys the window.
  const std::string name = Name();
  const bool random = isRandomNameApplied;
  const std::string businessID = currentBusinessID;
  BusinessNameUIProvider::Hide();
  BusinessNameUIProvider::BusinessNameInput();
  BusinessNameUIProvider::BusinessNameHide(name);
  AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1);
  if (random) ::Orvanta::SendEvent(kRandomNameEvent, businessID);
}

}  // namespace Core::UI
