#pragma once
// Component searches the engine's own queries do not offer: breadth-first down the hierarchy, and
// up the hierarchy without the searching object itself.
#include <deque>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ComponentExtensions {

// Nearest level first: the context's own object (or, with excludeSelf, its direct children), then
// each level's children in sibling order. Inactive objects are searched too.
template <class T>
Engine::Ptr<T> GetComponentInChildrenBFS(const Engine::Component* context, bool excludeSelf = false) {
  if (!context || !context->IsAlive()) return {};
  std::deque<Engine::Transform*> queue;
  if (excludeSelf) {
    for (Engine::Transform* child : context->transform()->children()) queue.push_back(child);
  } else {
    queue.push_back(context->transform());
  }
  while (!queue.empty()) {
    Engine::Transform* t = queue.front();
    queue.pop_front();
    if (auto found = t->gameObject()->GetComponent<T>()) return found;
    for (Engine::Transform* child : t->children()) queue.push_back(child);
  }
  return {};
}

// The engine's search of the object and its ancestors; with excludeSelf a match on the context's
// own object counts as none (the ancestors are not searched further).
template <class T>
Engine::Ptr<T> GetComponentInParent(const Engine::Component* context, bool excludeSelf, bool includeInactive = false) {
  if (!context || !context->IsAlive()) return {};
  Engine::Ptr<T> found = context->GetComponentInParent<T>(includeInactive);
  if (!excludeSelf || !found) return found;
  const Engine::Component* asComponent = nullptr;
  if constexpr (std::is_base_of_v<Engine::Component, T>) {
    asComponent = found.get();
  } else {
    asComponent = dynamic_cast<const Engine::Component*>(found.get());
  }
  if (asComponent && asComponent->gameObject() == context->gameObject()) return {};
  return found;
}

}  // namespace ComponentExtensions
