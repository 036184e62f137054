#pragma once
// One typed value saved under its own key whenever it changes, stored as
// {"currentValue":V,"uniqueID":K}.
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/PreferenceStore.h"
#include "game/Infrastructure/Saves/SaveInterfaces.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::Infrastructure::Saves {

namespace Detail {
template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};

// The setter's equality: NaN equals NaN; a list is equal only to itself (contents not compared).
template <class T>
bool SameValue(const T& current, const T& incoming) {
  if constexpr (std::is_floating_point_v<T>) {
    return current == incoming || (std::isnan(current) && std::isnan(incoming));
  } else if constexpr (IsList<T>::value) {
    return &current == &incoming;
  } else {
    return current == incoming;
  }
}
}  // namespace Detail

template <class T>
class StoredValue : public ISaveLoadData {
 public:
  Engine::Event<T> OnValueChanged;
  T currentValue{};
  std::string uniqueID;

  StoredValue() = default;
  StoredValue(T value, std::string key) : currentValue(std::move(value)), uniqueID(std::move(key)) {}

  const T& value() const { return currentValue; }
  // Equal values change nothing; otherwise the value is saved, then OnValueChanged is raised.
  void SetValue(const T& v) {
    if (Detail::SameValue(currentValue, v)) return;
    currentValue = v;
    Save();
    OnValueChanged.Invoke(currentValue);
  }

  void Save() { SaveLoadSystem::Save(uniqueID, *this); }
  void Save(const std::string& /*uniqueID*/) override { Save(); }

  // Takes the stored currentValue (the type's default when the text lacks it). A missing key, or a
  // text that does not parse (logged by the reader), leaves the value as it is.
  void Load() override {
    if (!Engine::PlayerPrefs::HasKey(uniqueID)) return;
    StoredValue<T> loaded;
    if (!Engine::RecordJson::FromJsonOverwrite(Engine::PlayerPrefs::GetString(uniqueID, ""), loaded)) return;
    currentValue = std::move(loaded.currentValue);
  }

  void Clear() override { SaveLoadSystem::Clear(uniqueID); }

  ENGINE_JSON_FIELDS(StoredValue, currentValue, uniqueID)
};

}  // namespace Core::Infrastructure::Saves
