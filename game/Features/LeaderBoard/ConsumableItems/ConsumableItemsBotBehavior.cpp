#include "game/Features/LeaderBoard/ConsumableItems/ConsumableItemsBotBehavior.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Features::Leaderboard::ConsumableItems {

using ::Infrastructure::Services::Service;

namespace {
Engine::Vector2 Scaled(Engine::Vector2 range, float by) { return {range.x * by, range.y * by}; }
float Draw(Engine::Vector2 range) { return Engine::Random::Range(range.x, range.y); }
}  // namespace

ConsumableItemsBotBehavior::~ConsumableItemsBotBehavior() {
  *alive = false;
  if (incomeCounter && incomeSubscription) incomeCounter->OnIncomeCalculated.Remove(incomeSubscription);
}

void ConsumableItemsBotBehavior::Init(const ConsumableItemsBotBehaviorData& data, const Foundation::Data::IconLeaderboardCharacterData& character,
                                      Work* contest, Callback onUpdated) {
  globalData = Service::Find<::Infrastructure::Services::GlobalData>();
  userTimeTracker = Service::Find<::Infrastructure::Services::UserTimeTracker>();
  incomeCounter = Service::Find<::Core::Income::IncomeCounter>();
  botData = character;
  aditionalData = data;
  onUpdatedCallback = std::move(onUpdated);
  workLeaderboardData = contest;
  UpdateCoefByTime();
  std::weak_ptr<bool> self = alive;
  Engine::Tweening::DOVirtual::DelayedCall(0.1f, [this, self] {
    if (!self.expired()) CalculateOfflineIncome();
  }, true);
  Engine::Tweening::DOVirtual::DelayedCall(0.5f, [this, self] {
    if (!self.expired()) nickname = botData.nickname;
  }, true);
  if (!ListensToIncome()) return;
  Engine::Tweening::DOVirtual::DelayedCall(1.0f, [this, self] {
    if (self.expired() || !incomeCounter || incomeSubscription) return;
    incomeSubscription = incomeCounter->OnIncomeCalculated.Add(
        [this](TimeType type, const ::Core::Income::IncomeCounter::CalculateValuePart&) { IncomeCounter_OnIncomeCalculated(type); });
  }, true);
}

std::unique_ptr<ConsumableItemsBotBehavior::BotBehavior> ConsumableItemsBotBehavior::GetCopy() const {
  auto copy = MakeSameKind();
  copy->updateTimeType = updateTimeType;
  copy->onlineProgressionCoef = onlineProgressionCoef;
  copy->onlineProgressionNextAreaMultiplier = onlineProgressionNextAreaMultiplier;
  copy->onlineProgressionCoefTimeMultiplier = onlineProgressionCoefTimeMultiplier;
  copy->calculatedOnlineProgressionCoef = calculatedOnlineProgressionCoef;
  copy->calculatedOnlineProgressionNextAreaMultiplier = calculatedOnlineProgressionNextAreaMultiplier;
  copy->minMaxCalculatedOfflineTime_seconds = minMaxCalculatedOfflineTime_seconds;
  copy->offlineProgressionCoefMultiplier = offlineProgressionCoefMultiplier;
  copy->offlineProgressionCoefTimeMultiplier = offlineProgressionCoefTimeMultiplier;
  copy->calculatedofflineProgressionCoefMultiplier = calculatedofflineProgressionCoefMultiplier;
  copy->onlineRVProgressionReduceCoef = onlineRVProgressionReduceCoef;
  copy->onlineRVProgressionReduceTimeCoef = onlineRVProgressionReduceTimeCoef;
  copy->calculatedOnlineRVProgressionReduceCoef = calculatedOnlineRVProgressionReduceCoef;
  copy->onlineIAPProgressionReduceCoef = onlineIAPProgressionReduceCoef;
  copy->onlineIAPProgressionReduceTimeCoef = onlineIAPProgressionReduceTimeCoef;
  copy->calculatedOnlineIAPProgressionReduceCoef = calculatedOnlineIAPProgressionReduceCoef;
  copy->globalData = globalData;
  copy->userTimeTracker = userTimeTracker;
  copy->incomeCounter = incomeCounter;
  copy->botData = botData;
  copy->aditionalData = aditionalData;
  copy->workLeaderboardData = workLeaderboardData;
  copy->onUpdatedCallback = onUpdatedCallback;
  return copy;
}

