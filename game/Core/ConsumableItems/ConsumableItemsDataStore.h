#pragma once
// The inventory of owned reward goods, saved under "consumable_data".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "engine/dotnet/Dictionary.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::ConsumableItems {

class ConsumableItemsDataStore : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct ConsumableItemSaveData {
    std::string itemID;
    uint64_t count = 0;
    ENGINE_JSON_FIELDS(ConsumableItemSaveData, itemID, count)
  };
  struct SaveData {
    std::vector<ConsumableItemSaveData> consumableItems;
    ENGINE_JSON_FIELDS(SaveData, consumableItems)
  };
  using ItemEvent = Engine::Event<ConsumableItem*, uint64_t, const std::string&>;

  static inline const char* const UniqueID = "consumable_data";
  static inline ConsumableItemsDataStore* Instance = nullptr;

  std::vector<Engine::Ptr<ConsumableItem>> allConsumableItems;
  SaveData saveData;
  Engine::Dictionary<ConsumableItem*, uint64_t> consumableItemsMap;
  ItemEvent OnItemValueAdded;
  ItemEvent OnItemValueChanged;
  ItemEvent OnItemValueRemoved;

  ~ConsumableItemsDataStore() override;
  void OnServiceCreated() override;
  // Authoring: every consumable item among the project's assets, in their order.
  void FindAllConsumableItems(const std::vector<Engine::Ptr<Engine::DataAsset>>& projectAssets);

  // Without a registered store these log and do nothing.
  static void Add(ConsumableItem* item, uint64_t amount, const std::string& place);
  static void Remove(ConsumableItem* item, uint64_t amount, const std::string& place);
  static void Use(ConsumableItem* item);
  uint64_t Count(ConsumableItem* item) const;
  // "id: count" and a line break per owned item; empty when nothing is owned.
  std::string GetValueString() const;
  // Saved entries no item of the list has, kept as saved and written back with every save, so
  // that a build that knows them again finds their counts.
  const std::vector<ConsumableItemSaveData>& UnknownEntries() const { return unknownEntries_; }
  // The owned items that are a T (or derive from it) with their counts, in inventory order.
  template <class T>
  static Engine::Dictionary<T*, uint64_t> GetItemsByType() {
    Engine::Dictionary<T*, uint64_t> found;
    if (!Instance) return found;
    for (const auto& entry : Instance->consumableItemsMap)
      if (auto* item = dynamic_cast<T*>(entry.first)) found.Add(item, entry.second);
    return found;
  }

 private:
  static void Add(ConsumableItem* item, uint64_t amount) { Add(item, amount, ""); }
  static void Remove(ConsumableItem* item, uint64_t amount) { Remove(item, amount, ""); }
  void Load();
  void Save();

  std::vector<ConsumableItemSaveData> unknownEntries_;
};

}  // namespace Core::ConsumableItems
