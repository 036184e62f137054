#pragma once
// Authoring-time conveniences. The game has no asset database: marking dirty does nothing and
// asset searches find nothing.
#include <vector>

#include "engine/core/Object.h"

namespace EditorTools {

inline void SetDirty(const Engine::Object* /*target*/) {}

// No list in the game (empty).
template <class T>
std::vector<T*> FindAssetsByType() {
  return {};
}
template <class T>
std::vector<T*> FindAssetsByType(const Engine::Object* owner) {
  SetDirty(owner);
  return {};
}

}  // namespace EditorTools
