#include "game/Features/LeaderBoard/ConsumableItems/Creators/LeaderboardConsumableItemsCreator.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/PreferenceStore.h"
#include "engine/routines/Routine.h"
#include "engine/tween/DOTween.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Features/LeaderBoard/ConsumableItems/RewardHandle/ConsumableItemRewardHandler.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardButtonUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardConsumableItem_RewardUI.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardService.h"
#include "game/Features/LeaderBoard/Foundation/UI/Core/LeaderboardUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Features::Leaderboard::ConsumableItems {

using Provider = Foundation::UI::Core::LeaderboardUIProvider;
using ::Infrastructure::Services::Service;

LeaderboardConsumableItemsCreator::~LeaderboardConsumableItemsCreator() {
  *alive_ = false;
  Unsubscribe();
}

void LeaderboardConsumableItemsCreator::PreInit() {
  globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  iAPProvider = Service::Find<::Core::IAP::IAPProvider>();
  goalHelper = std::make_unique<MoneyGoalHelper>();
  leaderboardSettings.reset();
  saveData = {};
  bool unreadable = false;
  if (auto loaded = Load<ConsumableItemSaveData>())
    saveData = std::move(*loaded);
  else
    unreadable = Engine::PlayerPrefs::HasKey(Foundation::Core::LeaderboardService::uniqueID + uniqueID);
  // The items of a contest that ended while the game closed on its reward window.
  GrantPendingReward();
  auto* service = Service();
  const Foundation::Core::Settings* settings = service ? service->GetSettings(settingsUniqueID) : nullptr;
  if (!settings) return;
  if (!AcceptsSettings(*settings)) return;
  if (leaderboardRemoteHandler && !leaderboardRemoteHandler->HandleRemote(settings->localLeaderboardData.get())) {
    Engine::Log::Error("Something went wrong.. the leaderboard \"" + uniqueID + "\" cannot tune its start condition; it stays idle.");
    return;
  }
  if (unreadable) {
    // What the record held (a contest under way, a reward owed) is unknown: it ends unpaid, and
    // the pause between contests comes before the next, as after any end.
    Engine::Log::Warning("The leaderboard \"" + uniqueID + "\" cannot read its contest; it pays nothing and the next contest " +
                         "comes after the pause between contests.");
    SaveRecord();
    if (leaderboardRemoteHandler) leaderboardRemoteHandler->StartDelayBetweenLeaderboards();
  }
  leaderboardSettings = *settings;
  StartWatch();
}

bool LeaderboardConsumableItemsCreator::AcceptsSettings(const Foundation::Core::Settings&) const { return true; }

void LeaderboardConsumableItemsCreator::StartWatch() {
  if (!leaderboardSettings->isEnable) return;
  watching_ = true;
  std::weak_ptr<bool> self = alive_;
  ::Core::Infrastructure::CoroutineRunner::StartRoutine([](LeaderboardConsumableItemsCreator* creator, std::weak_ptr<bool> life) -> Engine::Routine {
    for (;;) {
      co_await Engine::WaitForSeconds{1.0f};
      if (life.expired()) co_return;
      if (creator->startCondition && creator->startCondition->CheckCondition()) {
        creator->watching_ = false;
        creator->Create();
        creator->startCondition->ResetCondition();
        co_return;
      }
    }
  }(this, self));
}

void LeaderboardConsumableItemsCreator::Create() {
  // One contest per run of the application: a new one begins only at a later start.
  if (created_ || !leaderboardSettings) return;
  created_ = true;
  Init();
  InitUI(*leaderboardSettings);
  Provider::FirstShow(spawnedConsumableItemMainUI);
}

void LeaderboardConsumableItemsCreator::Init() {
  HandleSaves();
  Subscribe();
}

void LeaderboardConsumableItemsCreator::HandleSaves() {
  if (IsStarted())
    HandleLoadedLeaderboard();
  else
    HandleGenerateLeaderboard();
}

void LeaderboardConsumableItemsCreator::HandleGenerateLeaderboard() {
  GenerateLeaderboard(*leaderboardSettings);
  if (auto* service = Service()) service->AddCreatorToAutoInit(uniqueID, settingsUniqueID);
  saveData.isStarted = true;
  SaveRecord();
  StartWorkTimer();
}

void LeaderboardConsumableItemsCreator::HandleLoadedLeaderboard() {
  auto& data = LeaderboardData();
  goalHelper->Init(&data);
  DrawIcons(data);
  BuildPlaces(data);
  GenerateBotBehaviors(data);
  StartSavedWorkTimer();
}

