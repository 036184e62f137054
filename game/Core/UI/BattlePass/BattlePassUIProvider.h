#pragma once
// Creates, queues and hides the season pass's windows (the pass, its tasks, the two track offers)
// and its two on-screen buttons; relays what the player does in them through static events.
#include <cstdint>
#include <map>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::BattlePass {
class BattlePassUI;
class BattlePassTasksUI;
class BattlePassOfferUI;
class BattlePassButtonUI;
}  // namespace Core::UI::BattlePass

namespace Core::UI::Providers {

class BattlePassUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  using BattlePassType = ::Core::BattlePass::BattlePassType;

  static inline BattlePassUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnPassShow;
  static inline Engine::Event<> OnPassHide;
  static inline Engine::Event<> OnTasksShow;
  static inline Engine::Event<> OnTasksHide;
  // Raised by the tasks window's refresher.
  static inline Engine::Event<> OnTasksRefresh;
  static inline Engine::Event<int> OnTaskCompleteBonusShow;
  static inline Engine::Event<BattlePassType> OnOfferShow;
  static inline Engine::Event<BattlePassType> OnOfferHide;
  static inline Engine::Event<const ::Core::BattlePass::BattlePass_RewardRequestData&> OnRewardRequest;

  static constexpr float kPassOrder = 0.1f;
  static constexpr float kTasksOrder = 0.2f;
  static constexpr float kOfferOrder = 0.3f;

  int generalOrder = 2;
  Engine::Template passUIPrefab;
  Engine::Template tasksUIPrefab;
  // One template for both paid tracks; the window is told its track.
  Engine::Template offerUIPrefab;
  Engine::Template passButtonPrefab;
  Engine::Template tasksButtonPrefab;
  // The introduction's step list, made once the task service exists.
  Engine::Template taskControllerPrefab;

  Engine::Ptr<::Core::UI::BattlePass::BattlePassUI> spawnedPassUI;
  Engine::Ptr<::Core::UI::BattlePass::BattlePassTasksUI> spawnedTasksUI;
  std::map<BattlePassType, Engine::Ptr<::Core::UI::BattlePass::BattlePassOfferUI>> spawnedOffers;
  Engine::Ptr<::Core::UI::BattlePass::BattlePassButtonUI> spawnedPassButton;
  Engine::Ptr<::Core::UI::BattlePass::BattlePassButtonUI> spawnedTasksButton;
  Engine::Ptr<Engine::GameObject> spawnedTaskController;

  ~BattlePassUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void InitPassUI();
  static void ShowPassUI();
  static void HidePassUI();
  static void FirstShowPassUI();
  static void ShowPassButton();
  static void HidePassButton();
  static void ShowPassButtonAlert();
  static void ShowLevelCompleteAlert();

  static void InitTaskUI();
  static void ShowTaskUI();
  static void HideTaskUI();
  static void ShowTasksButton();
  static void HideTasksButton();
  static void ShowTasksButtonAlert();
  static void HideTasksButtonAlert();
  static void TaskUI_AllTaskComplete(int bonus);

  static void InitOfferUI(BattlePassType type);
  static void ShowOfferUI(BattlePassType type);
  // None hides whichever offer window is spawned.
  static void HideOfferUI(BattlePassType type);

  static void CreateTaskController();
  static void RequestReward(const ::Core::BattlePass::BattlePass_RewardRequestData& request);

 private:
  template <class T>
  Engine::Ptr<T> Spawn(const Engine::Template& prefab, const char* what);
  Engine::Ptr<::Core::UI::BattlePass::BattlePassButtonUI> SpawnButton(const Engine::Template& prefab, bool pass);
  void HideOffer(BattlePassType type);
};

}  // namespace Core::UI::Providers
