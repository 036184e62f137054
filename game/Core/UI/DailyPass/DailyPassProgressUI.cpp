#include "game/Core/UI/DailyPass/DailyPassProgressUI.h"

#include "game/Core/UI/DailyPass/DailyPassProgressText.h"

namespace Core::UI::DailyPass {

void DailyPassProgressUI::UpdateLevel(uint64_t collectedValue, uint64_t targetValue) {
  collected = collectedValue;
  target = targetValue;
  if (progressText) progressText->SetText(ProgressText(collected, target));
}

}  // namespace Core::UI::DailyPass