void LeaderboardConsumableItemsCreator::GenerateLeaderboard(const Foundation::Core::Settings& settings) {
  // Built in place: the bots keep the contest they were made for.
  saveData.leaderboardData = {};
  GenerateData(settings, saveData.leaderboardData);
  goalHelper->Init(&LeaderboardData());
  SaveRecord();
}

uint64_t LeaderboardConsumableItemsCreator::NextAreaCost() const {
  return globalData ? globalData->saveData->nextSpendAreaCost.value().value : 0;
}

void LeaderboardConsumableItemsCreator::GenerateData(const Foundation::Core::Settings& settings, ConsumableItemsWork& data) {
  const std::string playerName = globalData ? globalData->saveData->playerName.value() : std::string("Guest");
  int count = settings.charactersCount;
  if (count < 1) {
    Engine::Log::Warning("The leaderboard \"" + uniqueID + "\" has a field of " + std::to_string(count) + "; the contest holds the player alone.");
    count = 1;
  }
  // Bots draw distinct nicknames other than the player's name, so no two characters are equal and
  // the drawing ends however small the pool is. Removing every copy of a drawn name keeps the odds
  // of drawing again until a new name comes up.
  std::vector<std::string> pool;
  if (leaderboardBotsData)
    for (const auto& name : leaderboardBotsData->PossibleNicknames())
      if (name != playerName) pool.push_back(name);
  std::vector<std::string> distinct = pool;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  int botCount = count - 1;
  if (static_cast<int>(distinct.size()) < botCount) {
    Engine::Log::Warning("The leaderboard \"" + uniqueID + "\" has " + std::to_string(distinct.size()) + " nicknames for " +
                         std::to_string(botCount) + " bots; the contest gets " + std::to_string(distinct.size()) + " bots.");
    botCount = static_cast<int>(distinct.size());
  }
  const float cost = static_cast<float>(NextAreaCost());
  for (int i = 0; i < botCount; ++i) {
    const std::string name = pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    std::erase(pool, name);
    Character character(name, -1);
    data.leaderboardCharacterData.push_back(character);
    const float multiplier = Engine::Random::Range(startMoneyProgressMultiplier.x, startMoneyProgressMultiplier.y);
    data.goalProgress.push_back({character, static_cast<uint64_t>(multiplier * cost)});
  }
  Character player(playerName, -1);
  data.leaderboardCharacterData.push_back(player);
  data.goalProgress.push_back({player, 0});
  DrawIcons(data);
  data.playerData = data.leaderboardCharacterData.back();
  // The icon draw changed the player's copy in the list; the goal keys follow it.
  for (size_t i = 0; i < data.goalProgress.size(); ++i) data.goalProgress[i].Key = data.leaderboardCharacterData[i];
  BuildPlaces(data);
  GenerateBotBehaviors(data);
  if (auto* part = data.FindGoal(data.playerData)) part->Value = 0;
  std::stable_sort(data.leaderboardCharacterData.begin(), data.leaderboardCharacterData.end(),
                   [&data](const Character& a, const Character& b) { return data.FindGoal(a)->Value > data.FindGoal(b)->Value; });
}

void LeaderboardConsumableItemsCreator::DrawIcons(ConsumableItemsWork& data) {
  const auto* icons = leaderboardBotsData ? &leaderboardBotsData->PossibleIcons() : nullptr;
  const int iconCount = icons ? static_cast<int>(icons->size()) : 0;
  if (iconCount == 0) {
    Engine::Log::Warning("The leaderboard \"" + uniqueID + "\" has no icons; its characters show none.");
  }
  auto iconOf = [&](int index) -> std::shared_ptr<const Engine::Rendering::Sprite> {
    return index >= 0 && index < iconCount ? (*icons)[static_cast<size_t>(index)] : nullptr;
  };
  for (auto& character : data.leaderboardCharacterData) {
    if (character.characterIconIndex == -1 && iconCount > 0) character.characterIconIndex = Engine::Random::Range(0, iconCount);
    character.characterIcon = iconOf(character.characterIconIndex);
  }
  data.playerData.characterIcon = iconOf(data.playerData.characterIconIndex);
}

void LeaderboardConsumableItemsCreator::BuildPlaces(ConsumableItemsWork& data) {
  const int places = static_cast<int>(data.leaderboardCharacterData.size());
  data.rewardsList = rewards ? rewards->BuildRewardsList(places) : std::vector<ConsumableItemList>(static_cast<size_t>(places));
  data.leagueList = rewards ? rewards->BuildLeagueList(places) : std::vector<int>(static_cast<size_t>(places), 0);
}

