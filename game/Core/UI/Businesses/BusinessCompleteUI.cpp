#include "game/Core/UI/Businesses/BusinessCompleteUI.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"

namespace Core::UI {

Engine::UI::RectTransform* BusinessCompleteUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessCompleteUI::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] {
    if (IsShown()) Providers::BusinessCompleteUIProvider::Hide();
  }, this);
  if (content) content->SetActive(false);
}

void BusinessCompleteUI::Init(const ::Core::Businesses::CompletedBusinessData& completed) {
  data = completed;
  if (titleText) titleText->SetText(data.completedBusiness ? data.completedBusiness->businessTitle : std::string());
  if (unlockedText) {
    std::string names;
    for (const auto& business : data.unlockedBusinesses) {
      if (!business) continue;
      if (!names.empty()) names += ", ";
      names += business->businessTitle;
    }
    unlockedText->SetText(names);
  }
  if (rewardsText) rewardsText->SetText(std::to_string(data.consumableItems.size()));
}

void BusinessCompleteUI::Show() {
  if (content) content->SetActive(true);
}

void BusinessCompleteUI::Hide(const std::function<void()>& onEnd) {
  if (content) content->SetActive(false);
  if (onEnd) onEnd();
}

void BusinessCompleteUI::Interrupted() {
  if (content) content->SetActive(false);
}

bool BusinessCompleteUI::IsShown() const { return content && content->activeSelf(); }

}  // namespace Core::UI
