#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassIntroductionUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

using Providers::DailyPassUIProvider;

void DailyPass_IntroductionUI::ManualAwake() {
  if (!AwakeOnce()) return;
  config.disableInterstitial = true;
  if (hideButton) hideButton->onClick.AddListener(this, &DailyPass_IntroductionUI::OnHideClick);
  if (playButton) playButton->onClick.AddListener(this, &DailyPass_IntroductionUI::OnPlayClick);
}

void DailyPass_IntroductionUI::OnDestroy() {
  if (hideButton) hideButton->onClick.RemoveListener(this, &DailyPass_IntroductionUI::OnHideClick);
  if (playButton) playButton->onClick.RemoveListener(this, &DailyPass_IntroductionUI::OnPlayClick);
}

void DailyPass_IntroductionUI::Init(const DailyPassUIProvider::Content* currentDailyPassData, const DailyPassUIProvider::Generated& generated,
                                    ::Core::Helpers::Timer* timer) {
  dailyPassController = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>();
  generatedDailyPassData = generated;
  if (timerUI) timerUI->Init(timer);
  if (animation) animation->Init(this);
  if (!currentDailyPassData || currentDailyPassData->passLevels.empty()) {
    Engine::Log::Warning("Something went wrong.. the daily pass introduction was given a pass without levels.", this);
    SetTargetTexts();
    return;
  }
  if (finalRewardBG) finalRewardBG->SetSprite(currentDailyPassData->introBackSprite);
  if (passName) passName->SetText(currentDailyPassData->dailyPassName);
  SpawnRewardCard(currentDailyPassData->passLevels.back().reward.get(), finalRewardParent.get(), {});
  if (finalRewardInfoText) finalRewardInfoText->SetText(currentDailyPassData->finalRewardIntroInfo);
  SetTargetTexts();
}

// What the current level asks, from the pass as generated.
void DailyPass_IntroductionUI::SetTargetTexts() {
  const int level = dailyPassController ? dailyPassController->GetCurrentLevel() : 0;
  const auto& levels = generatedDailyPassData.generatedLevels;
  const uint64_t target =
      level >= 0 && level < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(level)].targetCurrencyValue : 0;
  const std::string amount = ::SimpleTypeExtentions::FormatToBigNumber(target);
  if (targetInfoTextFirstPart) targetInfoTextFirstPart->SetText(Engine::Format(targetInfoTextForstPartFormat, amount));
  if (targetInfoTextSecondPart) targetInfoTextSecondPart->SetText(Engine::Format(targetInfoTextSecondPartFormat, amount));
}

void DailyPass_IntroductionUI::Show() {
  MarkShown();
  if (animation) animation->Show();
}

void DailyPass_IntroductionUI::Hide(std::function<void()> onEnd) {
  MarkHidden();
  if (animation)
    animation->Hide(std::move(onEnd));
  else if (onEnd)
    onEnd();
}

void DailyPass_IntroductionUI::Interrupted() { Hide(nullptr); }

void DailyPass_IntroductionUI::UpdateLevel(int, uint64_t collectedValue, uint64_t targetValue) {
  if (dailyPassController)
    if (const auto* next = dailyPassController->GetNextReward())
      spawnedConsumableItemUI.Refresh(next->reward.get(), nextRewardParent.get(),
                                      ConsumableItems::Context(nextRewardInfoText, currencyIcon, timerIcon, {}, {}));
  SetTargetTexts();
  if (collectedValueText)
    collectedValueText->SetText(ProgressText(collectedValueTextFormat, collectedValue, targetValue));
  if (progressSlider) progressSlider->SetValue(ProgressFill(collectedValue, targetValue));
}

void DailyPass_IntroductionUI::OnPlayClick() {
  ::Audio::AudioExtensions::Play(buttonClickSounds);
  DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Next);
}

void DailyPass_IntroductionUI::OnHideClick() {
  ::Audio::AudioExtensions::Play(buttonClickSounds);
  DailyPassUIProvider::IntroWindow_Hide(DailyPassUIProvider::CloseState::Next);
}

}  // namespace Core::UI::DailyPass
