#pragma once
// One list saved under its own key on every change, stored as {"items":[...],"uniqueID":K}.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/PreferenceStore.h"
#include "game/Infrastructure/Saves/SaveInterfaces.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

template <class T>
class StoredList : public Core::Infrastructure::Saves::ISaveLoadData {
 public:
  // The list object itself, shared: `Load` puts a new object in its place, so whoever kept the
  // old one keeps what it held.
  std::shared_ptr<std::vector<T>> items = std::make_shared<std::vector<T>>();
  std::string uniqueID;
  // Raised with the live list on each change.
  Engine::Event<std::vector<T>&> OnCollectionChanged;

  StoredList() = default;
  explicit StoredList(std::string key) : uniqueID(std::move(key)) {}

  // In memory only: neither saves nor raises.
  T& operator[](size_t index) { return (*items)[index]; }
  const T& operator[](size_t index) const { return (*items)[index]; }

  int Count() const { return static_cast<int>(items->size()); }
  bool IsReadOnly() const { return false; }
  bool Contains(const T& item) const { return std::find(items->begin(), items->end(), item) != items->end(); }
  void CopyTo(T* array, int arrayIndex) const { std::copy(items->begin(), items->end(), array + arrayIndex); }
  auto begin() { return items->begin(); }
  auto end() { return items->end(); }
  auto begin() const { return items->cbegin(); }
  auto end() const { return items->cend(); }

  void Add(const T& item) {
    items->push_back(item);
    Save();
    OnCollectionChanged.Invoke(*items);
  }
  template <class C>
  void AddRange(const C& collection) {
    for (const auto& e : collection) items->push_back(e);
    Save();
    OnCollectionChanged.Invoke(*items);
  }
  bool Remove(const T& item) {
    auto it = std::find(items->begin(), items->end(), item);
    if (it == items->end()) return false;
    items->erase(it);
    Save();
    OnCollectionChanged.Invoke(*items);
    return true;
  }
  // Raises before it saves; the key then holds an empty list.
  void Clear() override {
    items->clear();
    OnCollectionChanged.Invoke(*items);
    Save();
  }

  void Save() { Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, Stored{*items, uniqueID}); }
  void Save(const std::string& /*uniqueID*/) override { Save(); }
  void Load() override {
    if (!Engine::PlayerPrefs::HasKey(uniqueID)) return;
    Stored loaded;
    if (!Engine::RecordJson::FromJsonOverwrite(Engine::PlayerPrefs::GetString(uniqueID, ""), loaded)) return;
    items = std::make_shared<std::vector<T>>(std::move(loaded.items));
  }

 private:
  // The stored form: {"items":[...],"uniqueID":K}.
  struct Stored {
    std::vector<T> items;
    std::string uniqueID;
    ENGINE_JSON_FIELDS(Stored, items, uniqueID)
  };
};
