#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"

#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

namespace Core::UI::DailyPass {

void DailyPass_OnScreenProgressUI::UpdateLevel(uint64_t collectedValue, uint64_t targetValue) {
  collected = collectedValue;
  target = targetValue;
  if (progressText) progressText->SetText(ProgressText(collected, target));
  if (progressSlider) progressSlider->SetValue(ProgressFill(collected, target));
}

}  // namespace Core::UI::DailyPass
