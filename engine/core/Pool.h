#pragma once
// Object pools keyed by template. Spawning reuses an inactive instance or instantiates a new one
// (its Awake runs once per instance; OnEnable and OnSpawn on every reuse). Despawning calls
// OnDespawn, deactivates the object at once (its OnDisable handlers run inside the call) and keeps
// it under the pool's root, which survives scene changes.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Engine {

// Implemented by components that want to know when their object leaves or returns to a pool.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};

class PoolSystem : public WorldSystem {
 public:
  Ptr<GameObject> Spawn(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent);
  Ptr<GameObject> Spawn(const Template& original, Transform* parent);
  // Objects that did not come from a pool are destroyed instead.
  void Despawn(GameObject* object);
  // Takes and returns instances until `count` idle instances exist.
  void Warmup(const Template& original, int count);
  bool IsSpawned(const GameObject* object) const;
  int IdleCount(const std::string& key) const;
  int SpawnedCount(const std::string& key) const;
  void OnObjectDestroyed(Object& object) override;

 private:
  Transform* Root();
  Ptr<GameObject> TakeIdle(const Template& original);
  struct Entry {
    Template original;
    std::vector<Ptr<GameObject>> idle;
  };
  // Records a spawned object, reusing a node of an earlier despawn when there is one.
  void Track(int id, const std::string& key);

  std::unordered_map<std::string, Entry> pools_;
  std::unordered_map<int, std::string> spawned_;  // instance id of a spawned object → template key
  // Nodes of despawned entries: a steady spawn-despawn cycle allocates no map entries.
  std::vector<std::unordered_map<int, std::string>::node_type> freeNodes_;
  Ptr<GameObject> root_;
};

class Pool {
 public:
  static Ptr<GameObject> Spawn(const Template& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr);
  static Ptr<GameObject> Spawn(const Template& original, Transform* parent = nullptr);
  template <class T>
  static Ptr<T> Spawn(const Template& original, const Vector3& position, const Quaternion& rotation,
                      Transform* parent = nullptr) {
    auto go = Spawn(original, position, rotation, parent);
    return go ? go->GetComponent<T>() : Ptr<T>();
  }
  static void Despawn(GameObject* object);
  static void Despawn(Component* component) { Despawn(component ? component->gameObject() : nullptr); }
  static void Warmup(const Template& original, int count);
  static bool IsSpawned(const GameObject* object);
};

}  // namespace Engine
