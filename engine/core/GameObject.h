#pragma once
// A scene object: a name, active flag, tag, layer, its components in order (the transform first)
// and, through the transform, its children in sibling order.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

class Transform;
class World;

class GameObject : public Object {
 public:
  // Creates an active object in the current world's active scene (or the scene being built).
  static Ptr<GameObject> Create(std::string name = "New Game Object");
  // Creates it with a transform of a derived type (a rect transform for user-interface objects).
  template <class TTransform>
  static Ptr<GameObject> CreateWith(std::string name);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Adds a component; on an active object its Awake and OnEnable run at once.
  template <class T>
  Ptr<T> AddComponent();
  // Takes ownership of a component made elsewhere (builders that construct with arguments).
  Component* AddComponentInstance(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  Ptr<T> GetComponent() const;
  template <class T>
  bool TryGetComponent(Ptr<T>& out) const {
    out = GetComponent<T>();
    return static_cast<bool>(out);
  }
  template <class T>
  std::vector<Ptr<T>> GetComponents() const;
  // Nearest first: this object, then its parent, and so on. Inactive objects are skipped unless asked.
  template <class T>
  Ptr<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ptr<T>> GetComponentsInParent(bool includeInactive = false) const;
  // Depth first in sibling order, this object first. Inactive objects are skipped unless asked.
  template <class T>
  Ptr<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;

  // Visits this object and its descendants depth first in sibling order.
  template <class F>
  void VisitHierarchy(F&& f, bool includeInactive = true) const;

  // Components share their object's name.
  void SetName(std::string name) override;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
  template <class T>
  static T* Match(Component* c) {
    if (!c->IsAlive()) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
      return c;
    } else {
      return dynamic_cast<T*>(c);
    }
  }

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;
  bool destroyQueued_ = false;
  bool underConstruction_ = false;
  int ownerSlot_ = -1;
  // Index in its scene's root list while a root (a hint: checked before use).
  int rootSlot_ = -1;
};

}  // namespace Engine

#include "engine/core/World.h"

namespace Engine {

template <class TTransform>
Ptr<GameObject> GameObject::CreateWith(std::string name) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return World::Current().CreateGameObject(std::move(name), std::make_unique<TTransform>());
}

template <class T>
Ptr<T> GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
  auto* c = AddComponentInstance(std::make_unique<T>());
  return Ptr<T>(static_cast<T*>(c));
}

template <class T>
Ptr<T> GameObject::GetComponent() const {
  for (auto& c : components_)
    if (T* m = Match<T>(c.get())) return Ptr<T>(m);
  return {};
}

template <class T>
std::vector<Ptr<T>> GameObject::GetComponents() const {
  std::vector<Ptr<T>> out;
  for (auto& c : components_)
    if (T* m = Match<T>(c.get())) out.emplace_back(m);
  return out;
}

template <class T>
Ptr<T> GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (auto p = go->GetComponent<T>()) return p;
  }
  return {};
}

template <class T>
std::vector<Ptr<T>> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<Ptr<T>> out;
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (auto& p : go->GetComponents<T>()) out.push_back(p);
  }
  return out;
}

template <class F>
void GameObject::VisitHierarchy(F&& f, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  f(*const_cast<GameObject*>(this));
  // Copy: a visitor may reparent or destroy.
  auto kids = transform_->children();
  for (Transform* child : kids) child->gameObject()->VisitHierarchy(f, includeInactive);
}

template <class T>
Ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return {};
  if (auto p = GetComponent<T>()) return p;
  for (Transform* child : transform_->children())
    if (auto p = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return p;
  return {};
}

template <class T>
std::vector<Ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ptr<T>> out;
  VisitHierarchy([&](GameObject& go) {
    for (auto& p : go.GetComponents<T>()) out.push_back(p);
  }, includeInactive);
  return out;
}

// ---- Component forwarding ----

template <class T>
Ptr<T> Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
bool Component::TryGetComponent(Ptr<T>& out) const { return gameObject_->TryGetComponent<T>(out); }
template <class T>
std::vector<Ptr<T>> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
Ptr<T> Component::GetComponentInParent(bool includeInactive) const { return gameObject_->GetComponentInParent<T>(includeInactive); }
template <class T>
Ptr<T> Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<Ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const { return gameObject_->GetComponentsInChildren<T>(includeInactive); }
template <class T>
std::vector<Ptr<T>> Component::GetComponentsInParent(bool includeInactive) const { return gameObject_->GetComponentsInParent<T>(includeInactive); }

}  // namespace Engine
