/*
 * Reuses game objects per template key. Spawn takes an idle instance or instantiates one, records
 * its id in spawned_ and then notifies its poolable components; Despawn takes the id out,
 * notifies, deactivates and parks the object under the pool's root. An object whose id is not in
 * spawned_ does not count as pooled. The static Pool functions forward to the current world's
 * PoolSystem.
 */
#include "engine/core/Pool.h"

#include "engine/core/Log.h"
#include "engine/core/Scratch.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
void CollectPoolables(GameObject& go, std::vector<Ptr<IPoolable>>& out) {
  for (auto& c : go.components()) {
    if (!c->IsAlive()) continue;
    // IPoolable is not an Object, so Ptr finds the lifetime by a dynamic cast to the component's
    // Object base.
    if (auto* p = dynamic_cast<IPoolable*>(c.get())) out.emplace_back(p);
  }
  for (Transform* child : go.transform()->children()) CollectPoolables(*child->gameObject(), out);
}

// Every poolable part of the object and its descendants, gathered before any is told.
void NotifySpawn(GameObject& go, bool spawned) {
  // A callback may spawn or despawn and so re-enter this function while the outer list is being
  // walked; hence a lease per call instead of one shared vector.
  static ScratchStack<Ptr<IPoolable>> buffers;
  auto lease = buffers.Take();
  CollectPoolables(go, *lease);
  for (auto& p : *lease) {
    // An earlier callback may have destroyed this component.
    if (!p) continue;
    if (spawned) {
      p->OnSpawn();
    } else {
      p->OnDespawn();
    }
  }
}
}  // namespace

void PoolSystem::Track(int id, const std::string& key) {
  if (freeNodes_.empty()) {
    spawned_[id] = key;
    return;
  }
  auto node = std::move(freeNodes_.back());
  freeNodes_.pop_back();
  // A map key can be changed only while its node is outside the map.
  node.key() = id;
  node.mapped() = key;
  auto result = spawned_.insert(std::move(node));
  if (!result.inserted) {
    // When the id is already present, insert hands the node back: the existing entry takes the new
    // key and the node stays available.
    result.position->second = key;
    freeNodes_.push_back(std::move(result.node));
  }
}

Transform* PoolSystem::Root() {
  if (!root_) {
    root_ = world().CreateGameObject("Pool");
    root_->SetActive(false);
    world().DontDestroyOnLoad(root_.get());
  }
  return root_->transform();
}

Ptr<GameObject> PoolSystem::TakeIdle(const Template& original) {
  auto& entry = pools_[original.key()];
  if (!entry.original.valid()) entry.original = original;
  while (!entry.idle.empty()) {
    Ptr<GameObject> go = entry.idle.back();
    entry.idle.pop_back();
    // Instances destroyed while idle are dropped on the way. With A and a dead B in the list, B is
    // popped first and discarded, then A is returned.
    if (go) return go;
  }
  return {};
}

Ptr<GameObject> PoolSystem::Spawn(const Template& original, const Vector3& position, const Quaternion& rotation,
                                  Transform* parent) {
  if (!original.valid()) {
    Log::Error("Cannot spawn from an empty template");
    return {};
  }
  Ptr<GameObject> go = TakeIdle(original);
  if (go) {
    go->transform()->SetParent(parent, false);
    go->transform()->SetPositionAndRotation(position, rotation);
    Track(go->GetInstanceID(), original.key());
    // Activation comes last, so enable handlers find the object at its new place and already
    // tracked.
    go->SetActive(true);
  } else {
    go = Instantiate(original, position, rotation, parent);
    if (!go) return {};
    Track(go->GetInstanceID(), original.key());
  }
  // Handlers run by the activation may have destroyed the object, in which case the caller gets an
  // empty Ptr.
  if (go) NotifySpawn(*go, true);
  return go;
}

Ptr<GameObject> PoolSystem::Spawn(const Template& original, Transform* parent) {
  Vector3 p = parent ? parent->position() : Vec3::zero;
  Quaternion r = parent ? parent->rotation() : Quat::identity;
  return Spawn(original, p, r, parent);
}

void PoolSystem::Despawn(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  auto it = spawned_.find(object->GetInstanceID());
  if (it == spawned_.end()) {
    Log::Warning("Despawning '" + object->name() + "' that no pool spawned; destroying it instead.", object);
    world().Destroy(object);
    return;
  }
  // The entry's node holds the key meanwhile and serves the next spawn.
  auto node = spawned_.extract(it);
  // This refers into the node, which therefore is handed to freeNodes_ only after the last use of
  // the key.
  const std::string& key = node.mapped();
  Ptr<GameObject> keep(object);
  NotifySpawn(*object, false);
  // OnDespawn, and then the disable handlers, may destroy the object, so it is checked after each
  // step.
  if (keep) object->SetActive(false);
  if (keep) {
    object->transform()->SetParent(Root(), false);
    pools_[key].idle.push_back(keep);
  }
  freeNodes_.push_back(std::move(node));
}

void PoolSystem::Warmup(const Template& original, int count) {
  std::vector<Ptr<GameObject>> taken;
  // Taken instances are held until the end, or the next Spawn would get the same one back. With 2
  // idle and a count of 5, the first two calls take those, three more instantiate, and all 5 are
  // then despawned.
  while (IdleCount(original.key()) + static_cast<int>(taken.size()) < count) {
    auto go = Spawn(original, Root());
    // A template that cannot be spawned would otherwise keep the loop going forever.
    if (!go) break;
    taken.push_back(go);
  }
  for (auto& go : taken)
    if (go) Despawn(go.get());
}

bool PoolSystem::IsSpawned(const GameObject* object) const {
  return object && spawned_.count(object->GetInstanceID()) > 0;
}

int PoolSystem::IdleCount(const std::string& key) const {
  auto it = pools_.find(key);
  if (it == pools_.end()) return 0;
  int n = 0;
  // Destroyed instances can linger in the list until TakeIdle pops them, so only live ones count.
  for (auto& go : it->second.idle) n += go ? 1 : 0;
  return n;
}

int PoolSystem::SpawnedCount(const std::string& key) const {
  int n = 0;
  for (auto& [id, k] : spawned_) n += k == key ? 1 : 0;
  return n;
}

void PoolSystem::OnObjectDestroyed(Object& object) {
  // Only the spawned record is removed here; a destroyed idle instance is left for TakeIdle to
  // skip.
  if (dynamic_cast<GameObject*>(&object)) spawned_.erase(object.GetInstanceID());
}

Ptr<GameObject> Pool::Spawn(const Template& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
  return World::Current().System<PoolSystem>().Spawn(original, position, rotation, parent);
}
Ptr<GameObject> Pool::Spawn(const Template& original, Transform* parent) {
  return World::Current().System<PoolSystem>().Spawn(original, parent);
}
void Pool::Despawn(GameObject* object) { World::Current().System<PoolSystem>().Despawn(object); }
void Pool::Warmup(const Template& original, int count) { World::Current().System<PoolSystem>().Warmup(original, count); }
bool Pool::IsSpawned(const GameObject* object) { return World::Current().System<PoolSystem>().IsSpawned(object); }

}  // namespace Engine
