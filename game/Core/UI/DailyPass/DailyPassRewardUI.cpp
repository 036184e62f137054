#include "game/Core/UI/DailyPass/DailyPassRewardUI.h"

namespace Core::UI::DailyPass {

void DailyPassRewardUI::Awake() {
  if (collectButton) collectButton->onClick.AddListener([] { Providers::DailyPassUIProvider::RewardWindow_Hide(); }, this);
}

void DailyPassRewardUI::Init(const std::vector<::Core::DailyPass::DailyPassPart>& parts) {
  rewardNames.clear();
  std::string text;
  for (const auto& part : parts) {
    rewardNames.push_back(part.nameText);
    text += (text.empty() ? "" : "\n") + part.nameText;
  }
  if (rewardsText) rewardsText->SetText(text);
}

}  // namespace Core::UI::DailyPass
