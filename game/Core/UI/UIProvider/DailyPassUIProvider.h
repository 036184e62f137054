#pragma once
// The daily pass's windows: the introduction, the main window and the reward window queue in the
// popup chain; the progress panel and the on-screen button are shown directly. The pass logic
// drives them through the static operations and hears the player's choices through the static
// events.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/DailyPass/DailyPassGeneratedData.h"
#include "game/Core/DailyPass/DailyPassPart.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Helpers {
class SavableTimer;
}
namespace Core::DailyPass {
class DailyPassData;
}
namespace Core::UI::DailyPass {
class DailyPassIntroUI;
class DailyPassMainUI;
class DailyPassRewardUI;
class DailyPassProgressUI;
class DailyPassOnScreenButtonUI;
}  // namespace Core::UI::DailyPass

namespace Core::UI::Providers {

class DailyPassUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  enum class CloseState { Cancel = 0, Next = 1 };

  using Timer = ::Core::Helpers::SavableTimer;
  using Content = ::Core::DailyPass::DailyPassData;
  using Generated = ::Core::DailyPass::DailyPassGeneratedData;

  static inline DailyPassUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnMainWindowFirstShow;
  static inline Engine::Event<> OnMainWindowShow;
  static inline Engine::Event<> OnMainWindowHide;
  static inline Engine::Event<CloseState> OnIntroWindowHide;

  int generalOrder = 10;
  Engine::Template introUIPrefab;
  Engine::Template mainUIPrefab;
  Engine::Template rewardUIPrefab;
  Engine::Template progressUIPrefab;
  Engine::Template onScreenButtonUIPrefab;
  Engine::Ptr<::Core::UI::DailyPass::DailyPassIntroUI> spawnedIntroUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPassMainUI> spawnedMainUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPassRewardUI> spawnedRewardUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPassProgressUI> spawnedProgressUI;
  Engine::Ptr<::Core::UI::DailyPass::DailyPassOnScreenButtonUI> spawnedOnScreenButtonUI;

  ~DailyPassUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void MainWindow_Init(Timer* timer, const Content* content, const Generated& generated);
  static void MainWindow_Show(int level);
  static void MainWindow_FirstShow();
  static void MainWindow_Hide();
  static void IntroWindow_Init(const Content* content, const Generated& generated, Timer* timer);
  static void IntroWindow_Show();
  // Raises OnIntroWindowHide with the state when the window was up.
  static void IntroWindow_Hide(CloseState state);
  static void RewardWindow_Init(const std::vector<::Core::DailyPass::DailyPassPart>& parts);
  static void RewardWindow_Show();
  static void RewardWindow_Hide();
  static void ProgressWindow_Init(Timer* timer);
  static void ProgressWindow_UpdateLevel(uint64_t collected, uint64_t target);
  static void ProgressWindow_Show();
  static void ProgressWindow_Hide();
  static void OnScreenButtonUI_Show();
  static void OnScreenButtonUI_Hide();
  static void OnScreenButtonUI_UpdateLevel(int level, uint64_t collected, uint64_t target);
  static void AllWindow_UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);
  static void AllWindow_UpdateFillProgress(uint64_t oldValue, uint64_t addedValue, uint64_t newValue);
  static void AllWindow_UpdateLevel(int level, uint64_t collected, uint64_t target);

 private:
  // Makes a window from its template once; none (with a log line) without a template.
  template <class Window>
  Engine::Ptr<Window> Spawn(Engine::Ptr<Window>& slot, const Engine::Template& prefab, const char* what);
  void QueueMain(bool first);
  // Takes a popup window off the screen and out of the chain.
  template <class Window>
  void HidePopup(Engine::Ptr<Window>& window, Engine::Template& prefab);
};

}  // namespace Core::UI::Providers
