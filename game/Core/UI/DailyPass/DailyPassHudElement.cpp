#include "game/Core/UI/DailyPass/DailyPassHudElement.h"

#include "engine/core/GameObject.h"

namespace Core::UI::DailyPass {

::Core::UI::OnScreenUIPart* DailyPassHudElement::OnScreenUIPart() const {
  if (!onScreenUIPart) onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  return onScreenUIPart.get();
}

void DailyPassHudElement::Show() {
  if (!content || content->gameObject()->activeSelf()) return;
  if (auto* part = OnScreenUIPart()) part->Show(kShowTime);
  content->gameObject()->SetActive(true);
}

void DailyPassHudElement::Hide() {
  if (!content || !content->gameObject()->activeSelf()) return;
  if (auto* part = OnScreenUIPart()) part->Hide(kHideTime);
  content->gameObject()->SetActive(false);
}

}  // namespace Core::UI::DailyPass
