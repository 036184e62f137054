#pragma once
// The stored values of one kind for one node, by field name.
#include <string>

#include "game/BlueprintGraph/Elements/SerializableDictionary.h"

namespace Core::BlueprintGraphLibrary {

template <class T>
class SerializedNodeValue {
 public:
  SerializableDictionary<std::string, T> Values;

  void Set(const std::string& fieldName, T value) { Values.Set(fieldName, std::move(value)); }
  // T's default (0, false, 0.0, none) when the name is absent.
  T Get(const std::string& fieldName) const {
    if (const T* v = Values.Find(fieldName)) return *v;
    return T{};
  }
};

}  // namespace Core::BlueprintGraphLibrary
