#pragma once
// The world owns every object, component, scene and clock, and runs frames in this order:
// input → fixed steps (FixedUpdate, physics and triggers) → Start of new components → Update →
// routines waiting on time or the next frame → tweens and delayed calls → LateUpdate → late tweens →
// layout → end-of-frame routines → destruction of objects destroyed this frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

class Component;
class GameObject;
class Transform;
class World;

enum class FramePhase { Idle, Input, FixedStep, Start, Update, Routines, SystemsUpdate, LateUpdate, SystemsLateUpdate, Layout, EndOfFrame, Destruction };

// A per-world module (physics, tweens, pools…) called at its points of the frame.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Lower runs first among systems at the same point of the frame.
  virtual int Order() const { return 0; }
  virtual void OnInput() {}
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnLayout() {}
  virtual void OnEndOfFrame() {}
  // A game object or component is being destroyed (still alive during the call).
  virtual void OnObjectDestroyed(Object& /*object*/) {}
  // A game object became active or inactive in the hierarchy.
  virtual void OnActiveInHierarchyChanged(GameObject& /*object*/, bool /*active*/) {}
  virtual void OnComponentEnabledChanged(Component& /*component*/, bool /*enabled*/) {}
  // A scene has been built and its objects woken, before the scene's loaded event.
  virtual void OnSceneLoaded(Scene /*scene*/) {}
  World& world() const { return *world_; }

 private:
  friend class World;
  World* world_ = nullptr;
};

struct WorldSettings {
  double frameStep = 1.0 / 60.0;
  uint32_t seed = 1;
  std::optional<int64_t> utcStartTicks;
  bool freezeClocks = false;
};

