#include "game/Core/UI/DailyPass/DailyPassIntroUI.h"

#include "game/Core/DailyPass/DailyPassData.h"

namespace Core::UI::DailyPass {

using Providers::DailyPassUIProvider;

void DailyPassIntroUI::Awake() {
  if (nextButton) nextButton->onClick.AddListener([] { DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Next); }, this);
  if (cancelButton)
    cancelButton->onClick.AddListener([] { DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Cancel); }, this);
}

void DailyPassIntroUI::Init(const Providers::DailyPassUIProvider::Content* content) {
  if (!content) return;
  if (passNameText) passNameText->SetText(content->dailyPassName);
  if (finalRewardText) finalRewardText->SetText(content->finalRewardName + " " + content->finalRewardIntroInfo);
}

}  // namespace Core::UI::DailyPass
