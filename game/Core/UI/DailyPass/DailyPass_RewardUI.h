#pragma once
// Presents the rewards of the levels just completed one after another; its button closes the
// reward shown, and 1.5 s after the last one the window asks to be hidden.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/DailyPass/DailyPassPart.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"

namespace Core::UI::DailyPass {

class DailyPass_RewardUI : public DailyPassWindow {
 public:
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kHideAfterLastReward = 1.5f;

  Engine::Ptr<Engine::UI::Text> rewardsText;
  Engine::Ptr<Engine::UI::Button> collectButton;
  // The rewards still to present, the one shown first.
  std::vector<::Core::DailyPass::DailyPassPart> rewardsQueue;
  // The cards' names of every reward presented.
  std::vector<std::string> rewardNames;

  DailyPass_RewardUI();
  void ManualAwake() override;
  // Starts with the first reward, or appends while earlier ones are still presented.
  void Init(const std::vector<::Core::DailyPass::DailyPassPart>& rewards);
  void Show() { FadeIn(); }
  void Hide(std::function<void()> onEnd);
  void Interrupted() { Hide(nullptr); }

 protected:
  void OnDestroy() override { hideCall_.Kill(false); }

 private:
  void PresentFirst();
  void CollectButton_OnClick();
  Engine::Tweening::Tween hideCall_;
};

}  // namespace Core::UI::DailyPass
