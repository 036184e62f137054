#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scratch.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
World* g_current = nullptr;

// A stable sort by each component's execution order, asking every component once (most share
// one order, and then nothing moves).
template <class T, class GetComponent>
void StableSortByExecutionOrder(std::vector<T>& items, GetComponent component) {
  std::vector<std::pair<int, size_t>> keys;
  keys.reserve(items.size());
  bool sorted = true;
  for (size_t i = 0; i < items.size(); ++i) {
    keys.emplace_back(component(items[i])->ExecutionOrder(), i);
    if (i > 0 && keys[i].first < keys[i - 1].first) sorted = false;
  }
  if (sorted) return;
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  out.reserve(items.size());
  for (const auto& k : keys) out.push_back(std::move(items[k.second]));
  items = std::move(out);
}
}  // namespace

World::World(WorldSettings settings) : settings_(settings), frameStep_(settings.frameStep), random_(settings.seed),
      checkRandom_(Random::CheckStreamSeed(settings.seed)),
      presentationRandom_(Random::PresentationStreamSeed(settings.seed)) {
  previous_ = g_current;
  g_current = this;
  if (settings.utcStartTicks) clock_.SetUtcNowTicks(*settings.utcStartTicks);
  clock_.Freeze(settings.freezeClocks);
  realtimeFrozen_ = settings.freezeClocks;
  ddolScene_ = nextSceneHandle_++;
  scenes_.push_back(SceneData{ddolScene_, "DontDestroyOnLoad", true, {}});
  // Like a fresh application: one (empty) active scene exists before anything loads.
  activeScene_ = CreateScene("Untitled").handle();
}

World::~World() {
  World* keep = g_current;
  g_current = this;
  tearingDown_ = true;
  for (auto& s : scenes_) {
    s.CloseRootHoles();
    auto roots = s.roots;
    for (GameObject* r : roots) DestroyGameObjectNow(r);
  }
  deadObjects_.clear();
  deadComponents_.clear();
  objects_.clear();
  systemList_ = std::make_shared<const std::vector<WorldSystem*>>();
  systems_.clear();
  systemsBySlot_.clear();
  g_current = (keep == this) ? previous_ : keep;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("No engine world exists");
  return *g_current;
}
World* World::CurrentOrNull() { return g_current; }
void World::MakeCurrent() { g_current = this; }

size_t World::NextSystemSlot() {
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void World::AddSystem(size_t slot, std::unique_ptr<WorldSystem> system) {
  system->world_ = this;
  WorldSystem* raw = system.get();
  auto at = std::upper_bound(systems_.begin(), systems_.end(), raw->Order(),
                             [](int order, const std::unique_ptr<WorldSystem>& s) { return order < s->Order(); });
  systems_.insert(at, std::move(system));
  if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
  systemsBySlot_[slot] = raw;
  auto list = std::make_shared<std::vector<WorldSystem*>>();
  for (auto& s : systems_) list->push_back(s.get());
  systemList_ = std::move(list);
}

// Systems created while a phase runs (lazily, from a hook) join from the next phase on: every
// loop walks the list as it was when the loop began.
template <class F>
void World::ForEachSystem(F&& f) {
  auto list = systemList_;
  for (WorldSystem* sys : *list) f(sys);
}

template <class F>
void World::Guard(Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    Log::Exception(ex.what(), {}, c && c->IsAlive() ? c : nullptr);
  } catch (...) {
    Log::Exception("Unknown exception", {}, c && c->IsAlive() ? c : nullptr);
  }
}

// ---- Frames ----

