#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/Extensions/EditorTools.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::ConsumableItems {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

ConsumableItemsDataStore::~ConsumableItemsDataStore() {
  if (Instance == this) Instance = nullptr;
}

void ConsumableItemsDataStore::OnServiceCreated() {
  Instance = this;
  Load();
  for (auto& item : allConsumableItems)
    if (item) item->Init();
}

void ConsumableItemsDataStore::FindAllConsumableItems(const std::vector<Engine::Ptr<Engine::DataAsset>>& projectAssets) {
  allConsumableItems.clear();
  for (const auto& asset : projectAssets)
    if (auto item = asset.As<ConsumableItem>()) allConsumableItems.push_back(item);
  EditorTools::SetDirty(this);
}

// An entry no listed item has, or one saved again, must not stop the load nor lose a count: the
// first is kept apart and saved back as it was, the second adds to the count of the first.
void ConsumableItemsDataStore::Load() {
  saveData = SaveLoadSystem::Load<SaveData>(UniqueID);
  consumableItemsMap.Clear();
  unknownEntries_.clear();
  for (const auto& entry : saveData.consumableItems) {
    ConsumableItem* found = nullptr;
    for (auto& item : allConsumableItems) {
      if (item && item->uniqueID == entry.itemID) {
        found = item.get();
        break;
      }
    }
    if (!found) {
      Engine::Log::Warning("Saved consumable item \"" + entry.itemID + "\" (" + std::to_string(entry.count) +
                           ") matches no known item; it is kept as saved.");
      unknownEntries_.push_back(entry);
      continue;
    }
    uint64_t earlier = 0;
    if (!consumableItemsMap.TryGetValue(found, earlier)) {
      consumableItemsMap[found] = entry.count;
      continue;
    }
    // Saturates: two counts near the top must not wrap to a small one.
    const uint64_t total = earlier > UINT64_MAX - entry.count ? UINT64_MAX : earlier + entry.count;
    Engine::Log::Warning("Consumable item \"" + entry.itemID + "\" is saved more than once; its counts " +
                         std::to_string(earlier) + " and " + std::to_string(entry.count) + " are added up.");
    consumableItemsMap[found] = total;
  }
}

void ConsumableItemsDataStore::Save() {
  SaveData fresh;
  for (const auto& [item, count] : consumableItemsMap) fresh.consumableItems.push_back({item->uniqueID, count});
  fresh.consumableItems.insert(fresh.consumableItems.end(), unknownEntries_.begin(), unknownEntries_.end());
  saveData = fresh;
  SaveLoadSystem::Save(UniqueID, saveData);
}

void ConsumableItemsDataStore::Add(ConsumableItem* item, uint64_t amount, const std::string& place) {
  if (!Instance || !item) {
    Engine::Log::Error("ConsumableItemsDataStore is not registered; the item is not added.");
    return;
  }
  auto& self = *Instance;
  uint64_t& count = self.consumableItemsMap[item];
  // As when loading: past the largest count the largest is kept, not a count wrapped to nearly none.
  if (amount > std::numeric_limits<uint64_t>::max() - count) {
    Engine::Log::Warning("ConsumableItemsDataStore: adding " + std::to_string(amount) + " of \"" + item->uniqueID +
                         "\" passes the largest count; the largest is kept.");
    count = std::numeric_limits<uint64_t>::max();
  } else {
    count += amount;
  }
  const uint64_t now = count;
  self.Save();
  self.OnItemValueChanged.Invoke(item, now, place);
  self.OnItemValueAdded.Invoke(item, amount, place);
}

void ConsumableItemsDataStore::Remove(ConsumableItem* item, uint64_t amount, const std::string& place) {
  if (!Instance || !item) {
    Engine::Log::Error("ConsumableItemsDataStore is not registered; the item is not removed.");
    return;
  }
  auto& self = *Instance;
  uint64_t owned = 0;
  if (!self.consumableItemsMap.TryGetValue(item, owned)) {
    Engine::Log::Info("Something went wrong. You try to spend more items than you have..");
    return;
  }
  const uint64_t now = owned > amount ? owned - amount : 0;
  self.consumableItemsMap[item] = now;
  self.OnItemValueChanged.Invoke(item, now, place);
  self.OnItemValueRemoved.Invoke(item, amount, place);
  if (now == 0) self.consumableItemsMap.Remove(item);
  self.Save();
}

void ConsumableItemsDataStore::Use(ConsumableItem* item) {
  if (item) item->Use();
}

std::string ConsumableItemsDataStore::GetValueString() const {
  std::string text;
  for (const auto& [item, count] : consumableItemsMap) text += item->uniqueID + ": " + std::to_string(count) + "\n";
  return text;
}

uint64_t ConsumableItemsDataStore::Count(ConsumableItem* item) const {
  uint64_t owned = 0;
  consumableItemsMap.TryGetValue(item, owned);
  return owned;
}

}  // namespace Core::ConsumableItems
