#pragma once
// The consumable-items leaderboard: waits for its start condition, generates or reloads a contest
// of the player against bots, keeps the characters ranked by goal, saves after every change and
// drives its windows through the leaderboard UI provider. This kind never ends a contest itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "game/Features/Conditions/Nodes/IIsStartedOwner.h"
#include "game/Features/LeaderBoard/ConsumableItems/Bots/ConsumableItemsBotsData.h"
#include "game/Features/LeaderBoard/ConsumableItems/ConsumableItemsBotBehavior.h"
#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemSaveData.h"
#include "game/Features/LeaderBoard/ConsumableItems/Goal/MoneyGoalHelper.h"
#include "game/Features/LeaderBoard/Foundation/Bots/LeaderboardBotsData.h"
#include "game/Features/LeaderBoard/Foundation/Core/Settings.h"

namespace Core::IAP {
class IAPProvider;
class IAPProductData;
}  // namespace Core::IAP
namespace Infrastructure::Services {
class GlobalData;
}

namespace Features::Leaderboard::ConsumableItems::UI {
class LeaderboardCondumableItem_MainUI;
class LeaderboardButtonUI;
class LeaderboardConsumableItem_RewardUI;
}  // namespace Features::Leaderboard::ConsumableItems::UI

namespace Features::Leaderboard::ConsumableItems {

using Character = Foundation::Data::IconLeaderboardCharacterData;

class LeaderboardConsumableItemsCreator
    : public Foundation::Creators::CreatorBase<Character, ConsumableItemList, uint64_t>,
      public ::Core::IIsStartedOwner {
 public:
  Engine::Vector2 startMoneyProgressMultiplier{0.3f, 1.5f};
  std::string settingsUniqueID = "Test";
  Engine::Template consumableItemMainUITemplate;
  Engine::Template consumableItemOnScreenButtonUITemplate;
  Engine::Template rewardUITemplate;
  Engine::Ptr<Foundation::Bots::LeaderboardBotsData> leaderboardBotsData;
  Engine::Ptr<ConsumableItemsBotsData> botsBehaviorData;
  Engine::Ptr<ConsumableItemRewardData> rewards;

  Engine::Ptr<UI::LeaderboardCondumableItem_MainUI> spawnedConsumableItemMainUI;
  Engine::Ptr<UI::LeaderboardButtonUI> spawnedConsumableItemOnScreenButtonUI;
  Engine::Ptr<UI::LeaderboardConsumableItem_RewardUI> spawnedRewardUI;

  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Core::IAP::IAPProvider* iAPProvider = nullptr;
  ConsumableItemSaveData saveData;
  std::unique_ptr<MoneyGoalHelper> goalHelper;
  // None when the remote settings lack this leaderboard or are of a kind it cannot run: it stays idle.
  std::optional<Foundation::Core::Settings> leaderboardSettings;
  std::vector<std::unique_ptr<ConsumableItemsBotBehavior>> bots;
  // Reports since the last re-sort, counted per report.
  std::vector<ConsumableItemsBotBehavior*> botsNeedUpdate;

  ~LeaderboardConsumableItemsCreator() override;

  void PreInit() override;
  void Init() override;
  int PlayerPlace() const override;
  bool IsStarted() const override { return saveData.isStarted; }

  ConsumableItemsWork& LeaderboardData() { return saveData.leaderboardData; }
  std::vector<::Core::IAP::SerializablePurchasedProduct>& PurchasedProducts() { return saveData.purchasedProducts; }

  virtual void Create();
  virtual void HandleSaves();
  virtual void HandleLoadedLeaderboard();
  virtual void HandleGenerateLeaderboard();
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void ProcessLeaderboardEnd();
  virtual void InitUI(const Foundation::Core::Settings& settings);
  virtual void GenerateBotBehaviors(ConsumableItemsWork& data);
  virtual void OnBotNeedUpdate(ConsumableItemsBotBehavior* bot);

  void UpdateCharactersOrder(bool checkIfUIOpen);
  // A complete batch: as many reports as bots, counted per report.
  bool IsNeedBotUpdate() const { return botsNeedUpdate.size() >= bots.size(); }
  // Grants the list, then forgets the pending reward.
  void ProcessReward(const ConsumableItemList& reward);
  void SaveRecord() { Save(saveData); }
  // Whether the start watch runs (it stops at Create or when the settings are disabled).
  bool IsWatching() const { return watching_; }

 protected:
  // False, with an error line, when the settings cannot run this kind.
  virtual bool AcceptsSettings(const Foundation::Core::Settings& settings) const;
  // What the bots read of the contest's progress and the player's purchases.
  virtual ConsumableItemsBotBehaviorData MakeBotData() { return {}; }
  virtual void StartWorkTimer() {}
  virtual void StartSavedWorkTimer() {}
  virtual void OnInitUI() {}
  void GenerateLeaderboard(const Foundation::Core::Settings& settings);
  void GenerateData(const Foundation::Core::Settings& settings, ConsumableItemsWork& data);
  void DrawIcons(ConsumableItemsWork& data);
  void BuildPlaces(ConsumableItemsWork& data);
  uint64_t NextAreaCost() const;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 private:
  void StartWatch();
  void GoalHelper_OnCharacterGoalChange();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void ShowRewardUI(const ConsumableItemList& reward);
  void SpawnedConsumableItemMainUI_OnCloseButtonClick();
  void GrantPendingReward();
  bool created_ = false;
  bool watching_ = false;
  bool subscribed_ = false;
  Engine::SubscriptionId goalSubscription_ = 0;
  Engine::SubscriptionId purchaseSubscription_ = 0;
  Engine::SubscriptionId closeSubscription_ = 0;
  Engine::SubscriptionId hideRequestSubscription_ = 0;
};

}  // namespace Features::Leaderboard::ConsumableItems