class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world static engine calls act on: the most recently created one still alive.
  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();

  // ---- Frames ----
  void Step();
  // Runs frames of the frame step until `seconds` of unscaled time have passed.
  void Advance(double seconds);
  void AdvanceFrames(int frames);
  // Steps until the predicate holds (checked before every frame) or maxSeconds pass; returns it.
  bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);
  void SetFrameStep(double seconds) { frameStep_ = seconds; }
  double frameStep() const { return frameStep_; }
  FramePhase phase() const { return phase_; }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Clock& clock() { return clock_; }
  // The real-time clock (realtimeSinceStartup) can be frozen and jumped independently.
  void FreezeRealtime(bool frozen) { realtimeFrozen_ = frozen; }
  void JumpRealtime(double seconds) { time_.realtimeSinceStartup += seconds; }
  RandomGenerator& random() { return random_; }
  // Draws of checks that shuffle, apart from the main stream (see Random).
  RandomGenerator& checkRandom() { return checkRandom_; }
  // Draws of presentation, apart from both (see Random).
  RandomGenerator& presentationRandom() { return presentationRandom_; }
  RoutineScheduler& routines() { return routines_; }

  // ---- Systems ----
  template <class T>
  T& System() {
    const size_t slot = SystemSlot<T>();
    if (slot < systemsBySlot_.size() && systemsBySlot_[slot]) return *static_cast<T*>(systemsBySlot_[slot]);
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    AddSystem(slot, std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    const size_t slot = SystemSlot<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
  }

  // ---- Objects ----
  Ptr<GameObject> CreateGameObject(std::string name, std::unique_ptr<Transform> transform = nullptr);
  void Destroy(Object* object, float delay = 0.0f);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* object);
  // Objects built inside BeginBuild/EndBuild get no lifecycle calls until the outermost EndBuild,
  // which then runs Awake and OnEnable over them in execution order (scene loads, templates).
  void BeginBuild();
  void EndBuild(GameObject* root = nullptr);
  bool building() const { return buildDepth_ > 0; }

  // Every object of the loaded scenes in hierarchy order (scenes in load order, then the scene of
  // objects kept across loads).
  template <class F>
  void VisitObjects(F&& f, bool includeInactive) const;
  template <class T>
  std::vector<Ptr<T>> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  Ptr<T> FindObjectOfType(bool includeInactive = false) const;
  // Active objects only, as the engine's tag search does.
  Ptr<GameObject> FindWithTag(const std::string& tag) const;
  std::vector<Ptr<GameObject>> FindGameObjectsWithTag(const std::string& tag) const;
  // An active object by name, or by a path "Root/Child".
  Ptr<GameObject> Find(const std::string& nameOrPath) const;
  size_t objectCount() const { return objects_.size(); }

  // ---- Application ----
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);
  void Quit();
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  bool quitRequested() const { return quitRequested_; }
  bool multiTouchEnabled = true;

  // ---- Scenes (the SceneManager facade calls these) ----
  Scene LoadScene(const std::string& name, LoadSceneMode mode);
  bool UnloadScene(Scene scene);
  Scene activeScene() const { return Scene(activeScene_); }
  bool SetActiveScene(Scene scene);
  const std::vector<int>& loadedScenes() const { return sceneOrder_; }
  Scene dontDestroyOnLoadScene() const { return Scene(ddolScene_); }
  Scene SceneByName(const std::string& name) const;
  void MoveGameObjectToScene(GameObject* object, Scene scene);
  // Creates an empty loaded scene (additive); used by loaders that build scenes themselves.
  Scene CreateScene(const std::string& name);
  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;

  struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    // Roots in sibling order. Detaching leaves a hole (null) so that it costs O(1); whoever reads
    // the list closes the holes first (CloseRootHoles), and so does a detach once they are half of it.
    mutable std::vector<GameObject*> roots;
    mutable size_t rootHoles = 0;
    void CloseRootHoles() const;
  };
  const SceneData* FindScene(int handle) const;

  // ---- Internals used by GameObject, Component and Transform ----
  void OnActiveChanged(GameObject* object, bool nowActiveInHierarchy);
  void OnComponentAdded(Component* component);
  void OnComponentEnabledChanged(Component* component);
  void AttachRoot(GameObject* object, int sceneHandle, int index = -1);
  void DetachRoot(GameObject* object);
  std::vector<GameObject*>* RootListOf(GameObject* object);

 private:
  // Each system type's index into systemsBySlot_, the same in every world: a lookup is an array
  // read, not a hash of the type's name.
  static size_t NextSystemSlot();
  template <class T>
  static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  void AddSystem(size_t slot, std::unique_ptr<WorldSystem> system);
  template <class F>
  void ForEachSystem(F&& f);
  template <class F>
  void NotifyEnabledComponents(F&& notify);
  void AwakeAndEnable(Component* c);
  void Disable(Component* c);
  void RegisterUpdate(Component* c);
  void UnregisterUpdate(Component* c);
  void OnUpdateIdleChanged(Component* c);
  void RunPendingStarts();
  template <class F>
  void ForEachUpdating(int phase, F&& f);
  void DestroyGameObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void ProcessDestruction();
  void CollectSubtree(GameObject* root, std::vector<GameObject*>& out, bool activeOnly) const;
  SceneData* FindSceneMutable(int handle);
  template <class F>
  void Guard(Component* c, F&& f);

  WorldSettings settings_;
  World* previous_ = nullptr;
  double frameStep_;
  FramePhase phase_ = FramePhase::Idle;
  TimeState time_;
  Clock clock_;
  bool realtimeFrozen_ = false;
  RandomGenerator random_;
  RandomGenerator checkRandom_;
  RandomGenerator presentationRandom_;
  RoutineScheduler routines_;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemsBySlot_;
  std::shared_ptr<const std::vector<WorldSystem*>> systemList_ = std::make_shared<const std::vector<WorldSystem*>>();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;

  // Per phase (FixedUpdate, Update, LateUpdate), components by execution order then registration
  // order. Unregistering leaves a hole; a bucket closes its holes once they make up a quarter of it.
  // `idle` runs beside `items`: a set entry is passed over unread (Component::SetUpdateIdle).
  struct UpdateBucket {
    std::vector<Component*> items;
    std::vector<unsigned char> idle;
    size_t holes = 0;
  };
  std::map<int, UpdateBucket> updateBuckets_[3];
  std::vector<std::pair<std::shared_ptr<Lifetime>, Component*>> pendingStarts_;

  struct DestroyRequest {
    std::shared_ptr<Lifetime> life;
    Object* object;
    double due;
  };
  std::vector<DestroyRequest> destroyQueue_;
  std::vector<DestroyRequest> delayedDestroy_;

  int buildDepth_ = 0;
  std::vector<std::pair<std::shared_ptr<Lifetime>, GameObject*>> buildCreated_;
  std::vector<std::pair<std::shared_ptr<Lifetime>, GameObject*>> buildRoots_;
  int buildScene_ = 0;

  std::vector<SceneData> scenes_;
  std::vector<int> sceneOrder_;
  int activeScene_ = 0;
  int ddolScene_ = 0;
  int nextSceneHandle_ = 1;

  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool tearingDown_ = false;

  friend class GameObject;
  friend class Component;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class F>
void World::VisitObjects(F&& f, bool includeInactive) const {
  auto visitScene = [&](int handle) {
    const SceneData* s = FindScene(handle);
    if (!s) return;
    s->CloseRootHoles();
    auto roots = s->roots;
    for (GameObject* r : roots) r->VisitHierarchy(f, includeInactive);
  };
  for (int h : sceneOrder_) visitScene(h);
  visitScene(ddolScene_);
}

template <class T>
std::vector<Ptr<T>> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<Ptr<T>> out;
  VisitObjects(
      [&](GameObject& go) {
        for (auto& c : go.components()) {
          if (!c->IsAlive()) continue;
          if (T* m = dynamic_cast<T*>(c.get())) out.emplace_back(m);
        }
      },
      includeInactive);
  return out;
}

template <class T>
Ptr<T> World::FindObjectOfType(bool includeInactive) const {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? Ptr<T>() : all.front();
}

// Static conveniences in the engine's style.
template <class T>
std::vector<Ptr<T>> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
Ptr<T> FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