void LeaderboardConsumableItemsCreator::GenerateBotBehaviors(ConsumableItemsWork& data) {
  bots.clear();
  botsNeedUpdate.clear();
  for (const auto& character : data.leaderboardCharacterData) {
    if (character == data.playerData) continue;
    ConsumableItemsBotBehavior* kind = botsBehaviorData ? botsBehaviorData->GetBot() : nullptr;
    if (!kind) {
      Engine::Log::Error("Something went wrong.. the leaderboard \"" + uniqueID + "\" has no bot kinds; its bots stand still.");
      return;
    }
    auto copy = kind->GetCopy();
    std::unique_ptr<ConsumableItemsBotBehavior> bot(static_cast<ConsumableItemsBotBehavior*>(copy.release()));
    std::weak_ptr<bool> self = alive_;
    bot->Init(MakeBotData(), character, &data, [this, self](auto* reporter) {
      if (!self.expired()) OnBotNeedUpdate(static_cast<ConsumableItemsBotBehavior*>(reporter));
    });
    bots.push_back(std::move(bot));
  }
}

void LeaderboardConsumableItemsCreator::OnBotNeedUpdate(ConsumableItemsBotBehavior* bot) {
  botsNeedUpdate.push_back(bot);
  if (!IsNeedBotUpdate()) return;
  UpdateCharactersOrder(true);
  botsNeedUpdate.clear();
  OnCharacterGoalChange.Invoke(this, LeaderboardData());
}

void LeaderboardConsumableItemsCreator::GoalHelper_OnCharacterGoalChange() {
  UpdateCharactersOrder(true);
  OnCharacterGoalChange.Invoke(this, LeaderboardData());
}

void LeaderboardConsumableItemsCreator::UpdateCharactersOrder(bool checkIfUIOpen) {
  auto& data = LeaderboardData();
  auto goalOf = [&data](const Character& c) {
    const auto* part = data.FindGoal(c);
    return part ? part->Value : 0;
  };
  std::stable_sort(data.leaderboardCharacterData.begin(), data.leaderboardCharacterData.end(),
                   [&](const Character& a, const Character& b) { return goalOf(a) > goalOf(b); });
  Provider::SortBarMap(spawnedConsumableItemMainUI, &data);
  Provider::RedrawCharacterBars(spawnedConsumableItemMainUI, checkIfUIOpen);
  SaveRecord();
}

int LeaderboardConsumableItemsCreator::PlayerPlace() const {
  const auto& list = saveData.leaderboardData.leaderboardCharacterData;
  const auto it = std::find(list.begin(), list.end(), saveData.leaderboardData.playerData);
  return 1 + static_cast<int>(it - list.begin());
}

void LeaderboardConsumableItemsCreator::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  for (auto& entry : saveData.purchasedProducts)
    if (entry.productID == product.id) {
      ++entry.purchaseCount;
      return;
    }
  saveData.purchasedProducts.push_back({product.id, 1});
}

void LeaderboardConsumableItemsCreator::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  if (goalHelper) goalSubscription_ = goalHelper->OnCharacterGoalChange.Add([this](const Character&, uint64_t) { GoalHelper_OnCharacterGoalChange(); });
  if (iAPProvider)
    purchaseSubscription_ =
        iAPProvider->OnProductPurchased.Add([this](const ::Core::IAP::IAPProductData& product) { IAPProvider_OnProductPurchased(product); });
}

void LeaderboardConsumableItemsCreator::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (goalHelper && goalSubscription_) goalHelper->OnCharacterGoalChange.Remove(goalSubscription_);
  if (iAPProvider && purchaseSubscription_ && Service::Find<::Core::IAP::IAPProvider>() == iAPProvider)
    iAPProvider->OnProductPurchased.Remove(purchaseSubscription_);
  goalSubscription_ = purchaseSubscription_ = 0;
}

void LeaderboardConsumableItemsCreator::InitUI(const Foundation::Core::Settings& settings) {
  spawnedConsumableItemMainUI = Provider::Create<UI::LeaderboardCondumableItem_MainUI>(consumableItemMainUITemplate, settings);
  spawnedConsumableItemOnScreenButtonUI = Provider::CreateButton<UI::LeaderboardButtonUI>(consumableItemOnScreenButtonUITemplate);
  OnInitUI();
  std::weak_ptr<bool> self = alive_;
  Engine::Tweening::DOVirtual::DelayedCall(0.1f, [this, self] {
    if (self.expired() || !leaderboardSettings) return;
    Provider::Init(spawnedConsumableItemMainUI, *leaderboardSettings, &LeaderboardData());
    Provider::InitButton(spawnedConsumableItemOnScreenButtonUI, this, [this, self] {
      if (self.expired()) return;
      UpdateCharactersOrder(false);
      Provider::Show(spawnedConsumableItemMainUI);
    });
    if (spawnedConsumableItemMainUI)
      closeSubscription_ = spawnedConsumableItemMainUI->OnCloseButtonClick.Add([this, self](auto*) {
        if (!self.expired()) SpawnedConsumableItemMainUI_OnCloseButtonClick();
      });
  }, true);
}

