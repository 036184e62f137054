#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"

#include <algorithm>
#include <cctype>

#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using ::Infrastructure::GameStates::UIEventsProvider;

void CharacterSelectionUI::Awake() {
  subscription_ = UIEventsProvider::OnCharacterSelectionStart().Add(
      [this](std::function<void()> onComplete) { UIEventsProvider_OnCharacterSelectionStart(std::move(onComplete)); },
      this);
}

void CharacterSelectionUI::OnDestroy() {
  if (subscription_) UIEventsProvider::OnCharacterSelectionStart().Remove(subscription_);
  subscription_ = 0;
}

void CharacterSelectionUI::UIEventsProvider_OnCharacterSelectionStart(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  StartCoroutine(ShowAfterDelay());
}

Engine::Routine CharacterSelectionUI::ShowAfterDelay() {
  co_await Engine::WaitForSeconds{kShowDelay};
  if (content) content->SetActive(true);
}

void CharacterSelectionUI::Apply() {
  const std::string name = nameInput ? nameInput->text() : std::string();
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    if (warning) warning->SetActive(true);
    return;
  }
  auto* globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
  globalData->saveData->playerName.SetValue(name);
  globalData->saveData->selectedPerson.SetValue(selectedPerson);
  if (auto done = std::move(onComplete_)) done();
  onComplete_ = nullptr;
  Orvanta::SendEvent("Character selected", "");
  Orvanta::SendEvent("character_selected", "");
}

}  // namespace Core::UI
