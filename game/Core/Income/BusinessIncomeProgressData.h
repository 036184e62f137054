#pragma once
// The idle-income state of one business: its income level, the income accrued and not collected
// (in Bill units, with a fraction) and whether it collects by itself.
#include <memory>

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Core::Income {

struct BusinessIncomeProgressData {
  LocationKey locationKey = LocationKey::None;
  int level = 1;
  float incomeValue = 0.0f;
  bool isAutoCollectEnabled = false;

  ENGINE_JSON_FIELDS(BusinessIncomeProgressData, locationKey, level, incomeValue, isAutoCollectEnabled)

  Engine::Event<float>& OnIncomeValueChanged() { return *onIncomeValueChanged; }
  // Kept by widgets that may outlive a reload of the records.
  std::shared_ptr<Engine::Event<float>> OnIncomeValueChangedShared() const { return onIncomeValueChanged; }
  void SetIncomeValue(float value) {
    incomeValue = value;
    onIncomeValueChanged->Invoke(value);
  }

 private:
  std::shared_ptr<Engine::Event<float>> onIncomeValueChanged = std::make_shared<Engine::Event<float>>();
};

}  // namespace Core::Income
