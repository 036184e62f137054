#pragma once
// The daily pass's main window: the ladder of level cards in a scroll view (the first level at
// the bottom) along a level line whose fill shows the way to the next level, the pass name, the
// time left, the current level's collected and target money and the final reward. Shown, it
// switches player input, the banner and interstitials off; cards out of view are switched off.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

class DailyPassRewardPart;
class DailyPassUIAnimation;

class DailyPass_MainUI : public DailyPassRunWindow {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> passNameText;
  Engine::Ptr<DailyPassUIAnimation> uIAnimation;
  Engine::Ptr<Engine::UI::LayoutGroup> cardLayoutGroup;
  Engine::Ptr<Engine::UI::ContentSizeFitter> cardLayoutSizeFitter;
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Ptr<Engine::UI::RectTransform> levelLineParrent;
  Engine::Ptr<::Core::UI::CustomSlider> fillSlider;
  Engine::Ptr<Engine::UI::Button> hideButton;
  Engine::Ptr<Engine::UI::Text> finalRewardNameText;
  Engine::Ptr<Engine::UI::Image> finalRewardCurrencyIcon;
  Engine::Ptr<Engine::UI::Image> finalRewardTimerIcon;
  Engine::Ptr<Engine::UI::Text> collectedMoneyText;
  std::string collectedMoneyTextFormat = "{0}/{1}";
  // The level card template: its root carries a DailyPassRewardPart.
  Engine::Template dailyPassRewardPartPrefab;
  Engine::Ptr<Engine::UI::RectTransform> cardBGParrent;
  Engine::Ptr<Engine::UI::RectTransform> cardMaxLevelParent;
  std::vector<Engine::Ptr<::Audio::AudioData>> closeSounds;
  Engine::Ptr<Engine::UI::RectTransform> dailyPassRewardPartParrent;
  int startSiblingIndex = 3;

  std::vector<Engine::Ptr<DailyPassRewardPart>> createdParts;
  Engine::Ptr<Engine::UI::RectTransform> scrollRectTransform;
  Engine::Rect scrollRectRect;
  // The last presentation: whether it was the first of the pass, and the level it opened at.
  bool isFirstShow = false;
  int shownLevel = 0;

  void ManualAwake() override;
  // Builds the cards once; the provider makes a new window for every pass.
  void Init(::Core::Helpers::SavableTimer* savableTimer, const Providers::DailyPassUIProvider::Content* currentDailyPassData,
            const Providers::DailyPassUIProvider::Generated& generatedDailyPassData);
  void FirstShow();
  void Show(int currentLevel);
  void Hide();
  void Interrupted();
  // The values are not used: the line is drawn from the controller's level and progress.
  void UpdateFillProgress(uint64_t oldValue, uint64_t addValue, uint64_t newValue);
  void UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);
  void UpdateCurrency(uint64_t collectedValue, uint64_t targetValue);
  std::vector<Engine::Ptr<DailyPassRewardPart>> GetEnabledParts() const;
  void OnExitClick();

 protected:
  void OnDestroy() override;

 private:
  void Block(bool on);
  void Cull(Engine::Vector2 position);
  bool blocking_ = false;
};

}  // namespace Core::UI::DailyPass
