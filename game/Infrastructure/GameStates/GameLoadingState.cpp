#include "game/Infrastructure/GameStates/GameLoadingState.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/GameStates/GameStateMachine.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/OrvantaManager.h"

namespace Infrastructure::GameStates {

using Core::Infrastructure::CoroutineRunner;
using Services::Service;

GameLoadingState::GameLoadingState(GameStateMachine& stateMachine, Engine::Ptr<Services::ServiceLocator> serviceLocator,
                                   Engine::Ptr<SceneEntryPoint> bootSceneEntryPoint)
    : stateMachine(&stateMachine), serviceLocator(std::move(serviceLocator)), bootSceneEntryPoint(std::move(bootSceneEntryPoint)) {}

void GameLoadingState::Enter() {
  serviceLocator->Init();
  serviceLocator->RegisterBootInitializationQueue([this] { OnBootQueueRegistered(); });
}

void GameLoadingState::OnBootQueueRegistered() {
  if (bootSceneEntryPoint) {
    bootSceneEntryPoint->SetEnabled(true);
    bootSceneEntryPoint->AwakeHandle();
  }
  Initialization();
}

void GameLoadingState::Initialization() {
  Service::SetTo(allScenesData);
  auto* globalData = Service::Get<Services::GlobalData>();
  Services::LocationData data = allScenesData->GetLocationData(globalData->saveData->lastLocation.value());
  auto* sceneLoader = Service::Get<Services::SceneLoader>();
  if (sceneLoader->loadingScreen) sceneLoader->loadingScreen->Show(data);
  CoroutineRunner::StartRoutine(InitializationRoutine());
}

Engine::Routine GameLoadingState::InitializationRoutine() {
  co_await Engine::WaitForSeconds{0.1f};
  // No time-out: the loading screen stays up until the SDK's own start-up has finished.
  // Waits are named: a temporary awaiter holding a callable is destroyed twice by GCC 12.
  Engine::WaitUntil sdkInitialized{[] { return OrvantaSpace::OrvantaManager::initialized; }};
  co_await sdkInitialized;
  co_await ContentCatalogUpdate();
  // Shared, so that a queue finishing after this routine was dropped writes nowhere dangerous.
  auto released = std::make_shared<bool>(false);
  Engine::Ptr<SceneEntryPoint> entryPoint = bootSceneEntryPoint;
  serviceLocator->RegisterInitializationQueue([entryPoint, released] {
    if (entryPoint) entryPoint->StartHandle();
    *released = true;
  });
  Engine::WaitUntil queueDone{[released] { return *released; }};
  co_await queueDone;
  co_await Engine::NextFrame{};
  stateMachine->Enter<GameLoopState>();
}

Engine::Routine GameLoadingState::ContentCatalogUpdate() {
  if (!Services::InternetStatus::IsConnected()) co_return;
  if (allScenesData->loadContentCatalog) co_await LoadContentCatalog();
  co_await Engine::NextFrame{};
}

Engine::Routine GameLoadingState::LoadContentCatalog() {
  const std::string path = RemoteGameConfig::TextOf(OrvantaSpace::OrvantaManager::remoteConfig.AddressablessCatalogPath);
  if (path.empty()) co_return;
  // The path comes from remote data: the built-in catalog is given up only for a path the assets
  // layer accepts.
  std::string reason;
  if (!Engine::Assets::CheckCatalogPath(path, reason)) {
    Engine::Log::Warning("Content catalog '" + Engine::Assets::CatalogPathForLog(path) + "' refused: " + reason +
                         "; keeping the built-in catalog.");
    co_return;
  }
  auto init = Engine::Assets::InitializeAsync();
  co_await init;
  std::shared_ptr<Engine::Assets::ResourceLocator> builtIn = init.Result();
  if (builtIn) Engine::Assets::RemoveResourceLocator(builtIn);
  init.Release();
  auto load = Engine::Assets::LoadContentCatalogAsync(path);
  co_await load;
  if (load.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
    // Without any catalog every later load would fail; fall back to the one the game ships with.
    Engine::Log::Warning("Content catalog '" + Engine::Assets::CatalogPathForLog(path) +
                         "' failed to load; using the built-in catalog.");
    if (builtIn) Engine::Assets::AssetSystem::Current().AddResourceLocator(builtIn);
  }
}

}  // namespace Infrastructure::GameStates
