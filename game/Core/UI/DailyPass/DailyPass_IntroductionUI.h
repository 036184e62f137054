#pragma once
// The introduction of a running daily pass: its name and picture, the final reward, the time
// left, the money still needed for the current level and the next reward. Its play and close
// buttons both open the pass. Interstitials stay away while it is displayed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/DailyPass/DailyPassRewardCard.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

class DailyPassIntroductionUIAnimation;

class DailyPass_IntroductionUI : public DailyPassRunWindow {
 public:
  Engine::Ptr<DailyPassIntroductionUIAnimation> animation;
  Engine::Ptr<Engine::UI::Button> hideButton;
  Engine::Ptr<Engine::UI::Button> playButton;
  Engine::Ptr<Engine::UI::Text> passName;
  Engine::Ptr<Engine::UI::Image> finalRewardBG;
  Engine::Ptr<::Core::UI::CustomSlider> progressSlider;
  Engine::Ptr<Engine::UI::RectTransform> nextRewardParent;
  Engine::Ptr<Engine::UI::Text> collectedValueText;
  std::string collectedValueTextFormat = "{0}/{1}";
  Engine::Ptr<Engine::UI::Text> nextRewardInfoText;
  Engine::Ptr<Engine::UI::LayoutGroup> nextRewardInfoLayout;
  Engine::Ptr<Engine::UI::ContentSizeFitter> nextRewardInfoFitter;
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Image> timerIcon;
  Engine::Ptr<Engine::UI::Text> targetInfoTextFirstPart;
  std::string targetInfoTextForstPartFormat = "Collect {0}";
  Engine::Ptr<Engine::UI::Text> targetInfoTextSecondPart;
  std::string targetInfoTextSecondPartFormat = "to get Rewards!";
  std::vector<Engine::Ptr<::Audio::AudioData>> buttonClickSounds;

  NextRewardCard spawnedConsumableItemUI;
  Providers::DailyPassUIProvider::Generated generatedDailyPassData;

  void ManualAwake() override;
  void Init(const Providers::DailyPassUIProvider::Content* currentDailyPassData,
            const Providers::DailyPassUIProvider::Generated& generated, ::Core::Helpers::Timer* timer);
  void Show();
  void Hide(std::function<void()> onEnd);
  // Fades out but stays for the next turn.
  void Interrupted();
  void UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);
  void OnPlayClick();
  void OnHideClick();

 protected:
  void OnDestroy() override;

 private:
  void SetTargetTexts();
};

}  // namespace Core::UI::DailyPass
