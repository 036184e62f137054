#pragma once
// The introduction of a new daily pass: its name and final reward, with Next (open the pass) and
// Cancel (keep playing, the progress panel shows instead).
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

class DailyPassIntroUI : public DailyPassWindow {
 public:
  Engine::Ptr<Engine::UI::Text> passNameText;
  Engine::Ptr<Engine::UI::Text> finalRewardText;
  Engine::Ptr<Engine::UI::Button> nextButton;
  Engine::Ptr<Engine::UI::Button> cancelButton;

  void Init(const Providers::DailyPassUIProvider::Content* content);

 protected:
  void Awake() override;
};

}  // namespace Core::UI::DailyPass
