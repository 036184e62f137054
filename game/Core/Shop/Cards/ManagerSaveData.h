#pragma once
// The shop's view of a business's manager record, kept by that business's manager spot under its
// id: whether the first free hire was shown, whether the manager is bought, the work time left and
// the end of a temporary hire.
// Saving changes these fields in the stored record and keeps the spot's other members (its
// analytics counters).
#include <cstdint>
#include <string>

#include "engine/data/Json.h"

namespace Core::Shop {

struct ManagerSaveData {
  bool isShowedFirstFree = false;
  bool isPurchased = false;
  float workTimeRemain = -1.0f;
  // The spot's own end of a temporary hire (0: none, a hire for good).
  int64_t endTime = 0;
  ENGINE_JSON_FIELDS(ManagerSaveData, isShowedFirstFree, isPurchased, workTimeRemain, endTime)

  static ManagerSaveData Load(const std::string& key);
  void Save(const std::string& key) const;
};

}  // namespace Core::Shop
