#pragma once
// The asset system of a world: asynchronous loads by address, scene loads by build name, download
// size queries and content catalogs. Every operation completes on the main thread in a later
// frame (during the systems' update), in the order it was started unless a higher priority or a
// delay says otherwise. Tests and the runner steer it with failure injection: an address or scene
// that fails N times, slow loads, missing addresses, no network.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Engine::Assets {

// What a load of T gives: a template, or a weak reference to the loaded object.
template <class T>
using AssetResult = std::conditional_t<std::is_same_v<T, Template>, Template, Ptr<T>>;

struct SceneInstance {
  Scene scene;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool activated = false;
};

class AssetSystem : public WorldSystem {
 public:
  AssetSystem();
  ~AssetSystem() override;
  // The asset system of the current world.
  static AssetSystem& Current();

  void OnUpdate() override;

  // Loads one asset; `onAssetLoaded` runs with it just before the handle completes. The asset
  // stays loaded until the handle is released (and unused assets are unloaded).
  template <class T>
  AsyncOperationHandle<AssetResult<T>> LoadAssetAsync(const std::string& key,
                                                     std::function<void(const AssetResult<T>&)> onAssetLoaded = {});
  // Loads every asset of an address or a label, calling `onAssetLoaded` for each in order.
  template <class T>
  AsyncOperationHandle<std::vector<AssetResult<T>>> LoadAssetsAsync(
      const std::string& keyOrLabel, std::function<void(const AssetResult<T>&)> onAssetLoaded = {});

  AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& sceneName,
                                                     LoadSceneMode mode = LoadSceneMode::Single,
                                                     bool activateOnLoad = true, int priority = 100);
  // Builds a scene that was loaded without activation.
  AsyncOperationHandle<SceneInstance> ActivateSceneAsync(const AsyncOperationHandle<SceneInstance>& load);
  AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& load,
                                                       bool releaseHandle = true);

  // Bytes still to download for the address (0 when it is on the device or inside the application).
  AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key);

  AsyncOperationHandle<std::shared_ptr<ResourceLocator>> InitializeAsync();
  // Refused (failed, with a log line) unless CheckCatalogPath accepts the path.
  AsyncOperationHandle<std::shared_ptr<ResourceLocator>> LoadContentCatalogAsync(const std::string& path);
  void AddResourceLocator(std::shared_ptr<ResourceLocator> locator);
  void RemoveResourceLocator(const std::shared_ptr<ResourceLocator>& locator);
  // Most recently added first: the order addresses are looked up in.
  const std::vector<std::shared_ptr<ResourceLocator>>& ResourceLocators() const { return locators_; }
  const std::shared_ptr<ResourceLocator>& builtInLocator() const { return builtIn_; }

  // Unloads every loaded asset no handle holds; the result is how many went.
  AsyncOperationHandle<int> UnloadUnusedAssets();
  // A garbage collection request: nothing to collect headless, but counted.
  void RequestCollection() { ++collectionRequests_; }
  int collectionRequests() const { return collectionRequests_; }

  bool IsLoaded(const std::string& address) const;
  int ReferenceCount(const std::string& address) const;
  size_t pendingOperations() const { return pending_.size(); }

  // ---- Failure injection ----
  // The next `times` loads of the address, scene or catalog path fail.
  void FailLoads(const std::string& key, int times);
  void FailDownloadSizeQueries(const std::string& key, int times);
  // Loads of the key take this long (unscaled seconds) instead of the default.
  void SetLoadDelay(const std::string& key, double seconds);
  void SetDefaultLoadDelay(double seconds) { defaultDelay_ = seconds; }
  // The address reads as absent from every catalog.
  void SetMissing(const std::string& key, bool missing);
  // Without a network, content that is not on the device cannot be fetched.
  void SetOffline(bool offline) { offline_ = offline; }
  bool offline() const { return offline_; }
  void ClearFailureInjection();

 private:
  struct Loaded {
    std::unique_ptr<Object> object;
    Template tmpl;
    int refCount = 0;
  };
  struct Shared {
    std::map<std::string, Loaded> loaded;
  };

  std::shared_ptr<detail::OperationState> Start(const std::string& name, const std::string& delayKey, int priority,
                                                int64_t downloadBytes);
  std::shared_ptr<detail::OperationState> StartFailed(const std::string& name, std::string error);
  bool Resolve(const std::string& address, int64_t& size, std::string& error) const;
  int64_t BytesToDownload(const std::string& address) const;
  bool ConsumeFailure(std::map<std::string, int>& table, const std::string& key);
  // Resolves the address and takes a reference on its asset.
  bool Acquire(const std::string& address, Object*& object, Template& tmpl, std::string& error);
  std::function<void()> Releaser(std::vector<std::string> addresses) const;
  static void ReleaseIn(Shared& shared, const std::vector<std::string>& addresses);
  void FailWithLog(detail::OperationState& op, const std::string& error);

  template <class T>
  static bool Convert(Object* object, const Template& tmpl, AssetResult<T>& out) {
    if constexpr (std::is_same_v<T, Template>) {
      if (!tmpl) return false;
      out = tmpl;
    } else {
      T* typed = dynamic_cast<T*>(object);
      if (typed == nullptr) return false;
      out = Ptr<T>(typed);
    }
    return true;
  }
  template <class Fn>
  static void Guarded(const std::string& what, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& ex) {
      Log::Exception(what + " failed: " + ex.what());
    }
  }

  std::shared_ptr<Shared> shared_;
  std::vector<std::shared_ptr<detail::OperationState>> pending_;
  uint64_t nextSequence_ = 1;
  std::shared_ptr<ResourceLocator> builtIn_;
  std::vector<std::shared_ptr<ResourceLocator>> locators_;
  int collectionRequests_ = 0;

  std::map<std::string, int> failLoads_;
  std::map<std::string, int> failSizeQueries_;
  std::map<std::string, double> delays_;
  std::map<std::string, bool> missing_;
  double defaultDelay_ = 0.0;
  bool offline_ = false;
};

