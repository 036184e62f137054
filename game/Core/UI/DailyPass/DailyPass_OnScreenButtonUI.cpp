#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

void DailyPass_OnScreenButtonUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  dailyPassController = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>();
  myRectTransform = ::Extensions::GetRectTransform(this);
  if (openUIButton) openUIButton->onClick.AddListener(this, &DailyPass_OnScreenButtonUI::OnButtonClick);
  if (content) content->gameObject()->SetActive(false);
}

void DailyPass_OnScreenButtonUI::OnDestroy() {
  if (openUIButton) openUIButton->onClick.RemoveListener(this, &DailyPass_OnScreenButtonUI::OnButtonClick);
}

// Levels are shown counted from 1.
void DailyPass_OnScreenButtonUI::UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue) {
  const float fill = std::clamp(ProgressFill(collectedValue, targetValue), 0.0f, 1.0f);
  if (fillBG) fillBG->SetFillAmount(fill);
  if (arrow) {
    const Engine::Vector3 angles = arrow->localEulerAngles();
    const float z = arrowMinMaxRotateValue.x + fill * (arrowMinMaxRotateValue.y - arrowMinMaxRotateValue.x);
    arrow->SetLocalEulerAngles({angles.x, angles.y, z});
  }
  if (currentLevelText) currentLevelText->SetText(std::to_string(levelIndex + 1));
}

void DailyPass_OnScreenButtonUI::OnButtonClick() {
  if (dailyPassController) dailyPassController->ShowMainUI();
}

}  // namespace Core::UI::DailyPass