void World::Step() {
  MakeCurrent();
  TimeState& t = time_;
  t.frameCount += 1;
  t.unscaledDeltaTime = static_cast<float>(frameStep_);
  double scaled = std::min(frameStep_, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
  t.deltaTime = static_cast<float>(scaled);
  t.time += scaled;
  t.unscaledTime += frameStep_;
  if (!realtimeFrozen_) t.realtimeSinceStartup += frameStep_;
  clock_.Advance(frameStep_);

  phase_ = FramePhase::Input;
  ForEachSystem([&](WorldSystem* sys) { sys->OnInput(); });

  phase_ = FramePhase::FixedStep;
  constexpr double kEpsilon = 1e-9;
  while (t.fixedTime + t.fixedDeltaTime <= t.time + kEpsilon && t.fixedDeltaTime > 0.0f) {
    t.fixedTime += t.fixedDeltaTime;
    t.fixedStepCount += 1;
    t.inFixedStep = true;
    float frameDelta = t.deltaTime;
    t.deltaTime = t.fixedDeltaTime;
    ForEachUpdating(Component::kFixedUpdatePhase, [&](Component* c) { Guard(c, [&] { c->FixedUpdate(); }); });
    ForEachSystem([&](WorldSystem* sys) { sys->OnFixedStep(t.fixedDeltaTime); });
    routines_.RunFixedPass(t.fixedStepCount);
    t.deltaTime = frameDelta;
    t.inFixedStep = false;
  }

  phase_ = FramePhase::Start;
  RunPendingStarts();

  phase_ = FramePhase::Update;
  ForEachUpdating(Component::kUpdatePhase, [&](Component* c) { Guard(c, [&] { c->Update(); }); });

  phase_ = FramePhase::Routines;
  routines_.RunFramePass(t.frameCount, t.time, t.realtimeSinceStartup);

  phase_ = FramePhase::SystemsUpdate;
  ForEachSystem([&](WorldSystem* sys) { sys->OnUpdate(); });

  phase_ = FramePhase::LateUpdate;
  ForEachUpdating(Component::kLateUpdatePhase, [&](Component* c) { Guard(c, [&] { c->LateUpdate(); }); });

  phase_ = FramePhase::SystemsLateUpdate;
  ForEachSystem([&](WorldSystem* sys) { sys->OnLateUpdate(); });

  phase_ = FramePhase::Layout;
  ForEachSystem([&](WorldSystem* sys) { sys->OnLayout(); });

  phase_ = FramePhase::EndOfFrame;
  routines_.RunEndOfFramePass(t.frameCount);
  ForEachSystem([&](WorldSystem* sys) { sys->OnEndOfFrame(); });

  phase_ = FramePhase::Destruction;
  ProcessDestruction();
  phase_ = FramePhase::Idle;
}

void World::Advance(double seconds) {
  if (seconds <= 0.0) return;
  int frames = static_cast<int>(std::ceil(seconds / frameStep_ - 1e-6));
  AdvanceFrames(std::max(frames, 1));
}

void World::AdvanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

bool World::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
  double start = time_.unscaledTime;
  while (!predicate()) {
    if (time_.unscaledTime - start >= maxSeconds - 1e-9) return predicate();
    Step();
  }
  return true;
}

