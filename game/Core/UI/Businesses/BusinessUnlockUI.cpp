#include "game/Core/UI/Businesses/BusinessUnlockUI.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Businesses/BusinessUnlockUIProvider.h"

namespace Core::UI {

Engine::UI::RectTransform* BusinessUnlockUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessUnlockUI::Awake() {
  if (closeButton) closeButton->onClick.AddListener([] { Providers::BusinessUnlockUIProvider::Hide(); }, this);
  if (content) content->SetActive(false);
}

void BusinessUnlockUI::Init(::Core::Businesses::BusinessData* data) {
  business = Engine::Ptr<::Core::Businesses::BusinessData>(data);
  if (titleText) titleText->SetText(data ? data->businessTitle : std::string());
}

void BusinessUnlockUI::Show() {
  shownFor_ = 0.0f;
  if (content) content->SetActive(true);
}

void BusinessUnlockUI::Hide(const std::function<void()>& onEnd) {
  if (content) content->SetActive(false);
  if (onEnd) onEnd();
}

void BusinessUnlockUI::Interrupt() {
  if (content) content->SetActive(false);
}

bool BusinessUnlockUI::IsShown() const { return content && content->activeSelf(); }

void BusinessUnlockUI::Update() {
  if (!IsShown()) return;
  shownFor_ += Engine::Time::unscaledDeltaTime();
  if (shownFor_ >= displayTime) Providers::BusinessUnlockUIProvider::Hide();
}

}  // namespace Core::UI
