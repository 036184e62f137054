#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"

#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

namespace Core::UI::DailyPass {

using Providers::DailyPassUIProvider;

void DailyPass_IntroductionUI::ManualAwake() {
  FadingWindow::ManualAwake();
  config.disableInterstitial = true;
  if (nextButton) nextButton->onClick.AddListener([] { DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Next); }, this);
  if (cancelButton)
    cancelButton->onClick.AddListener([] { DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Cancel); }, this);
}

void DailyPass_IntroductionUI::Init(const Providers::DailyPassUIProvider::Content* currentDailyPassData,
                                    const Providers::DailyPassUIProvider::Generated&, ::Core::Helpers::Timer* timer) {
  timer_ = timer;
  if (!currentDailyPassData) return;
  if (passNameText) passNameText->SetText(currentDailyPassData->dailyPassName);
  if (finalRewardText)
    finalRewardText->SetText(currentDailyPassData->finalRewardName + " " + currentDailyPassData->finalRewardIntroInfo);
}

void DailyPass_IntroductionUI::UpdateLevel(int, uint64_t collectedValue, uint64_t targetValue) {
  if (progressText) progressText->SetText(ProgressText(collectedValue, targetValue));
  if (progressSlider)
    progressSlider->SetValue(ProgressFill(collectedValue, targetValue));
}

}  // namespace Core::UI::DailyPass