template <class F>
void World::ForEachUpdating(int phase, F&& f) {
  const unsigned char bit = static_cast<unsigned char>(1u << phase);
  // Components and transforms are separate allocations: fetching them a few running components
  // ahead, in the order an update reaches them, hides most of the memory latency of a large scene.
  // The look-ahead counts running components only, since in a big scene most entries are idle.
  constexpr int kComponentAhead = 8;
  constexpr int kTransformAhead = 4;
  for (auto& entry : updateBuckets_[phase]) {
    // A plain reference: lambdas below capture it, which not every compiler allows of a binding.
    auto& bucket = entry.second;
    // Components registered during the pass wait for the next frame.
    const size_t n = bucket.items.size();
    size_t componentCursor = 0;
    size_t transformCursor = 0;
    // The first entry from `from` on that is not idle, or n. Runs of idle entries are passed over a
    // block at a time, and the flags are read as they stand at the call, so one that a running
    // component changes is seen as it stands then.
    auto firstAwake = [&bucket, n](size_t from) -> size_t {
      if (from >= n) return n;
      const unsigned char* idle = bucket.idle.data();
      if (!idle[from]) return from;
      const void* found = std::memchr(idle + from, 0, n - from);
      return found ? static_cast<size_t>(static_cast<const unsigned char*>(found) - idle) : n;
    };
    auto nextRunning = [&](size_t& cursor) -> Component* {
      while (cursor < n) {
        const size_t at = firstAwake(cursor);
        cursor = at + 1;
        if (at < n && bucket.items[at]) return bucket.items[at];
      }
      return nullptr;
    };
    auto fetchComponent = [&] {
      if (const Component* a = nextRunning(componentCursor)) {
        // A component's own fields follow the engine's header, which fills the first lines.
        const char* p = reinterpret_cast<const char*>(a);
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
        __builtin_prefetch(p + 128);
        __builtin_prefetch(p + 192);
      }
    };
    auto fetchTransform = [&] {
      if (const Component* a = nextRunning(transformCursor)) {
        if (a->transform_) {
          // The fields a move reads and writes.
          const Transform* t = a->transform_;
          __builtin_prefetch(&t->parent_);
          __builtin_prefetch(reinterpret_cast<const char*>(&t->worldPosition_ + 1) - 1);
        }
        // The hint names where the memory begins; what is read there may run into the next line.
        if (const char* hint = static_cast<const char*>(a->updatePrefetch_)) {
          __builtin_prefetch(hint);
          __builtin_prefetch(hint + 40);
        }
      }
    };
    for (int k = 0; k < kComponentAhead; ++k) fetchComponent();
    for (int k = 0; k < kTransformAhead; ++k) fetchTransform();
    for (size_t i = firstAwake(0); i < n; i = firstAwake(i + 1)) {
      Component* c = bucket.items[i];
      if (!c) continue;
      fetchComponent();
      fetchTransform();
      f(c);
      // The class turned out not to define this phase: it leaves the list for good.
      if ((c->undefinedPhases_ & bit) && bucket.items[i] == c) {
        bucket.items[i] = nullptr;
        ++bucket.holes;
        c->updateSlots_[phase] = -1;
      }
    }
  }
}

void World::RegisterUpdate(Component* c) {
  if (c->updateRegistered_) return;
  c->updateRegistered_ = true;
  c->updateOrder_ = c->ExecutionOrder();
  for (int phase = 0; phase < 3; ++phase) {
    if (c->undefinedPhases_ & (1u << phase)) continue;
    auto& bucket = updateBuckets_[phase][c->updateOrder_];
    c->updateSlots_[phase] = static_cast<int>(bucket.items.size());
    bucket.items.push_back(c);
    bucket.idle.push_back(phase == Component::kUpdatePhase && c->updateIdle_);
  }
}

void World::OnUpdateIdleChanged(Component* c) {
  const int slot = c->updateSlots_[Component::kUpdatePhase];
  if (!c->updateRegistered_ || slot < 0) return;
  updateBuckets_[Component::kUpdatePhase][c->updateOrder_].idle[static_cast<size_t>(slot)] = c->updateIdle_;
}

void World::UnregisterUpdate(Component* c) {
  if (!c->updateRegistered_) return;
  c->updateRegistered_ = false;
  for (int phase = 0; phase < 3; ++phase) {
    int& slot = c->updateSlots_[phase];
    if (slot < 0) continue;
    auto& bucket = updateBuckets_[phase][c->updateOrder_];
    bucket.items[static_cast<size_t>(slot)] = nullptr;
    bucket.idle[static_cast<size_t>(slot)] = 0;
    ++bucket.holes;
    slot = -1;
  }
}

void World::RunPendingStarts() {
  if (pendingStarts_.empty()) return;
  auto pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  // A component destroyed since it was queued (made and dropped in one frame, say) is freed: only
  // its lifetime may still be read.
  std::erase_if(pending, [](const auto& p) { return !p.first->alive; });
  StableSortByExecutionOrder(pending, [](const auto& p) { return p.second; });
  for (auto& [life, c] : pending) {
    if (!life->alive || !c->pendingStart_) continue;
    c->pendingStart_ = false;
    if (!c->isActiveAndEnabled()) continue;
    c->started_ = true;
    Guard(c, [component = c] { component->Start(); });
    if (life->alive && c->enabledInWorld_) RegisterUpdate(c);
  }
}

