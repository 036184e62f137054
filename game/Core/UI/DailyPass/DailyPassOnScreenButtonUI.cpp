#include "game/Core/UI/DailyPass/DailyPassOnScreenButtonUI.h"

#include <string>

#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

void DailyPassOnScreenButtonUI::Awake() {
  if (openButton)
    openButton->onClick.AddListener(
        [] {
          if (auto* pass = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>()) pass->ShowMainUI();
        },
        this);
}

// Levels are shown counted from 1.
void DailyPassOnScreenButtonUI::UpdateLevel(int levelIndex, uint64_t collected, uint64_t target) {
  level = levelIndex;
  if (levelText) levelText->SetText(std::to_string(levelIndex + 1));
  if (progressText) progressText->SetText(ProgressText(collected, target));
}

}  // namespace Core::UI::DailyPass
