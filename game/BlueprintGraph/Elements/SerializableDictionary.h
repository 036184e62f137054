#pragma once
// A dictionary kept beside a flat list of its entries, the form in which scene data stores it.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/dotnet/Dictionary.h"

namespace Core::BlueprintGraphLibrary {

template <class K, class V>
struct KeyValueData {
  K Key{};
  V Value{};
};

template <class K, class V>
class SerializableDictionary : public Engine::Dictionary<K, V> {
 public:
  std::vector<KeyValueData<K, V>> keyValues;

  // Refills the list from the dictionary, in its enumeration order.
  void OnBeforeSerialize() {
    keyValues.clear();
    for (const auto& [k, v] : *this) keyValues.push_back({k, v});
  }

  // Rebuilds the dictionary from the list, in list order. A repeated key is an error of the data:
  // the first entry wins and the rest are reported.
  void OnAfterDeserialize() {
    this->Clear();
    for (const auto& kv : keyValues) {
      if (!this->Add(kv.Key, kv.Value)) Engine::Log::Error("Serialized dictionary holds a repeated key");
    }
  }
};

}  // namespace Core::BlueprintGraphLibrary