// ---- Lifecycle ----

void World::AwakeAndEnable(Component* c) {
  if (!c->ReceivesLifecycle() || !c->IsAlive()) return;
  GameObject* go = c->gameObject_;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guard(c, [&] { c->Awake(); });
    if (!c->IsAlive() || !go->activeInHierarchy_) return;
  }
  if (c->enabled_ && !c->enabledInWorld_) {
    c->enabledInWorld_ = true;
    Guard(c, [&] { c->OnEnable(); });
    if (!c->IsAlive() || !c->enabledInWorld_) return;
    if (c->started_) {
      RegisterUpdate(c);
    } else if (!c->pendingStart_) {
      c->pendingStart_ = true;
      pendingStarts_.emplace_back(c->lifetime(), c);
    }
    ForEachSystem([&](WorldSystem* sys) { sys->OnComponentEnabledChanged(*c, true); });
  }
}

void World::Disable(Component* c) {
  if (!c->enabledInWorld_) return;
  c->enabledInWorld_ = false;
  c->pendingStart_ = false;
  UnregisterUpdate(c);
  Guard(c, [&] { c->OnDisable(); });
  ForEachSystem([&](WorldSystem* sys) { sys->OnComponentEnabledChanged(*c, false); });
}

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out, bool activeOnly) const {
  if (activeOnly && !root->activeInHierarchy_) return;
  out.push_back(root);
  for (Transform* child : root->transform_->children_) CollectSubtree(child->gameObject(), out, activeOnly);
}

void World::OnActiveChanged(GameObject* object, bool nowActive) {
  // The lists live in buffers reused from call to call (a callback may activate something else).
  static ScratchStack<GameObject*> changedBuffers;
  static ScratchStack<std::shared_ptr<Lifetime>> lifeBuffers;
  static ScratchStack<Component*> componentBuffers;
  // Flags first for the whole subtree, so callbacks see the final hierarchy state.
  auto changedLease = changedBuffers.Take();
  std::vector<GameObject*>& changed = *changedLease;
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    bool parentActive = go->transform_->parent_ ? go->transform_->parent_->gameObject()->activeInHierarchy_ : true;
    bool active = go->activeSelf_ && parentActive;
    if (active == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = active;
    changed.push_back(go);
    for (Transform* child : go->transform_->children_) walk(child->gameObject());
  };
  (void)nowActive;
  walk(object);
  auto livesLease = lifeBuffers.Take();
  std::vector<std::shared_ptr<Lifetime>>& lives = *livesLease;
  for (GameObject* go : changed) lives.push_back(go->lifetime());
  for (size_t i = 0; i < changed.size(); ++i) {
    GameObject* go = changed[i];
    if (!lives[i]->alive) continue;
    ForEachSystem([&](WorldSystem* sys) { sys->OnActiveInHierarchyChanged(*go, go->activeInHierarchy_); });
    // Objects under construction get their lifecycle when the build ends.
    if (go->underConstruction_) continue;
    auto compsLease = componentBuffers.Take();
    std::vector<Component*>& comps = *compsLease;
    for (auto& c : go->components_) comps.push_back(c.get());
    auto compLivesLease = lifeBuffers.Take();
    std::vector<std::shared_ptr<Lifetime>>& compLives = *compLivesLease;
    for (Component* c : comps) compLives.push_back(c->lifetime());
    for (size_t k = 0; k < comps.size(); ++k) {
      if (!compLives[k]->alive) continue;
      Component* c = comps[k];
      if (go->activeInHierarchy_) {
        AwakeAndEnable(c);
      } else {
        c->StopAllCoroutines();
        Disable(c);
      }
    }
  }
}

void World::OnComponentAdded(Component* c) {
  GameObject* go = c->gameObject_;
  if (go->activeInHierarchy_ && !go->underConstruction_) AwakeAndEnable(c);
}

