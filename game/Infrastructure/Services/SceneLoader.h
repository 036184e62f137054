#pragma once
// Loads one location at a time beside the boot scene: unloads the current location, then loads the
// next with progress on the loading screen, retrying every 10 s for as long as the asset system
// fails. A location the scenes data does not list is refused once a location is loaded.
#include <string>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Event.h"
#include "engine/core/DataAsset.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/IService.h"
#include "game/Infrastructure/Services/LoadingScreen.h"
#include "game/Infrastructure/Services/SplashScreen.h"

namespace Infrastructure::Services {

class SceneLoader : public Engine::DataAsset, public IService {
 public:
  static constexpr float kRetryDelaySeconds = 10.0f;
  static constexpr int kLoadPriority = 100;

  Engine::Ptr<LoadingScreen> loadingScreen;
  Engine::Ptr<SplashScreen> splashScreen;
  Engine::Event<LocationKey> OnLocationLoadStart;
  Engine::Event<LocationKey> OnLocationLoadEnd;
  Engine::Ptr<AllScenesData> allScenesData;
  bool isFirstLoad = true;
  LocationKey loadedLocation = LocationKey::None;
  Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> sceneLoadOperation;

  void OnServiceCreated() override;

  Engine::RoutineHandle LoadLocation(LocationKey key, bool hasLoadingScreen);
  Engine::RoutineHandle LoadScene(const std::string& sceneName);
  Engine::RoutineHandle UnloadScene();

 private:
  Engine::Routine LoadLocationRoutine(LocationKey key, LocationData data, bool hasLoadingScreen);
  Engine::Routine LoadSceneRoutine(std::string sceneName);
  Engine::Routine UnloadSceneRoutine();
  // The answer to a refused load: finishes at once.
  static Engine::Routine LoadNothing();
  void ReportFailure(const std::string& sceneName);
};

}  // namespace Infrastructure::Services