template <class T>
AsyncOperationHandle<AssetResult<T>> AssetSystem::LoadAssetAsync(
    const std::string& key, std::function<void(const AssetResult<T>&)> onAssetLoaded) {
  auto op = Start("LoadAsset " + key, key, 0, BytesToDownload(key));
  op->run = [this, key, cb = std::move(onAssetLoaded)](detail::OperationState& s) {
    Object* object = nullptr;
    Template tmpl;
    std::string error;
    if (!Acquire(key, object, tmpl, error)) return FailWithLog(s, error);
    AssetResult<T> result;
    if (!Convert<T>(object, tmpl, result)) {
      ReleaseIn(*shared_, {key});
      return FailWithLog(s, "The asset at '" + key + "' is not of the requested type.");
    }
    s.onRelease = Releaser({key});
    if (cb) Guarded("Loaded-asset callback of '" + key + "'", [&] { cb(result); });
    s.Succeed(result);
  };
  return AsyncOperationHandle<AssetResult<T>>(op);
}

template <class T>
AsyncOperationHandle<std::vector<AssetResult<T>>> AssetSystem::LoadAssetsAsync(
    const std::string& keyOrLabel, std::function<void(const AssetResult<T>&)> onAssetLoaded) {
  std::vector<std::string> addresses;
  int64_t size = 0;
  std::string ignored;
  if (Resolve(keyOrLabel, size, ignored))
    addresses.push_back(keyOrLabel);
  else
    addresses = AssetRegistry::AddressesWithLabel(keyOrLabel);
  int64_t bytes = 0;
  for (const auto& a : addresses) bytes += BytesToDownload(a);
  auto op = Start("LoadAssets " + keyOrLabel, keyOrLabel, 0, bytes);
  op->run = [this, keyOrLabel, addresses, cb = std::move(onAssetLoaded)](detail::OperationState& s) {
    if (addresses.empty()) return FailWithLog(s, "No asset has the address or label '" + keyOrLabel + "'.");
    std::vector<AssetResult<T>> results;
    std::vector<std::string> taken;
    for (const auto& address : addresses) {
      Object* object = nullptr;
      Template tmpl;
      std::string error;
      AssetResult<T> result;
      bool ok = Acquire(address, object, tmpl, error);
      if (ok) taken.push_back(address);
      if (ok && !Convert<T>(object, tmpl, result)) {
        ok = false;
        error = "The asset at '" + address + "' is not of the requested type.";
      }
      if (!ok) {
        // All or nothing: what was taken is given back.
        ReleaseIn(*shared_, taken);
        return FailWithLog(s, error);
      }
      results.push_back(result);
    }
    s.onRelease = Releaser(taken);
    if (cb)
      for (const auto& r : results) Guarded("Loaded-asset callback of '" + keyOrLabel + "'", [&] { cb(r); });
    s.Succeed(results);
  };
  return AsyncOperationHandle<std::vector<AssetResult<T>>>(op);
}

}  // namespace Engine::Assets
