#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"

#include <string>

#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

void DailyPass_OnScreenButtonUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  if (openButton)
    openButton->onClick.AddListener(
        [] {
          if (auto* pass = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>()) pass->ShowMainUI();
        },
        this);
}

// Levels are shown counted from 1.
void DailyPass_OnScreenButtonUI::UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue) {
  level = levelIndex;
  const float fill = ProgressFill(collectedValue, targetValue);
  if (fillSlider) fillSlider->SetValue(fill);
  if (arrow) arrow->SetLocalEulerAngles({0.0f, 0.0f, -360.0f * fill});
  if (levelText) levelText->SetText(std::to_string(levelIndex + 1));
  if (progressText) progressText->SetText(ProgressText(collectedValue, targetValue));
}

}  // namespace Core::UI::DailyPass
