#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"

#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

void DailyPass_OnScreenProgressUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  dailyPassController = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>();
  OnScreenUIPart();
  myRectTransform = ::Extensions::GetRectTransform(this);
  if (openMainUIButton) openMainUIButton->onClick.AddListener(this, &DailyPass_OnScreenProgressUI::OnShowMainUIClick);
}

void DailyPass_OnScreenProgressUI::OnDestroy() {
  if (openMainUIButton) openMainUIButton->onClick.RemoveListener(this, &DailyPass_OnScreenProgressUI::OnShowMainUIClick);
}

void DailyPass_OnScreenProgressUI::Init(::Core::Helpers::Timer* timer) {
  RefreshNextReward();
  if (timerUI) timerUI->Init(timer);
}

void DailyPass_OnScreenProgressUI::UpdateLevel(uint64_t collectedValue, uint64_t targetValue) {
  RefreshNextReward();
  if (collectedValueText)
    collectedValueText->SetText(ProgressText(collectedValueTextFormat, collectedValue, targetValue));
  if (progressSlider) progressSlider->SetValue(ProgressFill(collectedValue, targetValue));
}

// A new card only when the next reward's template changes.
void DailyPass_OnScreenProgressUI::RefreshNextReward() {
  const auto* next = dailyPassController ? dailyPassController->GetNextReward() : nullptr;
  if (!next) return;
  if (spawnedConsumableItemUI.Refresh(next->reward.get(), nextRewardParent.get(),
                                      ConsumableItems::Context(nextRewardInfoText, currencyIcon, timerIcon, {}, {})))
    RebuildLayoutThreeTimes(nextRewardParent.get());
}

void DailyPass_OnScreenProgressUI::OnShowMainUIClick() {
  ::Audio::AudioExtensions::Play(openButtonSounds);
  if (dailyPassController) dailyPassController->ShowMainUI();
}

}  // namespace Core::UI::DailyPass