void World::OnComponentEnabledChanged(Component* c) {
  GameObject* go = c->gameObject_;
  if (!go->activeInHierarchy_ || !c->awoken_) {
    // Not yet awake: the object's activation (or the end of its build) handles it.
    if (go->activeInHierarchy_ && c->enabled_) OnComponentAdded(c);
    return;
  }
  if (c->enabled_) {
    AwakeAndEnable(c);
  } else {
    Disable(c);
  }
}

// ---- Building ----

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild(GameObject* root) {
  if (root) buildRoots_.emplace_back(root->lifetime(), root);
  if (buildDepth_ == 0) return;
  if (--buildDepth_ > 0) return;
  auto created = std::move(buildCreated_);
  buildCreated_.clear();
  auto roots = std::move(buildRoots_);
  buildRoots_.clear();
  for (auto& [life, go] : created)
    if (life->alive) go->underConstruction_ = false;
  // Awake and OnEnable over everything built, parents before children, then by execution order.
  std::vector<Component*> comps;
  std::unordered_set<GameObject*> visited;
  for (auto& [life, r] : roots) {
    if (!life->alive) continue;
    std::vector<GameObject*> sub;
    CollectSubtree(r, sub, true);
    for (GameObject* go : sub) {
      if (!visited.insert(go).second) continue;
      for (auto& c : go->components_) comps.push_back(c.get());
    }
  }
  StableSortByExecutionOrder(comps, [](Component* c) { return c; });
  std::vector<std::shared_ptr<Lifetime>> lives;
  for (Component* c : comps) lives.push_back(c->lifetime());
  for (size_t i = 0; i < comps.size(); ++i) {
    if (!lives[i]->alive || !comps[i]->gameObject_->activeInHierarchy_) continue;
    AwakeAndEnable(comps[i]);
  }
}

// ---- Objects ----

Ptr<GameObject> World::CreateGameObject(std::string name, std::unique_ptr<Transform> transform) {
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform)));
  GameObject* raw = go.get();
  raw->ownerSlot_ = static_cast<int>(objects_.size());
  objects_.push_back(std::move(go));
  raw->activeInHierarchy_ = raw->activeSelf_;
  int scene = buildDepth_ > 0 && buildScene_ ? buildScene_ : activeScene_;
  AttachRoot(raw, scene);
  if (buildDepth_ > 0) {
    raw->underConstruction_ = true;
    buildCreated_.emplace_back(raw->lifetime(), raw);
  }
  return Ptr<GameObject>(raw);
}

void World::Destroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (delay > 0.0f) {
    delayedDestroy_.push_back({object->lifetime(), object, time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  destroyQueue_.push_back({object->lifetime(), object, 0.0});
}

void World::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  } else {
    // Data assets and other plain objects: just mark them gone.
    object->MarkDestroyed();
  }
}

void World::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroying the transform component is not permitted. Destroy the game object instead.", c);
    return;
  }
  GameObject* go = c->gameObject_;
  c->StopAllCoroutines();
  Disable(c);
  if (c->awoken_) Guard(c, [&] { c->OnDestroy(); });
  if (!c->IsAlive()) return;
  ForEachSystem([&](WorldSystem* sys) { sys->OnObjectDestroyed(*c); });
  UnregisterUpdate(c);
  c->pendingStart_ = false;
  c->MarkDestroyed();
  auto it = std::find_if(go->components_.begin(), go->components_.end(), [c](const auto& p) { return p.get() == c; });
  if (it != go->components_.end()) {
    deadComponents_.push_back(std::move(*it));
    go->components_.erase(it);
  }
}

