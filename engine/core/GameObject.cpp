/*
 * Ties a game object to its components and reports changes to the World that owns the bookkeeping.
 * Every component, the transform included, gets its back pointers and name before it enters
 * components_, so OnComponentAdded receives one that is fully linked.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"

namespace Engine {

Ptr<GameObject> GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform) : world_(&world) {
  Object::SetName(std::move(name));
  if (!transform) transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform->transform_ = transform.get();
  transform->name_ = name_;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Runs before the vector frees anything, so a Ptr to a sibling already reads as absent inside a
  // component's destructor.
  for (auto& c : components_) c->MarkDestroyed();
}

void GameObject::SetName(std::string name) {
  Object::SetName(std::move(name));
  for (auto& c : components_) c->name_ = name_;
}

// The handle is read from the root, so a child's own sceneHandle_ plays no part.
Scene GameObject::scene() const { return Scene(transform_->root()->gameObject()->sceneHandle_); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
  bool now = activeSelf_ && parentActive;
  // Switching on a child of an inactive parent changes activeSelf_ alone, and the world is not
  // told.
  if (now != activeInHierarchy_) world_->OnActiveChanged(this, now);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  if (!IsAlive()) {
    Log::Error("Cannot add a component to a destroyed object '" + name() + "'");
    return nullptr;
  }
  // Derived transforms match too; the rejected component is freed on return.
  if (dynamic_cast<Transform*>(component.get())) {
    Log::Error("A game object has exactly one transform; create it with GameObject::CreateWith instead.", this);
    return nullptr;
  }
  component->gameObject_ = this;
  component->transform_ = transform_;
  component->name_ = name_;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  world_->OnComponentAdded(raw);
  return raw;
}

}  // namespace Engine
