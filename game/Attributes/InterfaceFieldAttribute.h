#pragma once
// Marks an object field that must hold something implementing InterfaceType; the inspector only
// accepts such objects. Nothing reads it while the game runs.
#include <typeindex>
#include <typeinfo>

struct InterfaceFieldAttribute {
  std::type_index InterfaceType;

  explicit InterfaceFieldAttribute(std::type_index interfaceType) : InterfaceType(interfaceType) {}

  template <class TInterface>
  static InterfaceFieldAttribute Of() {
    return InterfaceFieldAttribute(std::type_index(typeid(TInterface)));
  }
};
