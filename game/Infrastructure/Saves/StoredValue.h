#pragma once
// One typed value saved under its own key whenever it changes, stored as
// {"currentValue":V,"uniqueID":K}.
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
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

  // Takes the stored currentValue (the type's default when the text lacks it). A missing key leaves
  // the value as it is; so does a text that does not parse or a currentValue of the wrong type,
  // each logged once with the key.
  void Load() override {
    auto parsed = SaveLoadSystem::ReadObject(uniqueID);
    if (!parsed) return;
    auto it = parsed->find("currentValue");
    if (it == parsed->end()) {
      Engine::Log::Warning("Stored value \"" + uniqueID + "\" has no currentValue; its default is used.");
      currentValue = T{};
      return;
    }
    T value{};
    Engine::Json::ReadContext ctx{Engine::Json::Dialect::Record, uniqueID};
    if (!Engine::Json::FromValue(*it, value, ctx)) {
      Engine::Log::Warning("Stored value \"" + uniqueID + "\" holds a value of another type; the current value is kept.");
      return;
    }
    currentValue = std::move(value);
  }

  void Clear() override { SaveLoadSystem::Clear(uniqueID); }

  ENGINE_JSON_FIELDS(StoredValue, currentValue, uniqueID)
};

}  // namespace Core::Infrastructure::Saves
