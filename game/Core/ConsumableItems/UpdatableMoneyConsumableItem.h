#pragma once
// A money pack whose size follows the location's progress: a share of the next spend area's cost,
// recomputed when that cost changes, but at most once per interval.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::ConsumableItems {

class UpdatableMoneyConsumableItem : public CurrencyConsumableItem {
 public:
  Engine::Event<uint64_t> OnValueChanged;
  float spendAreaCostMultiplier = 0.0f;
  // Replaced by the remote value when the item is initialised.
  float updateIntervalInSeconds = 300.0f;
  // Seconds since the application started, at the last recomputation.
  float lastUpdateTime = 0.0f;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  // Takes the player data and the remote interval, sizes the pack from the next spend area's cost
  // and follows that cost from then on.
  void Init() override;
  // Sizes the pack from the cost of this moment, whatever the interval.
  void ForceUpdate();
  bool IsUpdateCooldown() const;
  // Only another pack of this kind with the same id, amount, multiplier and interval.
  bool Equals(const ConsumableItem& other) const override;

  // multiplier × cost in single precision, as a whole amount: a negative or not-a-number product
  // gives 0, one beyond the amount's range the largest amount.
  static uint64_t AmountFor(float multiplier, uint64_t cost);

 private:
  void Recompute(const ::Infrastructure::Currencies::Currency& cost);
  void NextSpendAreaCost_OnValueChanged(::Infrastructure::Currencies::Currency cost);
};

}  // namespace Core::ConsumableItems
