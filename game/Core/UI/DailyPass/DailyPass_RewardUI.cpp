#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"

#include "engine/tween/DOTween.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

DailyPass_RewardUI::DailyPass_RewardUI() {
  showFadeTime = kFadeTime;
  hideFadeTime = kFadeTime;
  hideDelay = 0.0f;
}

void DailyPass_RewardUI::ManualAwake() {
  FadingWindow::ManualAwake();
  if (collectButton) collectButton->onClick.AddListener(this, &DailyPass_RewardUI::CollectButton_OnClick);
}

void DailyPass_RewardUI::Init(const std::vector<::Core::DailyPass::DailyPassPart>& rewards) {
  const bool presenting = !rewardsQueue.empty();
  rewardsQueue.insert(rewardsQueue.end(), rewards.begin(), rewards.end());
  if (!presenting) PresentFirst();
}

void DailyPass_RewardUI::PresentFirst() {
  if (rewardsQueue.empty()) return;
  hideCall_.Kill(false);
  rewardNames.push_back(rewardsQueue.front().nameText);
  if (rewardsText) rewardsText->SetText(rewardsQueue.front().nameText);
}

void DailyPass_RewardUI::CollectButton_OnClick() {
  if (rewardsQueue.empty()) return;
  rewardsQueue.erase(rewardsQueue.begin());
  if (!rewardsQueue.empty()) {
    PresentFirst();
    return;
  }
  hideCall_.Kill(false);
  hideCall_ = Engine::Tweening::DOVirtual::DelayedCall(kHideAfterLastReward, [] { Providers::DailyPassUIProvider::RewardWindow_Hide(); });
}

void DailyPass_RewardUI::Hide(std::function<void()> onEnd) {
  rewardsQueue.clear();
  hideCall_.Kill(false);
  FadeOut(std::move(onEnd));
}

}  // namespace Core::UI::DailyPass
