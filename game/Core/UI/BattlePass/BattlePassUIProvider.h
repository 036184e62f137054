#pragma once
// Creates, queues and hides the season pass's screens (the pass screen, its tasks, the offer of a
// paid track) and its two HUD buttons, makes the pass's introduction controller, switches the
// level-complete alert marks, and relays what the player does in the screens through static
// events.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/UI/UIProvider/ChainedUIProvider.h"

namespace Core::TaskSystem {
class TaskController;
}
namespace Core::UI::BattlePass {
class BattlePass_UI;
class BattlePass_TaskUI;
class BattlePass_OfferUI;
class BattlePass_OpenButton;
class BattlePass_TasksOpenButton;
}  // namespace Core::UI::BattlePass

namespace Core::UI::Providers {

class BattlePassUIProvider : public ChainedUIProvider<BattlePassUIProvider> {
 public:
  using BattlePassType = ::Core::BattlePass::BattlePassType;

  // On while the level-complete alert is; the tasks window reads it each time it shows.
  static inline bool IsPassAlertEnabled = false;
  static inline Engine::Event<> OnPassShow;
  static inline Engine::Event<> OnPassHide;
  static inline Engine::Event<> OnTasksShow;
  static inline Engine::Event<> OnTasksHide;
  static inline Engine::Event<> OnTasksRefresh;
  static inline Engine::Event<int> OnTaskCompleteBonusShow;
  static inline Engine::Event<BattlePassType> OnOfferShow;
  static inline Engine::Event<BattlePassType> OnOfferHide;
  static inline Engine::Event<const ::Core::BattlePass::BattlePass_RewardRequestData&> OnRewardRequest;

  int generalOrder = 5;
  Engine::Template battlePass_TaskControllerPrefab;
  Engine::Template battlePass_UIPrefab;
  Engine::Template battlePass_TaskUIUIPrefab;
  Engine::Template battlePass_OfferUIPrefab;
  Engine::Template battlePass_OpenButtonPrefab;
  Engine::Template battlePass_TasksOpenButtonPrefab;

  Engine::Ptr<::Core::TaskSystem::TaskController> spawnedBattlePassTaskController;
  Engine::Ptr<::Core::UI::BattlePass::BattlePass_UI> spawnedBattlePassMainUI;
  Engine::Ptr<::Core::UI::BattlePass::BattlePass_TaskUI> spawnedBattlePassTaskUI;
  Engine::Ptr<::Core::UI::BattlePass::BattlePass_OfferUI> spawnedBattlePassOfferUI;
  Engine::Ptr<::Core::UI::BattlePass::BattlePass_OpenButton> spawnedBattlePassOpenButton;
  Engine::Ptr<::Core::UI::BattlePass::BattlePass_TasksOpenButton> spawnedBattlePassTasksOpenButton;

  ~BattlePassUIProvider() override;

  // Chain entries of this provider: generalOrder + 1 - clamp(internal order, -1, 1).
  void InvokeAddToChain(float internalOrder, ChainUI chainUI, std::function<void()> mainAction,
                        std::function<void()> interruptAction, std::function<void()> cancelAction) {
    AddToChainAt(ChainPriority(generalOrder, internalOrder), chainUI, std::move(mainAction), std::move(interruptAction),
                 std::move(cancelAction));
  }

  static void CreateTaskController();

  static void InitPassUI();
  static void ShowPassUI();
  // At once, outside the chain, on the screen made by InitPassUI.
  static void FirstShowPassUI();
  static void HidePassUI();
  static void RequestReward(const ::Core::BattlePass::BattlePass_RewardRequestData& request);

  static void InitTaskUI();
  static void ShowTaskUI();
  static void HideTaskUI();
  static void TaskUI_Refresh();
  static void TaskUI_AllTaskComplete(int bonusAmount);

  static void InitOfferUI(BattlePassType passType);
  // Not queued: the offer shows at once over whatever is shown.
  static void ShowOfferUI(BattlePassType passType);
  static void HideOfferUI(BattlePassType passType);

  static void ShowPassButton();
  static void HidePassButton();
  static void ShowTasksButton();
  static void HideTasksButton();
  static void ShowTasksButtonAlert();
  static void HideTasksButtonAlert();
  static void ShowLevelCompleteAlert();
  static void HideLevelCompleteAlert();
  static void ShowPassButtonAlert();
  static void HidePassButtonAlert();
  static void ShowTaskUIAlert();
  static void HideTaskUIAlert();

};

}  // namespace Core::UI::Providers
