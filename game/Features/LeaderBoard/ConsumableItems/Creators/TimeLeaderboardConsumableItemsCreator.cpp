#include "game/Features/LeaderBoard/ConsumableItems/Creators/TimeLeaderboardConsumableItemsCreator.h"

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/IAP/Products/IAPProducts.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/LeaderboardCondumableItem_MainUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Features::Leaderboard::ConsumableItems {

TimeLeaderboardConsumableItemsCreator::~TimeLeaderboardConsumableItemsCreator() {
  *alive_ = false;
  Unsubscribe();
}

bool TimeLeaderboardConsumableItemsCreator::AcceptsSettings(const Foundation::Core::Settings& settings) const {
  if (dynamic_cast<const Foundation::Core::TimeLocalLeaderboardData*>(settings.localLeaderboardData.get())) return true;
  Engine::Log::Error("Something went wrong.. the leaderboard \"" + uniqueID + "\" needs timed settings; it stays idle.");
  return false;
}

void TimeLeaderboardConsumableItemsCreator::Init() {
  if (workTimer && timerSubscription_) workTimer->OnComplete.Remove(timerSubscription_);
  timerSubscription_ = 0;
  workTimer = std::make_unique<::Core::Helpers::SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(), settingsUniqueID);
  HandleSaves();
  Subscribe();
}

void TimeLeaderboardConsumableItemsCreator::HandleSaves() {
  timerSubscription_ = workTimer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { WorkTimer_OnComplete(); });
  LeaderboardConsumableItemsCreator::HandleSaves();
}

void TimeLeaderboardConsumableItemsCreator::Unsubscribe() {
  LeaderboardConsumableItemsCreator::Unsubscribe();
  if (workTimer && timerSubscription_) workTimer->OnComplete.Remove(timerSubscription_);
  timerSubscription_ = 0;
}

void TimeLeaderboardConsumableItemsCreator::WorkTimer_OnComplete() { ProcessLeaderboardEnd(); }

void TimeLeaderboardConsumableItemsCreator::StartWorkTimer() {
  const auto* time = dynamic_cast<const Foundation::Core::TimeLocalLeaderboardData*>(leaderboardSettings->localLeaderboardData.get());
  // A new contest's own end: a run an earlier contest left in the record is not taken over.
  workTimer->saveData = {};
  workTimer->Start(time ? time->workTime_seconds : 0, true);
}

void TimeLeaderboardConsumableItemsCreator::StartSavedWorkTimer() {
  std::weak_ptr<bool> self = alive_;
  Engine::Tweening::DOVirtual::DelayedCall(1.0f, [this, self] {
    if (self.expired() || !workTimer) return;
    if (workTimer->HasSavedTimer()) {
      workTimer->StartSavedTimer();
      return;
    }
    // The contest's end was not saved or cannot be read: ended now, it would pay a place the
    // player has not reached. It runs a full time again instead.
    Engine::Log::Warning("The leaderboard \"" + uniqueID + "\" has a contest under way but no readable end under \"" +
                         settingsUniqueID + "\"; the contest runs its full time again from now and pays nothing now.");
    StartWorkTimer();
  }, true);
}

void TimeLeaderboardConsumableItemsCreator::OnInitUI() {
  if (spawnedConsumableItemMainUI) spawnedConsumableItemMainUI->InitTimerUI(workTimer.get());
}

ConsumableItemsBotBehaviorData TimeLeaderboardConsumableItemsCreator::MakeBotData() {
  ConsumableItemsBotBehaviorData data;
  std::weak_ptr<bool> self = alive_;
  data.getTimeProgressFunc = [this, self] { return self.expired() ? 1.0f : TimeProgress(); };
  data.getIAPPointsFunc = [this, self] { return self.expired() ? 0 : GetIAPPoints(); };
  return data;
}

int TimeLeaderboardConsumableItemsCreator::GetIAPPoints() const {
  int points = 0;
  for (const auto& entry : saveData.purchasedProducts)
    if (const auto* product = ::Core::IAP::IAPProducts::StaticGetProductDataByID(entry.productID))
      points += static_cast<int>(product->grade) * entry.purchaseCount;
  return points;
}

void TimeLeaderboardConsumableItemsCreator::SetAreaOpened(const std::string& areaID) {
  const auto* area = ::Core::Businesses::AllSpendAreaData::GetSpendAreaData(areaID);
  if (!area) {
    Engine::Log::Warning("No spend area \"" + areaID + "\" to open.");
    return;
  }
  ::Core::Infrastructure::Saves::SaveLoadSystem::Save(areaID, ::Core::Businesses::SpendArea::SaveData{false, area->openCost});
}

}  // namespace Features::Leaderboard::ConsumableItems
