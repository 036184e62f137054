#pragma once
// The shop's view of a business's manager record, kept by that business's manager spot under its
// id: whether the first free hire was shown, whether the manager is bought and the work time left.
// Saving changes these fields in the stored record and keeps the spot's other members (its
// analytics counters).
#include <string>

#include "engine/data/Json.h"

namespace Core::Shop {

struct ManagerSaveData {
  bool isShowedFirstFree = false;
  bool isPurchased = false;
  float workTimeRemain = -1.0f;
  ENGINE_JSON_FIELDS(ManagerSaveData, isShowedFirstFree, isPurchased, workTimeRemain)

  static ManagerSaveData Load(const std::string& key);
  void Save(const std::string& key) const;
};

}  // namespace Core::Shop
