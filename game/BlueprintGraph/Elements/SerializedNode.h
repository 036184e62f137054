/*
 * Stores a node's values in one map per kind, by field name. A node writes a value with a
 * Serialize method and reads it back with the Deserialize method of the same kind under the same
 * name; a name with no entry gives the kind's default.
 */
#pragma once
// One scene's stored values for one node of a graph asset.
#include <string>

#include "engine/core/Object.h"
#include "game/BlueprintGraph/Elements/SerializedNodeValue.h"

namespace Core::BlueprintGraphLibrary {

class SerializedNode {
 public:
  // Each kind has its own names: an int "In" and a float "In" can stand side by side.
  SerializedNodeValue<int> IntFields;
  SerializedNodeValue<float> FloatFields;
  SerializedNodeValue<bool> BoolFields;
  // Scene objects and components; a destroyed one reads as none.
  SerializedNodeValue<Engine::Ptr<Engine::Object>> ObjectFields;

  void IntFieldSerialize(const std::string& name, int value) { IntFields.Set(name, value); }
  int IntFieldDeserialize(const std::string& name) const { return IntFields.Get(name); }
  void FloatFieldSerialize(const std::string& name, float value) { FloatFields.Set(name, value); }
  float FloatFieldDeserialize(const std::string& name) const { return FloatFields.Get(name); }
  void BoolFieldSerialize(const std::string& name, bool value) { BoolFields.Set(name, value); }
  bool BoolFieldDeserialize(const std::string& name) const { return BoolFields.Get(name); }
  void ObjectFieldSerialize(const std::string& name, Engine::Ptr<Engine::Object> value) {
    ObjectFields.Set(name, std::move(value));
  }
  Engine::Ptr<Engine::Object> ObjectFieldDeserialize(const std::string& name) const { return ObjectFields.Get(name); }
};

}  // namespace Core::BlueprintGraphLibrary