void World::DestroyGameObjectNow(GameObject* root) {
  if (!root->IsAlive()) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree, false);
  std::vector<std::shared_ptr<Lifetime>> lives;
  for (GameObject* go : subtree) lives.push_back(go->lifetime());

  // OnDisable for whatever is enabled, then OnDestroy for whatever woke up.
  for (GameObject* go : subtree) {
    for (size_t k = 0; k < go->components_.size(); ++k) {
      Component* c = go->components_[k].get();
      if (!c->IsAlive()) continue;
      c->StopAllCoroutines();
      Disable(c);
    }
  }
  for (GameObject* go : subtree) {
    for (size_t k = 0; k < go->components_.size(); ++k) {
      Component* c = go->components_[k].get();
      if (c->IsAlive() && c->awoken_) Guard(c, [&] { c->OnDestroy(); });
    }
  }
  if (!root->IsAlive()) return;
  // The root may have been reparented by a callback; detach from wherever it is now.
  if (root->transform_->parent_) {
    Transform* p = root->transform_->parent_;
    std::erase(p->children_, root->transform_);
    root->transform_->InvalidateWorldPose();
    root->transform_->parent_ = nullptr;
    p->OnChildrenChanged();
  } else {
    DetachRoot(root);
  }
  for (size_t i = 0; i < subtree.size(); ++i) {
    GameObject* go = subtree[i];
    if (!lives[i]->alive) continue;
    // A callback may have moved it under a parent that stays (a pooled child sent back to its
    // pool); that parent must not keep a child whose memory is about to go.
    if (i > 0) {
      if (Transform* p = go->transform_->parent_; p && p->gameObject()->IsAlive()) {
        std::erase(p->children_, go->transform_);
        go->transform_->parent_ = nullptr;
        p->OnChildrenChanged();
      } else if (!p) {
        DetachRoot(go);
      }
    }
    for (auto& c : go->components_) {
      if (!c->IsAlive()) continue;
      ForEachSystem([&](WorldSystem* sys) { sys->OnObjectDestroyed(*c); });
      UnregisterUpdate(c.get());
      c->pendingStart_ = false;
      c->MarkDestroyed();
    }
    ForEachSystem([&](WorldSystem* sys) { sys->OnObjectDestroyed(*go); });
    go->MarkDestroyed();
    go->activeInHierarchy_ = false;
    // Memory is released at the end of the frame, so a caller whose object was destroyed can return.
    int slot = go->ownerSlot_;
    if (slot >= 0) {
      auto& last = objects_.back();
      std::swap(objects_[static_cast<size_t>(slot)], last);
      objects_[static_cast<size_t>(slot)]->ownerSlot_ = slot;
      go->ownerSlot_ = -1;
      deadObjects_.push_back(std::move(objects_.back()));
      objects_.pop_back();
    }
  }
}

void World::ProcessDestruction() {
  if (!delayedDestroy_.empty()) {
    std::vector<DestroyRequest> due;
    std::erase_if(delayedDestroy_, [&](const DestroyRequest& r) {
      if (!r.life->alive) return true;
      if (r.due <= time_.time + 1e-6) {
        due.push_back(r);
        return true;
      }
      return false;
    });
    for (auto& r : due)
      if (r.life->alive) DestroyImmediate(r.object);
  }
  // Destroy handlers may queue more; they go in the same pass.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : queue)
      if (r.life->alive) DestroyImmediate(r.object);
  }
  // Holes cost a skipped slot per frame; closing them costs the bucket, so it waits until they
  // are a quarter of it and destruction stays proportional to what was destroyed.
  for (int phase = 0; phase < 3; ++phase) {
    for (auto& [order, bucket] : updateBuckets_[phase]) {
      if (bucket.holes == 0 || bucket.holes * 4 < bucket.items.size()) continue;
      size_t w = 0;
      for (size_t r = 0; r < bucket.items.size(); ++r) {
        Component* c = bucket.items[r];
        if (!c) continue;
        c->updateSlots_[phase] = static_cast<int>(w);
        bucket.idle[w] = bucket.idle[r];
        bucket.items[w++] = c;
      }
      bucket.items.resize(w);
      bucket.idle.resize(w);
      bucket.holes = 0;
    }
  }
  deadComponents_.clear();
  deadObjects_.clear();
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  GameObject* root = object->transform_->root()->gameObject();
  if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root.", object);
  MoveGameObjectToScene(root, Scene(ddolScene_));
}

