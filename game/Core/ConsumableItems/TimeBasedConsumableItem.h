#pragma once
// An item that grants something for a length of time.

#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::ConsumableItems {

class TimeBasedConsumableItem : public ConsumableItem {
 public:
  virtual float Duration_seconds() const { return duration_seconds; }
  virtual void SetDuration_seconds(float value) { duration_seconds = value; }
  void Use() override {}
  // The description with the duration in seconds as a plain number (90.5 stays 90.5).
  std::string GetDescription() const override;

  float duration_seconds = 0.0f;
};

}  // namespace Core::ConsumableItems
