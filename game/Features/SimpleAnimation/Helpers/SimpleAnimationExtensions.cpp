#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationLoopHelper.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnDisableHelper.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation::Helpers {

template <class THelper>
Engine::Ptr<THelper> SimpleAnimationExtensions::Cache<THelper>::Get(const Engine::GameObject* object) {
  auto it = entries.find(object);
  if (it == entries.end()) return {};
  // A new object at the address of a destroyed one never sees the old entry: the old Ptr is dead.
  if (it->second.object.get() != object || !it->second.helper) {
    entries.erase(it);
    return {};
  }
  return it->second.helper;
}

template <class THelper>
void SimpleAnimationExtensions::Cache<THelper>::Add(Engine::GameObject* object, const Engine::Ptr<THelper>& helper) {
  if (entries.size() >= sweepAt) {
    for (auto it = entries.begin(); it != entries.end();)
      it = (!it->second.object || !it->second.helper) ? entries.erase(it) : std::next(it);
    sweepAt = entries.size() * 2 + 64;
  }
  entries[object] = Entry{Engine::Ptr<Engine::GameObject>(object), helper};
}

SimpleAnimationExtensions::Cache<SimpleAnimationOnEnableHelper>& SimpleAnimationExtensions::cashedOnEnableHelpers() {
  static Cache<SimpleAnimationOnEnableHelper> cache;
  return cache;
}
SimpleAnimationExtensions::Cache<SimpleAnimationOnDisableHelper>& SimpleAnimationExtensions::cashedOnDisableHelpers() {
  static Cache<SimpleAnimationOnDisableHelper> cache;
  return cache;
}
SimpleAnimationExtensions::Cache<SimpleAnimationLoopHelper>& SimpleAnimationExtensions::cashedLoopHelpers() {
  static Cache<SimpleAnimationLoopHelper> cache;
  return cache;
}

namespace {

// The cached helper, else the helper component of that very object (not of its parents or children).
template <class THelper>
Engine::Ptr<THelper> Find(SimpleAnimationExtensions::Cache<THelper>& cache, Engine::GameObject* object, bool& cached) {
  auto helper = cache.Get(object);
  cached = static_cast<bool>(helper);
  if (!helper) helper = object->GetComponent<THelper>();
  return helper;
}

template <class THelper>
void CacheIfNew(SimpleAnimationExtensions::Cache<THelper>& cache, Engine::GameObject* object,
                const Engine::Ptr<THelper>& helper, bool cached) {
  if (!cached) cache.Add(object, helper);
}

}  // namespace

void SimpleAnimationExtensions::SetActiveWithAnimation(Engine::Component* component, std::function<void()> callback) {
  if (!component || !component->IsAlive() || !component->gameObject()) return;
  SetActiveWithAnimation(component->gameObject(), std::move(callback));
}

void SimpleAnimationExtensions::SetActiveWithAnimation(Engine::GameObject* object, std::function<void()> callback) {
  if (!object || !object->IsAlive()) return;
  Engine::Ptr<Engine::GameObject> alive(object);
  bool enableCached = false;
  auto onEnable = Find(cashedOnEnableHelpers(), object, enableCached);
  if (onEnable) {
    bool cached = false;
    if (auto onDisable = Find(cashedOnDisableHelpers(), object, cached)) {
      onDisable->StopAnimation();
      CacheIfNew(cashedOnDisableHelpers(), object, onDisable, cached);
    }
    if (auto loop = Find(cashedLoopHelpers(), object, cached)) {
      loop->StopAnimation();
      CacheIfNew(cashedLoopHelpers(), object, loop, cached);
    }
    CacheIfNew(cashedOnEnableHelpers(), object, onEnable, enableCached);
    onEnable->PlayAnimation([callback = std::move(callback)] {
      if (callback) callback();
    });
  } else {
    Engine::Log::Error("To use SetActiveWithAnimation(), you need to have OnEnable_Helper on the object being enabled.");
    object->SetActive(true);
    if (callback) callback();
  }
  // Loops start only from the cache, where the show with an on-enable helper put them.
  if (!alive) return;
  if (auto loop = cashedLoopHelpers().Get(object)) loop->PlayAnimation(nullptr);
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(Engine::Component* component, std::function<void()> callback) {
  if (!component || !component->IsAlive() || !component->gameObject()) return;
  SetInactiveWithAnimation(component->gameObject(), std::move(callback));
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(Engine::GameObject* object, std::function<void()> callback) {
  if (!object || !object->IsAlive()) return;
  if (auto loop = cashedLoopHelpers().Get(object)) loop->StopAnimation();
  bool disableCached = false;
  auto onDisable = Find(cashedOnDisableHelpers(), object, disableCached);
  if (onDisable) {
    bool cached = false;
    if (auto onEnable = Find(cashedOnEnableHelpers(), object, cached)) {
      onEnable->StopAnimation();
      CacheIfNew(cashedOnEnableHelpers(), object, onEnable, cached);
    }
    CacheIfNew(cashedOnDisableHelpers(), object, onDisable, disableCached);
    onDisable->PlayAnimation([callback = std::move(callback)] {
      if (callback) callback();
    });
    return;
  }
  Engine::Log::Error("To use SetInactiveWithAnimation(), you need to have OnDisable_Helper on the object being disabled.");
  object->SetActive(false);
  if (callback) callback();
}

}  // namespace Features::SimpleAnimation::Helpers

namespace Features::SimpleAnimation::Helpers {

template struct SimpleAnimationExtensions::Cache<SimpleAnimationOnEnableHelper>;
template struct SimpleAnimationExtensions::Cache<SimpleAnimationOnDisableHelper>;
template struct SimpleAnimationExtensions::Cache<SimpleAnimationLoopHelper>;

}  // namespace Features::SimpleAnimation::Helpers