// ---- Queries ----

Ptr<GameObject> World::FindWithTag(const std::string& tag) const {
  Ptr<GameObject> found;
  VisitObjects([&](GameObject& go) {
    if (!found && go.CompareTag(tag)) found = Ptr<GameObject>(&go);
  }, false);
  return found;
}

std::vector<Ptr<GameObject>> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<Ptr<GameObject>> out;
  VisitObjects([&](GameObject& go) {
    if (go.CompareTag(tag)) out.emplace_back(&go);
  }, false);
  return out;
}

Ptr<GameObject> World::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string::npos) {
    Ptr<GameObject> found;
    VisitObjects([&](GameObject& go) {
      if (!found && go.name() == nameOrPath) found = Ptr<GameObject>(&go);
    }, false);
    return found;
  }
  std::string rootName = nameOrPath.substr(0, slash);
  std::string rest = nameOrPath.substr(slash + 1);
  auto search = [&](int handle) -> Ptr<GameObject> {
    const SceneData* s = FindScene(handle);
    if (!s) return {};
    s->CloseRootHoles();
    for (GameObject* r : s->roots) {
      if (r->name() != rootName || !r->activeInHierarchy()) continue;
      Transform* t = r->transform()->Find(rest);
      if (t && t->gameObject()->activeInHierarchy()) return Ptr<GameObject>(t->gameObject());
    }
    return {};
  };
  for (int h : sceneOrder_)
    if (auto p = search(h)) return p;
  return search(ddolScene_);
}

// ---- Application ----

template <class F>
void World::NotifyEnabledComponents(F&& notify) {
  // Collected first: a handler may create, enable or destroy components.
  std::vector<Ptr<Component>> targets;
  VisitObjects([&](GameObject& go) {
    for (auto& c : go.components())
      if (c->IsAlive() && c->enabledInWorld()) targets.emplace_back(c.get());
  }, false);
  for (auto& c : targets)
    if (c) Guard(c.get(), [&] { notify(*c); });
}

