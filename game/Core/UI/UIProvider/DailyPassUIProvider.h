#pragma once
// The daily pass's views: the main, introduction and reward windows queue in the popup chain (the
// reward window above every ordinary popup, since its order is not clamped); the HUD progress
// panel and button are shown directly. The pass logic drives them through the static operations
// and hears the windows' shows and hides through the static events.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/DailyPass/DailyPassGeneratedData.h"
#include "game/Core/DailyPass/DailyPassPart.h"
#include "game/Core/UI/UIProvider/ChainedUIProvider.h"

namespace Core::Helpers {
class Timer;
class SavableTimer;
}  // namespace Core::Helpers
namespace Core::DailyPass {
class DailyPassData;
}
namespace Core::UI::DailyPass {
class DailyPass_IntroductionUI;
class DailyPass_MainUI;
class DailyPass_RewardUI;
class DailyPass_OnScreenProgressUI;
class DailyPass_OnScreenButtonUI;
}  // namespace Core::UI::DailyPass

namespace Core::UI::Providers {

class DailyPassUIProvider : public ChainedUIProvider<DailyPassUIProvider> {
 public:
  enum class CloseState { Cancel = 0, Next = 1 };

  using Timer = ::Core::Helpers::Timer;
  using SavableTimer = ::Core::Helpers::SavableTimer;
  using Content = ::Core::DailyPass::DailyPassData;
  using Generated = ::Core::DailyPass::DailyPassGeneratedData;
  using DailyPassPart = ::Core::DailyPass::DailyPassPart;

  static constexpr float kMainInternalOrder = 0.0f;
  static constexpr float kIntroInternalOrder = 0.0f;
  static constexpr float kRewardInternalOrder = -4.0f;

  static inline Engine::Event<> OnMainWindowFirstShow;
  static inline Engine::Event<> OnMainWindowShow;
  static inline Engine::Event<> OnMainWindowHide;
  static inline Engine::Event<> OnIntroWindowShow;
  static inline Engine::Event<CloseState> OnIntroWindowHide;

  int generalOrder = 6;
  Engine::Template dailyPass_MainUIPrefab;
  Engine::Template dailyPass_IntroductionUIPrefab;
  Engine::Template dailyPass_OnScreenProgressUIUIPrefab;
  Engine::Template dailyPass_RewardUIPrefab;
  Engine::Template dailyPass_OnScreenButtonUIPrefab;
  Engine::Ptr<::Core::UI::DailyPass::DailyPass_MainUI> spawnedDailyPass_MainUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPass_IntroductionUI> spawnedDailyPass_IntroductionUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPass_OnScreenProgressUI> spawnedDailyPass_OnScreenProgressUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPass_RewardUI> spawnedDailyPass_RewardUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPass_OnScreenButtonUI> spawnedDailyPass_OnScreenButtonUI;

  ~DailyPassUIProvider() override;

  // generalOrder + 1 - internal order, unclamped, so the reward window (-4) comes at
  // generalOrder + 5.
  void InvokeAddToChain(float internalOrder, ChainUI chainUI, std::function<void()> mainAction,
                        std::function<void()> interruptAction, std::function<void()> cancelAction) {
    AddToChainAt(static_cast<float>(generalOrder) + 1.0f - internalOrder, chainUI, std::move(mainAction),
                 std::move(interruptAction), std::move(cancelAction));
  }

  // A new window on every call; later calls address the newest.
  static void MainWindow_Init(SavableTimer* savableTimer, const Content* currentDailyPassData,
                              const Generated& generatedDailyPassData);
  static void MainWindow_FirstShow();
  static void MainWindow_Show(int currentLevel);
  static void MainWindow_Hide();
  static void MainWindow_UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);
  static void MainWindow_UpdateFillProgress(uint64_t oldValue, uint64_t addValue, uint64_t newValue);
  // The level is not shown on the main window's amounts.
  static void MainWindow_UpdateLevel(int currentLevel, uint64_t collectedValue, uint64_t targetValue);

  static void IntroWindow_Init(const Content* currentDailyPassData, const Generated& generatedDailyPassData, Timer* timer);
  static void IntroWindow_Show();
  static void IntroWindow_Hide(CloseState cancel);
  static void IntroWindow_UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);

  static void RewardWindow_Init(const std::vector<DailyPassPart>& rewards);
  static void RewardWindow_Show();
  static void RewardWindow_Hide();

  static void ProgressWindow_Init(Timer* timer);
  // Shows the panel made by ProgressWindow_Init; it makes none.
  static void ProgressWindow_Show();
  static void ProgressWindow_Hide();
  static void ProgressWindow_UpdateLevel(uint64_t collectedValue, uint64_t targetValue);
  static void OnScreenButtonUI_Show();
  // The button stays for the next show.
  static void OnScreenButtonUI_Hide();
  static void OnScreenButtonUI_UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);

  // To whichever views exist.
  static void AllWindow_UpdateLevelState(int currentLevel, bool isCollected, bool isUnlocked, bool isCurrentLevel,
                                         bool isMaxLevel);
  static void AllWindow_UpdateFillProgress(uint64_t oldValue, uint64_t addValue, uint64_t newValue);
  static void AllWindow_UpdateLevel(int levelIndex, uint64_t collectedValue, uint64_t targetValue);

 private:
  void QueueMain(bool first, int currentLevel);
  // A reward show asked for after the last hide: the fading window is kept for that turn.
  bool rewardShowQueued_ = false;
};

}  // namespace Core::UI::Providers
