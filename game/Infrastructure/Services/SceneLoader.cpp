#include "game/Infrastructure/Services/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Services {

using Core::Infrastructure::CoroutineRunner;
using Engine::Assets::AsyncOperationStatus;

void SceneLoader::OnServiceCreated() {
  Service::SetTo(allScenesData);
  isFirstLoad = true;
  loadedLocation = LocationKey::None;
}

Engine::RoutineHandle SceneLoader::LoadLocation(LocationKey key, bool hasLoadingScreen) {
  // With a location loaded, a key the table does not list has no scene of its own: going on would
  // unload the current location for a stand-in. Only the first load of a run (a saved location
  // from another version) falls back to the default location's scene.
  if (allScenesData && loadedLocation != LocationKey::None && !allScenesData->dataTable.count(key)) {
    Engine::Log::Error("SceneLoader: the scenes data lists no location " + ToString(key) + "; nothing is loaded.");
    return CoroutineRunner::StartRoutine(LoadNothing());
  }
  LocationData data = allScenesData ? allScenesData->GetLocationData(key) : LocationData{};
  return CoroutineRunner::StartRoutine(LoadLocationRoutine(key, std::move(data), hasLoadingScreen));
}

Engine::RoutineHandle SceneLoader::LoadScene(const std::string& sceneName) {
  return CoroutineRunner::StartRoutine(LoadSceneRoutine(sceneName));
}

Engine::RoutineHandle SceneLoader::UnloadScene() { return CoroutineRunner::StartRoutine(UnloadSceneRoutine()); }

Engine::Routine SceneLoader::LoadLocationRoutine(LocationKey key, LocationData data, bool hasLoadingScreen) {
  Engine::Ptr<SceneLoader> self(this);
  OnLocationLoadStart.Invoke(key);
  if (hasLoadingScreen && loadingScreen) loadingScreen->Show(data);
  if (loadedLocation != LocationKey::None) co_await UnloadSceneRoutine();
  co_await LoadSceneRoutine(data.sceneBuildName);
  if (!self) co_return;
  loadedLocation = key;
  if (loadingScreen) loadingScreen->Hide();
  OnLocationLoadEnd.Invoke(loadedLocation);
  if (isFirstLoad) {
    isFirstLoad = false;
    Engine::Log::Info(Engine::Format("<color=grey>Log first load time: {0} seconds.</color>", Engine::Time::time()));
    Orvanta::LogGameLoadTime();
  }
}

Engine::Routine SceneLoader::LoadNothing() { co_return; }

Engine::Routine SceneLoader::UnloadSceneRoutine() {
  auto unload = Engine::Assets::UnloadSceneAsync(sceneLoadOperation, true);
  while (!unload.IsDone()) co_await Engine::NextFrame{};
  Engine::Assets::UnloadUnusedAssets();
  Engine::Assets::RequestCollection();
}

void SceneLoader::ReportFailure(const std::string& sceneName) {
  if (loadingScreen) loadingScreen->SetNoInternetText();
  Analytics::AnalyticsHelper::addressaables.LoadFail(sceneName);
}

Engine::Routine SceneLoader::LoadSceneRoutine(std::string sceneName) {
  Engine::Ptr<SceneLoader> self(this);
  int64_t downloadSize = 0;
  for (;;) {
    auto sizeQuery = Engine::Assets::GetDownloadSizeAsync(sceneName);
    while (!sizeQuery.IsDone()) co_await Engine::NextFrame{};
    if (!self) co_return;
    if (sizeQuery.Status() == AsyncOperationStatus::Failed) {
      ReportFailure(sceneName);
      co_await Engine::WaitForSeconds{kRetryDelaySeconds};
      if (!self) co_return;
      continue;
    }
    downloadSize = sizeQuery.Result();
    sizeQuery.Release();
    break;
  }
  for (;;) {
    sceneLoadOperation = Engine::Assets::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive, true, kLoadPriority);
    while (!sceneLoadOperation.IsDone()) {
      float p = sceneLoadOperation.PercentComplete();
      if (loadingScreen) {
        if (downloadSize != 0)
          loadingScreen->UpdateProgress(p, static_cast<int64_t>(p * static_cast<float>(downloadSize)), downloadSize);
        else
          loadingScreen->UpdateProgress(p);
      }
      co_await Engine::NextFrame{};
      if (!self) co_return;
    }
    if (sceneLoadOperation.Status() == AsyncOperationStatus::Failed) {
      sceneLoadOperation.Release();
      ReportFailure(sceneName);
      co_await Engine::WaitForSeconds{kRetryDelaySeconds};
      if (!self) co_return;
      continue;
    }
    break;
  }
  Engine::SceneManager::SetActiveScene(sceneLoadOperation.Result().scene);
}

}  // namespace Infrastructure::Services
