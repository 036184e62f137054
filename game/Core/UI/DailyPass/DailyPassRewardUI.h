#pragma once
// Shows the rewards one money addition paid, in order; its button takes it away.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

class DailyPassRewardUI : public DailyPassWindow {
 public:
  Engine::Ptr<Engine::UI::Text> rewardsText;
  Engine::Ptr<Engine::UI::Button> collectButton;
  // The cards' names of the rewards shown.
  std::vector<std::string> rewardNames;

  void Init(const std::vector<::Core::DailyPass::DailyPassPart>& parts);

 protected:
  void Awake() override;
};

}  // namespace Core::UI::DailyPass