void World::SetApplicationPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  NotifyEnabledComponents([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SetApplicationFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  NotifyEnabledComponents([&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  NotifyEnabledComponents([&](Component& c) { c.OnApplicationQuit(); });
}

// ---- Scenes ----

void World::SceneData::CloseRootHoles() const {
  if (rootHoles == 0) return;
  size_t w = 0;
  for (GameObject* r : roots) {
    if (!r) continue;
    r->rootSlot_ = static_cast<int>(w);
    roots[w++] = r;
  }
  roots.resize(w);
  rootHoles = 0;
}

World::SceneData* World::FindSceneMutable(int handle) {
  for (auto& s : scenes_)
    if (s.handle == handle) return &s;
  return nullptr;
}
const World::SceneData* World::FindScene(int handle) const {
  for (auto& s : scenes_)
    if (s.handle == handle) return &s;
  return nullptr;
}

std::vector<GameObject*>* World::RootListOf(GameObject* object) {
  SceneData* s = FindSceneMutable(object->sceneHandle_);
  if (!s) return nullptr;
  s->CloseRootHoles();
  return &s->roots;
}

void World::AttachRoot(GameObject* object, int sceneHandle, int index) {
  SceneData* s = FindSceneMutable(sceneHandle);
  if (!s) s = FindSceneMutable(activeScene_);
  object->sceneHandle_ = s->handle;
  if (index >= 0) s->CloseRootHoles();  // an index counts roots, not holes
  if (index < 0 || static_cast<size_t>(index) >= s->roots.size()) {
    object->rootSlot_ = static_cast<int>(s->roots.size());
    s->roots.push_back(object);
  } else {
    s->roots.insert(s->roots.begin() + index, object);
    for (size_t i = static_cast<size_t>(index); i < s->roots.size(); ++i) s->roots[i]->rootSlot_ = static_cast<int>(i);
  }
}

void World::DetachRoot(GameObject* object) {
  SceneData* s = nullptr;
  for (auto& d : scenes_)
    if (d.handle == object->sceneHandle_) s = &d;
  if (!s) return;
  auto& roots = s->roots;
  size_t slot = static_cast<size_t>(object->rootSlot_);
  object->rootSlot_ = -1;
  // The hint is stale after a sibling move; then the object is looked up.
  if (slot >= roots.size() || roots[slot] != object) {
    auto it = std::find(roots.begin(), roots.end(), object);
    if (it == roots.end()) return;
    slot = static_cast<size_t>(it - roots.begin());
  }
  roots[slot] = nullptr;
  ++s->rootHoles;
  if (s->rootHoles * 2 > roots.size()) s->CloseRootHoles();
}

Scene World::CreateScene(const std::string& name) {
  int handle = nextSceneHandle_++;
  scenes_.push_back(SceneData{handle, name, true, {}});
  sceneOrder_.push_back(handle);
  return Scene(handle);
}

Scene World::SceneByName(const std::string& name) const {
  for (int h : sceneOrder_)
    if (const SceneData* s = FindScene(h); s && s->name == name) return Scene(h);
  return Scene();
}

Scene World::LoadScene(const std::string& name, LoadSceneMode mode) {
  const SceneBuilder* builder = SceneManager::FindBuilder(name);
  if (!builder) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
    return Scene();
  }
  auto previouslyLoaded = sceneOrder_;
  Scene scene = CreateScene(name);
  if (mode == LoadSceneMode::Single) {
    SetActiveScene(scene);
    for (int h : previouslyLoaded) UnloadScene(Scene(h));
  }
  int previousBuildScene = buildScene_;
  buildScene_ = scene.handle();
  BeginBuild();
  try {
    (*builder)(scene);
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Scene '") + name + "' failed to build: " + ex.what());
  }
  if (SceneData* s = FindSceneMutable(scene.handle())) {
    s->CloseRootHoles();
    for (GameObject* r : s->roots) buildRoots_.emplace_back(r->lifetime(), r);
  }
  buildScene_ = previousBuildScene;
  EndBuild();
  ForEachSystem([&](WorldSystem* sys) { sys->OnSceneLoaded(scene); });
  sceneLoaded.Invoke(scene, mode);
  return scene;
}

bool World::UnloadScene(Scene scene) {
  SceneData* s = FindSceneMutable(scene.handle());
  if (!s || scene.handle() == ddolScene_ || !s->loaded) return false;
  s->loaded = false;
  std::erase(sceneOrder_, scene.handle());
  s->CloseRootHoles();
  auto roots = s->roots;
  for (GameObject* r : roots) DestroyGameObjectNow(r);
  if (activeScene_ == scene.handle()) {
    int next = sceneOrder_.empty() ? 0 : sceneOrder_.front();
    if (next == 0) next = CreateScene("Untitled").handle();
    Scene old(activeScene_);
    activeScene_ = next;
    activeSceneChanged.Invoke(old, Scene(activeScene_));
  }
  sceneUnloaded.Invoke(scene);
  std::erase_if(scenes_, [&](const SceneData& d) { return d.handle == scene.handle(); });
  return true;
}

bool World::SetActiveScene(Scene scene) {
  const SceneData* s = FindScene(scene.handle());
  if (!s || !s->loaded || scene.handle() == ddolScene_) return false;
  if (activeScene_ == scene.handle()) return true;
  Scene old(activeScene_);
  activeScene_ = scene.handle();
  activeSceneChanged.Invoke(old, scene);
  return true;
}

void World::MoveGameObjectToScene(GameObject* object, Scene scene) {
  if (!object || !object->IsAlive()) return;
  if (object->transform_->parent_) {
    Log::Error("Only root objects can be moved to another scene", object);
    return;
  }
  SceneData* s = FindSceneMutable(scene.handle());
  if (!s || !s->loaded) return;
  DetachRoot(object);
  AttachRoot(object, scene.handle());
}

}  // namespace Engine
