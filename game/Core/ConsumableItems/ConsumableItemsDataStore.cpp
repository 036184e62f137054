#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"

#include "engine/core/Log.h"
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

void ConsumableItemsDataStore::Load() {
  saveData = SaveLoadSystem::Load<SaveData>(UniqueID);
  consumableItemsMap.Clear();
  for (const auto& entry : saveData.consumableItems) {
    for (auto& item : allConsumableItems) {
      if (item && item->uniqueID == entry.itemID) {
        consumableItemsMap[item.get()] = entry.count;
        break;
      }
    }
  }
}

void ConsumableItemsDataStore::Save() {
  SaveData fresh;
  for (const auto& [item, count] : consumableItemsMap) fresh.consumableItems.push_back({item->uniqueID, count});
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
  count += amount;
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

uint64_t ConsumableItemsDataStore::Count(ConsumableItem* item) const {
  uint64_t owned = 0;
  consumableItemsMap.TryGetValue(item, owned);
  return owned;
}

}  // namespace Core::ConsumableItems
