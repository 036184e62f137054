#pragma once
// A component of a game object: the unit of game behaviour. The world calls its lifecycle:
// Awake once (when its object is first active in the hierarchy), OnEnable each time it becomes
// active and enabled, Start once before its first Update, then Update / LateUpdate / FixedUpdate
// every frame while active and enabled, OnDisable, and OnDestroy.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
class World;

// Include engine/core/GameObject.h (or Core.h) to use the query templates below.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Same queries as the owning game object.
  template <class T>
  Ptr<T> GetComponent() const;
  template <class T>
  bool TryGetComponent(Ptr<T>& out) const;
  template <class T>
  std::vector<Ptr<T>> GetComponents() const;
  template <class T>
  Ptr<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  Ptr<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ptr<T>> GetComponentsInParent(bool includeInactive = false) const;

  // Routines hosted by this component.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Lower values run first: Awake/OnEnable of a scene load, Start, and every update.
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override one of these three costs nothing in that phase: the base
  // version marks the phase as undefined the first time the frame loop calls it.
  virtual void Update() { undefinedPhases_ |= 1u << kUpdatePhase; }
  virtual void LateUpdate() { undefinedPhases_ |= 1u << kLateUpdatePhase; }
  virtual void FixedUpdate() { undefinedPhases_ |= 1u << kFixedUpdatePhase; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(Collider* /*other*/) {}
  virtual void OnCollisionExit(Collider* /*other*/) {}

  // Lifecycle state, for the engine's modules and tests.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  // Whether OnEnable has run and OnDisable not yet.
  bool enabledInWorld() const { return enabledInWorld_; }

  void AdoptRoutine(std::shared_ptr<RoutineState> state);

 protected:
  // Components that take no part in the lifecycle (the transform) return false.
  virtual bool ReceivesLifecycle() const { return true; }

  // For a component whose Update has nothing to do for a while: while idle, the frame loop passes
  // over its Update without reading the component, and it keeps its place in the update order.
  // Its Update must be a no-op whenever it is idle.
  void SetUpdateIdle(bool idle);
  // Memory the next updates will read outside the component and its transform (a followed
  // target, say); the frame loop fetches it ahead with the component. Only a hint: it may be
  // stale or null.
  void SetUpdatePrefetch(const void* address) { updatePrefetch_ = address; }

 private:
  friend class GameObject;
  friend class World;

  // The flags first: they fill the padding at the end of the object's own fields.
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledInWorld_ = false;
  bool pendingStart_ = false;
  bool destroyQueued_ = false;
  bool updateRegistered_ = false;
  bool updateIdle_ = false;
  // The frame loop's per-phase lists: FixedUpdate, Update, LateUpdate.
  static constexpr int kFixedUpdatePhase = 0;
  static constexpr int kUpdatePhase = 1;
  static constexpr int kLateUpdatePhase = 2;
  unsigned char undefinedPhases_ = 0;
  // Slot in each phase's update list, or -1.
  int updateSlots_[3] = {-1, -1, -1};
  int updateOrder_ = 0;
  GameObject* gameObject_ = nullptr;
  // The game object's transform, kept here so reaching it reads no other object.
  Transform* transform_ = nullptr;
  const void* updatePrefetch_ = nullptr;
  // The routines it hosts; made with the first, as most components host none.
  std::unique_ptr<std::vector<std::shared_ptr<RoutineState>>> routines_;
};

// The base of game components (the engine's scripted behaviours).
class Behaviour : public Component {
 public:
  ~Behaviour() override;
};

}  // namespace Engine

