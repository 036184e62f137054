#pragma once
// The introduction of a new daily pass: its name, final reward, progress and time left, with Next
// (open the pass) and Cancel (keep playing, the progress panel shows instead). Interstitials stay
// away while it is displayed.
#include <cstdint>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPass_IntroductionUI : public DailyPassWindow {
 public:
  Engine::Ptr<Engine::UI::Text> passNameText;
  Engine::Ptr<Engine::UI::Text> finalRewardText;
  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<::Core::UI::CustomSlider> progressSlider;
  Engine::Ptr<Engine::UI::Button> nextButton;
  Engine::Ptr<Engine::UI::Button> cancelButton;

  void ManualAwake() override;
  void Init(const Providers::DailyPassUIProvider::Content* currentDailyPassData,
            const Providers::DailyPassUIProvider::Generated& generatedDailyPassData, ::Core::Helpers::Timer* timer);
  void Show() { FadeIn(); }
  void UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);
  ::Core::Helpers::Timer* PassTimer() const { return timer_; }

 private:
  ::Core::Helpers::Timer* timer_ = nullptr;
};

}  // namespace Core::UI::DailyPass
