/*
 * Forwards free-function calls to the asset system of whichever world is current at the moment of
 * the call. Nothing is stored here: handles come from that system, and their work runs in its
 * later updates. A scene should therefore be unloaded while the world that loaded it is current.
 */
#pragma once
// Asset loading for game code: the current world's asset system, by address or reference.
#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetSystem.h"

namespace Engine::Assets {

// No parameter reveals T, so the caller has to name it.
template <class T>
AsyncOperationHandle<AssetResult<T>> LoadAssetAsync(const std::string& key,
                                                   std::function<void(const AssetResult<T>&)> onAssetLoaded = {}) {
  return AssetSystem::Current().LoadAssetAsync<T>(key, std::move(onAssetLoaded));
}
template <class T>
AsyncOperationHandle<AssetResult<T>> LoadAssetAsync(const AssetReference& reference,
                                                   std::function<void(const AssetResult<T>&)> onAssetLoaded = {}) {
  return AssetSystem::Current().LoadAssetAsync<T>(reference.RuntimeKey(), std::move(onAssetLoaded));
}
// T is deduced from the typed reference, so the caller can leave it out.
template <class T>
AsyncOperationHandle<AssetResult<T>> LoadAssetAsync(const AssetReferenceT<T>& reference,
                                                   std::function<void(const AssetResult<T>&)> onAssetLoaded = {}) {
  return AssetSystem::Current().LoadAssetAsync<T>(reference.RuntimeKey(), std::move(onAssetLoaded));
}
template <class T>
AsyncOperationHandle<std::vector<AssetResult<T>>> LoadAssetsAsync(
    const std::string& keyOrLabel, std::function<void(const AssetResult<T>&)> onAssetLoaded = {}) {
  return AssetSystem::Current().LoadAssetsAsync<T>(keyOrLabel, std::move(onAssetLoaded));
}

// The defaults are filled in here and passed on explicitly, so those on the member function do not
// apply to calls made this way; keep the two sets equal.
inline AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single,
                                                          bool activateOnLoad = true, int priority = 100) {
  return AssetSystem::Current().LoadSceneAsync(sceneName, mode, activateOnLoad, priority);
}
inline AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& load,
                                                            bool releaseHandle = true) {
  return AssetSystem::Current().UnloadSceneAsync(load, releaseHandle);
}
inline AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key) {
  return AssetSystem::Current().GetDownloadSizeAsync(key);
}
inline AsyncOperationHandle<std::shared_ptr<ResourceLocator>> InitializeAsync() {
  return AssetSystem::Current().InitializeAsync();
}
// A refused path still returns a handle, which fails in a later frame, so check its status.
inline AsyncOperationHandle<std::shared_ptr<ResourceLocator>> LoadContentCatalogAsync(const std::string& path) {
  return AssetSystem::Current().LoadContentCatalogAsync(path);
}
// Takes effect at once, without a handle. Queued loads resolve their address when they run, so
// they are affected too; assets already loaded stay.
inline void RemoveResourceLocator(const std::shared_ptr<ResourceLocator>& locator) {
  AssetSystem::Current().RemoveResourceLocator(locator);
}
// The engine's "unload unused assets" (not awaited by callers that do not need to).
inline AsyncOperationHandle<int> UnloadUnusedAssets() { return AssetSystem::Current().UnloadUnusedAssets(); }
inline void RequestCollection() { AssetSystem::Current().RequestCollection(); }

}  // namespace Engine::Assets
