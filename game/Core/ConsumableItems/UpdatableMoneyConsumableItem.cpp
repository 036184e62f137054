#include "game/Core/ConsumableItems/UpdatableMoneyConsumableItem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Numeric.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::ConsumableItems {

using ::Infrastructure::Currencies::Currency;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void UpdatableMoneyConsumableItem::Init() {
  if (!Service::Has<GlobalData>()) {
    Engine::Log::Error("<color=red>Something went wrong.. GlobalData is not registered; \"" + uniqueID +
                           "\" keeps its amount.</color>",
                       this);
    return;
  }
  globalData = Engine::Ptr<GlobalData>(Service::Get<GlobalData>());
  updateIntervalInSeconds = ::Infrastructure::Services::UserExperienceData::moneyOffersUpdateIntervalInSeconds();
  auto& cost = globalData->saveData->nextSpendAreaCost;
  Recompute(cost.value());
  // A second initialisation over the same player data follows the cost once.
  cost.OnValueChanged.Remove(this, &UpdatableMoneyConsumableItem::NextSpendAreaCost_OnValueChanged);
  cost.OnValueChanged.Add(this, &UpdatableMoneyConsumableItem::NextSpendAreaCost_OnValueChanged);
}

void UpdatableMoneyConsumableItem::ForceUpdate() {
  if (!globalData) {
    Engine::Log::Warning("\"" + uniqueID + "\" is not initialised; its amount is not recomputed.", this);
    return;
  }
  Recompute(globalData->saveData->nextSpendAreaCost.value());
}

bool UpdatableMoneyConsumableItem::IsUpdateCooldown() const {
  return Engine::Time::realtimeSinceStartup() - lastUpdateTime < updateIntervalInSeconds;
}

bool UpdatableMoneyConsumableItem::Equals(const ConsumableItem& other) const {
  const auto* pack = dynamic_cast<const UpdatableMoneyConsumableItem*>(&other);
  return pack && pack->uniqueID == uniqueID && pack->currency == currency &&
         pack->spendAreaCostMultiplier == spendAreaCostMultiplier && pack->updateIntervalInSeconds == updateIntervalInSeconds;
}

uint64_t UpdatableMoneyConsumableItem::AmountFor(float multiplier, uint64_t cost) {
  const float product = multiplier * static_cast<float>(cost);
  return Engine::Numeric::TruncateToUInt64(product);
}

void UpdatableMoneyConsumableItem::Recompute(const Currency& cost) {
  currency.value = AmountFor(spendAreaCostMultiplier, cost.value);
  lastUpdateTime = Engine::Time::realtimeSinceStartup();
  OnValueChanged.Invoke(currency.value);
}

// A change inside the interval is dropped, not kept for later: the next change or ForceUpdate
// takes the cost of its own moment.
void UpdatableMoneyConsumableItem::NextSpendAreaCost_OnValueChanged(Currency cost) {
  if (IsUpdateCooldown()) return;
  Recompute(cost);
}

}  // namespace Core::ConsumableItems