void LeaderboardConsumableItemsCreator::SpawnedConsumableItemMainUI_OnCloseButtonClick() { Provider::Hide(spawnedConsumableItemMainUI, nullptr); }

void LeaderboardConsumableItemsCreator::ProcessLeaderboardEnd() {
  auto& data = LeaderboardData();
  const size_t place = static_cast<size_t>(PlayerPlace() - 1);
  const ConsumableItemList reward = place < data.rewardsList.size() ? data.rewardsList[place] : ConsumableItemList{};
  ShowRewardUI(reward);
  if (spawnedConsumableItemMainUI && closeSubscription_) spawnedConsumableItemMainUI->OnCloseButtonClick.Remove(closeSubscription_);
  closeSubscription_ = 0;
  std::weak_ptr<bool> self = alive_;
  Provider::Hide(spawnedConsumableItemMainUI, [this, self] {
    if (!self.expired()) Provider::Despawn(spawnedConsumableItemMainUI);
  });
  Provider::HideButton(spawnedConsumableItemOnScreenButtonUI, [this, self] {
    if (!self.expired()) Provider::Despawn(spawnedConsumableItemOnScreenButtonUI);
  });
  saveData.isStarted = false;
  // Kept until collected: a game closed on the reward window still pays it.
  saveData.pendingReward.clear();
  for (auto* item : reward)
    if (item) saveData.pendingReward.push_back(item->uniqueID);
  SaveRecord();
  // The saved pause runs from this end, also while the game is closed; the start condition waits
  // for it before the next contest.
  if (leaderboardRemoteHandler) leaderboardRemoteHandler->StartDelayBetweenLeaderboards();
  Unsubscribe();
}

void LeaderboardConsumableItemsCreator::ShowRewardUI(const ConsumableItemList& reward) {
  spawnedRewardUI = Provider::Create<UI::LeaderboardConsumableItem_RewardUI>(rewardUITemplate);
  auto handler = std::make_shared<ConsumableItemRewardHandler>(reward);
  std::weak_ptr<bool> self = alive_;
  Provider::Init(spawnedRewardUI, &LeaderboardData(), handler.get(), LeaderboardData().playerData, reward,
                 std::function<void(const ConsumableItemList&)>([this, self, handler](const ConsumableItemList& list) {
                   if (!self.expired()) ProcessReward(list);
                 }));
  Provider::Show(spawnedRewardUI);
  if (!spawnedRewardUI) return;
  hideRequestSubscription_ = spawnedRewardUI->OnHideRequest.Add([this, self] {
    if (self.expired() || !spawnedRewardUI) return;
    spawnedRewardUI->OnHideRequest.Remove(hideRequestSubscription_);
    Provider::Hide(spawnedRewardUI, [this, self] {
      if (!self.expired()) Provider::Despawn(spawnedRewardUI);
    });
  });
}

void LeaderboardConsumableItemsCreator::ProcessReward(const ConsumableItemList& reward) {
  ConsumableItemRewardHandler::Grant(reward);
  saveData.pendingReward.clear();
  SaveRecord();
}

void LeaderboardConsumableItemsCreator::GrantPendingReward() {
  if (saveData.pendingReward.empty()) return;
  ConsumableItemList items;
  for (const auto& id : saveData.pendingReward) {
    ::Core::ConsumableItems::ConsumableItem* found = nullptr;
    if (rewards)
      for (const auto& part : rewards->Rewards()) {
        for (auto* item : part.reward)
          if (item && item->uniqueID == id) found = item;
        if (found) break;
      }
    if (found)
      items.push_back(found);
    else
      Engine::Log::Warning("The leaderboard \"" + uniqueID + "\" no longer knows the reward item \"" + id + "\"; it is not granted.");
  }
  Engine::Log::Info("The leaderboard \"" + uniqueID + "\" grants the reward of its last contest, which was not collected.");
  ProcessReward(items);
}

}  // namespace Features::Leaderboard::ConsumableItems
