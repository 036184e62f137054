#include "game/Infrastructure/EntryPoint/GameLoader.h"

#include "engine/console/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Infrastructure/GameStates/GameLoadingState.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure {

using Services::GlobalData;

void GameLoader::Awake() {
  GlobalData::autoStyleSelect = false;
  GlobalData::autoAssistantSelect = false;
  if (setEditorSettingsAtBuildIn) ApplyEditorSettings();
  ApplyGameSettings();
  if (sceneLoader) sceneLoader->loadingScreen = loadingScreen;
  if (loadingScreen) loadingScreen->Show();
  if (!serviceLocator) {
    Engine::Log::Error("GameLoader has no service locator; the game cannot start.", this);
    return;
  }
  gameStateMachine = std::make_unique<GameStates::GameStateMachine>(serviceLocator, sceneEntryPoint);
  gameStateMachine->Enter<GameStates::GameLoadingState>();
}

void GameLoader::ApplyEditorSettings() const {
  GlobalData::defaultLocationEditor = defaultLocation;
  GlobalData::defaultHeroEditor = defaultHero;
  GlobalData::isOfflineIncomeEnabledEditor = isOfflineIncomeEnabled;
  GlobalData::areOffersEnabled = areOffersEnabled;
  GlobalData::autoStyleSelect = autoStyleSelect;
  GlobalData::autoAssistantSelect = autoAssistantSelect;
}

void GameLoader::ApplyGameSettings() {
  Engine::Console::DebugConsole::Current().Init();
  Engine::Application::SetMultiTouchEnabled(false);
  Engine::Application::SetVSyncCount(0);
  Engine::Application::SetTargetFrameRate(kTargetFrameRate);
  Engine::Time::SetTimeScale(1.0f);
}

void GameLoader::SetSplashScreen() {
  if (sceneLoader) sceneLoader->splashScreen = splashScreen;
  if (splashScreen) splashScreen->Show();
}

void GameLoader::PurchaseBusiness(LocationKey locationKey) {
  Services::Service::Get<GlobalData>()->saveData->purchasedBusinesses.Add(locationKey);
}

}  // namespace Infrastructure
