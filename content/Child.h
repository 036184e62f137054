#pragma once
// The scene builders' shared step: a named object under a parent, at a local position.
#include <string>

#include "engine/core/Core.h"

namespace Content {

inline Engine::Ptr<Engine::GameObject> Child(const std::string& name, Engine::GameObject& parent,
                                             const Engine::Vector3& at = Engine::Vector3(0.0f)) {
  auto go = Engine::GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  go->transform()->SetLocalPosition(at);
  return go;
}

// The same, carrying a new component, which is returned.
template <class T>
Engine::Ptr<T> ChildWith(const std::string& name, Engine::GameObject& parent) {
  return Child(name, parent)->template AddComponent<T>();
}

}  // namespace Content
