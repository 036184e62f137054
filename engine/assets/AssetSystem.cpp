/*
 * Queues asset, scene and catalog work as operations and completes them from the world's update. A
 * request calls Start, stores its work in the operation's run closure and returns a handle;
 * OnUpdate later runs the operations that are due, by priority. Asset closures go through Resolve
 * and Acquire, which build an object at its first load and count references in the shared loaded
 * table. Releasing a handle lowers those counts, and UnloadUnusedAssets later removes the entries
 * at zero. Failure injection is read inside the closures, so a setting changed after a request can
 * still affect it.
 */
#include "engine/assets/AssetSystem.h"

#include <algorithm>

namespace Engine::Assets {

// The built-in locator is the first in the list, and AddResourceLocator inserts in front of it, so
// it is asked last.
AssetSystem::AssetSystem()
    : shared_(std::make_shared<Shared>()), builtIn_(std::make_shared<ResourceLocator>("BuiltIn", true)) {
  locators_.push_back(builtIn_);
}

AssetSystem::~AssetSystem() {
  // Operations that never ran hold callbacks that hold their own handle: break those cycles.
  for (const auto& op : pending_) {
    op->run = nullptr;
    op->callbacks.clear();
  }
}

AssetSystem& AssetSystem::Current() { return World::Current().System<AssetSystem>(); }

// Queues an operation without its work: the caller sets run on the returned state before the next
// OnUpdate. The duration is fixed here, so later delay changes do not touch operations already
// queued.
std::shared_ptr<detail::OperationState> AssetSystem::Start(const std::string& name, const std::string& delayKey,
                                                           int priority, int64_t downloadBytes) {
  auto op = std::make_shared<detail::OperationState>();
  op->name = name;
  op->sequence = nextSequence_++;
  op->priority = priority;
  op->startFrame = world().time().frameCount;
  op->startTime = world().time().unscaledTime;
  op->now = op->startTime;
  // A delay set for the key replaces the default instead of adding to it: with a default of 2
  // seconds and 0.5 for the key, the operation waits 0.5.
  auto delay = delays_.find(delayKey);
  op->duration = delay != delays_.end() ? delay->second : defaultDelay_;
  op->downloadBytes = downloadBytes;
  pending_.push_back(op);
  return op;
}

// Delivers an error found at call time through the queue, so the caller still gets a handle that
// completes in a later frame like the others.
std::shared_ptr<detail::OperationState> AssetSystem::StartFailed(const std::string& name, std::string error) {
  auto op = Start(name, {}, 0, 0);
  op->duration = 0.0;
  op->run = [this, error](detail::OperationState& s) { FailWithLog(s, error); };
  return op;
}

void AssetSystem::FailWithLog(detail::OperationState& op, const std::string& error) {
  Log::Warning(op.name + " failed: " + error);
  op.Fail(error);
}

void AssetSystem::OnUpdate() {
  const TimeState& t = world().time();
  std::vector<std::shared_ptr<detail::OperationState>> due;
  std::vector<std::shared_ptr<detail::OperationState>> waiting;
  for (auto& op : pending_) {
    // An operation started in frame 10 at time 2.0 with a duration of 0.5 runs in the first update
    // after frame 10 whose time reaches 2.5.
    op->now = t.unscaledTime;
    // Never in the frame it was started; a small tolerance absorbs the sum of frame steps.
    bool ready = t.frameCount > op->startFrame && t.unscaledTime + 1e-9 >= op->startTime + op->duration;
    (ready ? due : waiting).push_back(std::move(op));
  }
  // Put back before anything runs, so that a closure calling Start appends to pending_ without
  // disturbing the loop below.
  pending_ = std::move(waiting);
  // The sort must be stable to keep start order among equals: priorities 0, 100, 0 run as the 100,
  // then the first 0, then the second. Priority orders only what is due in the same update.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->priority > b->priority; });
  // Operations started by these callbacks join pending_ and run in a later frame.
  for (const auto& op : due) {
    if (op->done) continue;
    // Taking the closure out of the operation frees what it captured at the end of this pass, even
    // if handles keep the operation alive.
    auto run = std::move(op->run);
    op->run = nullptr;
    // A standard exception fails this one operation, and the rest of the due list still runs.
    try {
      if (run) run(*op);
    } catch (const std::exception& ex) {
      FailWithLog(*op, std::string("an exception was thrown: ") + ex.what());
    }
    // A closure that reported neither success nor failure, or an empty one, still completes, so
    // nobody waits on its handle forever.
    if (!op->done) op->Succeed({});
  }
}

// The first locator that knows the address decides; if its content cannot be fetched offline, the
// remaining locators are not tried. The error text is written on failure alone.
bool AssetSystem::Resolve(const std::string& address, int64_t& size, std::string& error) const {
  if (address.empty()) {
    error = "The address is empty.";
    return false;
  }
  // The flag is tested as well as the key, because SetMissing(key, false) leaves an entry holding
  // false.
  if (auto m = missing_.find(address); m != missing_.end() && m->second) {
    error = "No resource locator knows the address '" + address + "'.";
    return false;
  }
  for (const auto& locator : locators_) {
    if (locator->Locate(address, size)) {
      if (offline_ && size > 0 && !AssetRegistry::IsOnDevice(address)) {
        error = "'" + address + "' must be downloaded and there is no internet connection.";
        return false;
      }
      return true;
    }
  }
  error = "No resource locator knows the address '" + address + "'.";
  return false;
}

// Also gives 0 when the address does not resolve, offline included. The figure is for reporting;
// the error itself comes when the operation runs.
int64_t AssetSystem::BytesToDownload(const std::string& address) const {
  int64_t size = 0;
  std::string ignored;
  if (!Resolve(address, size, ignored) || AssetRegistry::IsOnDevice(address)) return 0;
  return size;
}

// With a count of 2, the first call leaves 1, the second erases the entry, both return true, and
// the third returns false.
bool AssetSystem::ConsumeFailure(std::map<std::string, int>& table, const std::string& key) {
  auto it = table.find(key);
  if (it == table.end() || it->second <= 0) return false;
  if (--it->second == 0) table.erase(it);
  return true;
}

// On success exactly one reference has been taken, which the caller must hand back through
// ReleaseIn or a Releaser. On failure no reference is held.
bool AssetSystem::Acquire(const std::string& address, Object*& object, Template& tmpl, std::string& error) {
  int64_t size = 0;
  // Resolving comes first, so an address that cannot be found does not use up an injected failure.
  if (!Resolve(address, size, error)) return false;
  if (ConsumeFailure(failLoads_, address)) {
    error = "Loading '" + address + "' failed (injected failure).";
    return false;
  }
  AssetRegistry::Entry entry;
  if (!AssetRegistry::Find(address, entry)) {
    error = "The content of '" + address + "' is missing.";
    return false;
  }
  if (entry.kind == AssetRegistry::Kind::Scene) {
    error = "'" + address + "' is a scene; load it as a scene.";
    return false;
  }
  // This creates the entry if it is absent, so a failed build has to erase it again or IsLoaded
  // would report the asset.
  Loaded& loaded = shared_->loaded[address];
  if (entry.kind == AssetRegistry::Kind::Template) {
    // A template is taken from the registry at every load. An object is built once and reused
    // while its entry stays, even if its count has dropped to zero.
    loaded.tmpl = entry.tmpl;
  } else if (!loaded.object) {
    std::unique_ptr<Object> built;
    try {
      built = entry.build ? entry.build() : nullptr;
    } catch (const std::exception& ex) {
      error = "Building '" + address + "' failed: " + ex.what();
    }
    if (!built) {
      shared_->loaded.erase(address);
      // Keeps the exception's text when there was one.
      if (error.empty()) error = "Building '" + address + "' gave nothing.";
      return false;
    }
    if (built->name().empty()) built->SetName(address);
    loaded.object = std::move(built);
  }
  ++loaded.refCount;
  object = loaded.object.get();
  tmpl = loaded.tmpl;
  // Marked after the load has succeeded; from then on the address resolves offline and its
  // download size reads as 0.
  if (size > 0) AssetRegistry::MarkOnDevice(address);
  return true;
}

// Lowers counts without unloading. Unknown addresses are ignored, counts stop at zero, and an
// address listed twice is lowered twice.
void AssetSystem::ReleaseIn(Shared& shared, const std::vector<std::string>& addresses) {
  for (const auto& a : addresses) {
    auto it = shared.loaded.find(a);
    if (it != shared.loaded.end() && it->second.refCount > 0) --it->second.refCount;
  }
}

std::function<void()> AssetSystem::Releaser(std::vector<std::string> addresses) const {
  // Handles may outlive the world: hold the table weakly.
  std::weak_ptr<Shared> weak = shared_;
  return [weak, addresses] {
    if (auto shared = weak.lock()) ReleaseIn(*shared, addresses);
  };
}

// Stays true for an asset with no references until UnloadUnusedAssets removes it.
bool AssetSystem::IsLoaded(const std::string& address) const { return shared_->loaded.count(address) > 0; }

int AssetSystem::ReferenceCount(const std::string& address) const {
  auto it = shared_->loaded.find(address);
  return it == shared_->loaded.end() ? 0 : it->second.refCount;
}

// Scenes do not enter the loaded table. Without activation the operation succeeds with an instance
// that has no built scene yet, ready for ActivateSceneAsync.
AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode,
                                                                bool activateOnLoad, int priority) {
  auto op = Start("LoadScene " + sceneName, sceneName, priority, BytesToDownload(sceneName));
  op->run = [this, sceneName, mode, activateOnLoad](detail::OperationState& s) {
    int64_t size = 0;
    std::string error;
    if (!Resolve(sceneName, size, error)) return FailWithLog(s, error);
    if (ConsumeFailure(failLoads_, sceneName))
      return FailWithLog(s, "Loading scene '" + sceneName + "' failed (injected failure).");
    if (!SceneManager::IsRegistered(sceneName))
      return FailWithLog(s, "Scene '" + sceneName + "' is not in the build.");
    if (size > 0) AssetRegistry::MarkOnDevice(sceneName);
    SceneInstance instance;
    instance.name = sceneName;
    instance.mode = mode;
    if (activateOnLoad) {
      instance.scene = world().LoadScene(sceneName, mode);
      if (!instance.scene.IsValid()) return FailWithLog(s, "Scene '" + sceneName + "' could not be built.");
      instance.activated = true;
    }
    s.Succeed(instance);
  };
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> AssetSystem::ActivateSceneAsync(const AsyncOperationHandle<SceneInstance>& load) {
  if (!load.IsValid() || load.Status() != AsyncOperationStatus::Succeeded)
    return AsyncOperationHandle<SceneInstance>(StartFailed("ActivateScene", "The scene has not loaded."));
  auto loadState = load.state();
  auto op = Start("ActivateScene " + load.Result().name, {}, 100, 0);
  op->duration = 0.0;
  op->run = [this, loadState](detail::OperationState& s) {
    // Read when the operation runs, not when it was requested: if two activations are queued, the
    // second sees the first one's result and does not build the scene again.
    SceneInstance instance = std::any_cast<SceneInstance>(loadState->result);
    if (!instance.activated) {
      instance.scene = world().LoadScene(instance.name, instance.mode);
      if (!instance.scene.IsValid()) return FailWithLog(s, "Scene '" + instance.name + "' could not be built.");
      instance.activated = true;
      // Written back so the original load handle, which UnloadSceneAsync takes, refers to the
      // built scene.
      loadState->result = instance;
    }
    s.Succeed(instance);
  };
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& load,
                                                                  bool releaseHandle) {
  if (!load.IsValid())
    return AsyncOperationHandle<SceneInstance>(StartFailed("UnloadScene", "The scene handle is not valid."));
  auto op = Start("UnloadScene " + load.Result().name, {}, 0, 0);
  op->duration = 0.0;
  AsyncOperationHandle<SceneInstance> loadCopy = load;
  op->run = [this, loadCopy, releaseHandle](detail::OperationState& s) {
    // Copied out before the handle is released, since the instance is still needed for the result.
    // A failed unload leaves the handle held.
    SceneInstance instance = loadCopy.Result();
    if (!instance.activated || !world().UnloadScene(instance.scene))
      return FailWithLog(s, "Scene '" + instance.name + "' is not loaded.");
    if (releaseHandle) loadCopy.Release();
    s.Succeed(instance);
  };
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<int64_t> AssetSystem::GetDownloadSizeAsync(const std::string& key) {
  auto op = Start("GetDownloadSize " + key, {}, 0, 0);
  op->duration = 0.0;
  op->run = [this, key](detail::OperationState& s) {
    // Checked before resolving, unlike in Acquire, so a query for an unknown key also uses up an
    // injected failure.
    if (ConsumeFailure(failSizeQueries_, key))
      return FailWithLog(s, "The download size of '" + key + "' could not be read (injected failure).");
    int64_t size = 0;
    std::string error;
    if (!Resolve(key, size, error)) return FailWithLog(s, error);
    s.Succeed(AssetRegistry::IsOnDevice(key) ? int64_t{0} : size);
  };
  return AsyncOperationHandle<int64_t>(op);
}

AsyncOperationHandle<std::shared_ptr<ResourceLocator>> AssetSystem::InitializeAsync() {
  auto op = Start("Initialize", {}, 0, 0);
  op->duration = 0.0;
  op->run = [this](detail::OperationState& s) { s.Succeed(builtIn_); };
  return AsyncOperationHandle<std::shared_ptr<ResourceLocator>>(op);
}

AsyncOperationHandle<std::shared_ptr<ResourceLocator>> AssetSystem::LoadContentCatalogAsync(const std::string& path) {
  using Handle = AsyncOperationHandle<std::shared_ptr<ResourceLocator>>;
  std::string reason;
  if (!CheckCatalogPath(path, reason)) {
    std::string text = "Content catalog refused (" + reason + "): " + CatalogPathForLog(path);
    Log::Warning(text);
    auto op = Start("LoadContentCatalog", {}, 0, 0);
    op->duration = 0.0;
    // Calls Fail directly because the refusal was already logged above; FailWithLog would log it
    // twice.
    op->run = [text](detail::OperationState& s) { s.Fail(text); };
    return Handle(op);
  }
  auto op = Start("LoadContentCatalog " + CatalogPathForLog(path), path, 0, 0);
  op->run = [this, path](detail::OperationState& s) {
    std::string shown = CatalogPathForLog(path);
    if (ConsumeFailure(failLoads_, path))
      return FailWithLog(s, "Loading content catalog '" + shown + "' failed (injected failure).");
    if (offline_ && !AssetRegistry::IsShippedCatalog(path))
      return FailWithLog(s, "Content catalog '" + shown + "' cannot be downloaded without an internet connection.");
    ContentCatalogData data;
    if (!AssetRegistry::FindCatalog(path, data)) return FailWithLog(s, "Content catalog '" + shown + "' was not found.");
    auto locator = std::make_shared<ResourceLocator>(data);
    // Added before the operation succeeds, so completion callbacks can already load addresses from
    // the new catalog.
    AddResourceLocator(locator);
    s.Succeed(locator);
  };
  return Handle(op);
}

// Adding A and then B gives B, A, BuiltIn. Adding one that is already listed does not move it to
// the front.
void AssetSystem::AddResourceLocator(std::shared_ptr<ResourceLocator> locator) {
  if (!locator || std::find(locators_.begin(), locators_.end(), locator) != locators_.end()) return;
  locators_.insert(locators_.begin(), std::move(locator));
}

void AssetSystem::RemoveResourceLocator(const std::shared_ptr<ResourceLocator>& locator) {
  std::erase(locators_, locator);
}

AsyncOperationHandle<int> AssetSystem::UnloadUnusedAssets() {
  auto op = Start("UnloadUnusedAssets", {}, 0, 0);
  op->duration = 0.0;
  // Counts are examined when this runs, so handles released after the request but before then are
  // included.
  op->run = [this](detail::OperationState& s) {
    int count = 0;
    for (auto it = shared_->loaded.begin(); it != shared_->loaded.end();) {
      if (it->second.refCount == 0) {
        it = shared_->loaded.erase(it);
        ++count;
      } else {
        ++it;
      }
    }
    s.Succeed(count);
  };
  return AsyncOperationHandle<int>(op);
}

// Sets the count instead of adding to it; zero or less cancels the injection.
void AssetSystem::FailLoads(const std::string& key, int times) {
  if (times > 0)
    failLoads_[key] = times;
  else
    failLoads_.erase(key);
}

void AssetSystem::FailDownloadSizeQueries(const std::string& key, int times) {
  if (times > 0)
    failSizeQueries_[key] = times;
  else
    failSizeQueries_.erase(key);
}

// A delay of 0 is still stored and overrides a longer default.
void AssetSystem::SetLoadDelay(const std::string& key, double seconds) { delays_[key] = std::max(0.0, seconds); }

void AssetSystem::SetMissing(const std::string& key, bool missing) { missing_[key] = missing; }

void AssetSystem::ClearFailureInjection() {
  failLoads_.clear();
  failSizeQueries_.clear();
  delays_.clear();
  missing_.clear();
  defaultDelay_ = 0.0;
  offline_ = false;
}

}  // namespace Engine::Assets