void ConsumableItemsBotBehavior::UpdateCoefByTime() {
  const float p = aditionalData.getTimeProgressFunc ? aditionalData.getTimeProgressFunc() : 0.0f;
  const float a = onlineProgressionCoefTimeMultiplier.Evaluate(p);
  calculatedOnlineProgressionCoef = Scaled(onlineProgressionCoef, a);
  calculatedOnlineProgressionNextAreaMultiplier = onlineProgressionNextAreaMultiplier * a;
  calculatedofflineProgressionCoefMultiplier = Scaled(offlineProgressionCoefMultiplier, offlineProgressionCoefTimeMultiplier.Evaluate(p));
  calculatedOnlineRVProgressionReduceCoef = Scaled(onlineRVProgressionReduceCoef, onlineRVProgressionReduceTimeCoef.Evaluate(p));
  calculatedOnlineIAPProgressionReduceCoef = Scaled(onlineIAPProgressionReduceCoef, onlineIAPProgressionReduceTimeCoef.Evaluate(p));
}

void ConsumableItemsBotBehavior::CalculateOfflineIncome() {
  if (!userTimeTracker || !incomeCounter) return;
  const double t = userTimeTracker->OfflineTime().TotalSeconds();
  const float min = minMaxCalculatedOfflineTime_seconds.x, max = minMaxCalculatedOfflineTime_seconds.y;
  if (t <= min) return;
  if (t > static_cast<double>(5.0f * max)) return;
  const double clamped = std::clamp(t, static_cast<double>(min), static_cast<double>(std::max(min, max)));
  const float window = incomeCounter->GetTimeTypeValue(updateTimeType);
  if (!(window > 0.0f)) {
    Engine::Log::Error("Something went wrong.. the bot's measuring window has no length; no catch-up.");
    return;
  }
  const float share = Draw(calculatedofflineProgressionCoefMultiplier) * static_cast<float>(NextAreaCost());
  AddToGoal(static_cast<int64_t>(clamped / window * static_cast<double>(share)));
}

void ConsumableItemsBotBehavior::CalculateIncome() {
  if (!incomeCounter) return;
  uint64_t base = incomeCounter->GetAllIncomePerLastTime(updateTimeType);
  if (base == 0) base = static_cast<uint64_t>(calculatedOnlineProgressionNextAreaMultiplier * static_cast<float>(NextAreaCost()));
  const float k = Draw(calculatedOnlineProgressionCoef);
  const int rv = static_cast<int>(Draw(calculatedOnlineRVProgressionReduceCoef) * static_cast<float>(incomeCounter->GetAvarageRVLastTime(updateTimeType)));
  const int points = aditionalData.getIAPPointsFunc ? aditionalData.getIAPPointsFunc() : 0;
  const int iap = static_cast<int>(static_cast<float>(points) * Draw(calculatedOnlineIAPProgressionReduceCoef));
  const int64_t increment = static_cast<int64_t>((k - static_cast<float>(rv) - static_cast<float>(iap)) * static_cast<float>(base));
  AddToGoal(increment);
  lastAddedValue = static_cast<uint64_t>(increment);
  lastAddedFormatedValue = ::SimpleTypeExtentions::FormatToBigNumber(lastAddedValue);
}

void ConsumableItemsBotBehavior::IncomeCounter_OnIncomeCalculated(TimeType timeType) {
  if (timeType != updateTimeType) return;
  UpdateCoefByTime();
  CalculateIncome();
}

uint64_t ConsumableItemsBotBehavior::NextAreaCost() const {
  return globalData ? globalData->saveData->nextSpendAreaCost.value().value : 0;
}

void ConsumableItemsBotBehavior::AddToGoal(int64_t change) {
  if (!workLeaderboardData) return;
  if (auto* part = workLeaderboardData->FindGoal(botData)) {
    const uint64_t drop = 0 - static_cast<uint64_t>(change);
    if (change < 0 && drop > part->Value)
      part->Value = 0;
    else
      part->Value += static_cast<uint64_t>(change);
  }
  if (onUpdatedCallback) onUpdatedCallback(this);
}

}  // namespace Features::Leaderboard::ConsumableItems
