#pragma once
// The boot scene's loader: fixes the frame and input settings, shows the loading screen and starts
// the game state machine in its loading state.
#include <memory>

#include "engine/core/Component.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/GameStates/GameStateMachine.h"
#include "game/Infrastructure/Services/LoadingScreen.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/SplashScreen.h"

namespace Infrastructure {

class GameLoader : public Engine::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;

  bool setEditorSettingsAtBuildIn = false;
  LocationKey defaultLocation = LocationKey::CT_City;
  PersonType defaultHero = PersonType::None;
  bool areOffersEnabled = false;
  bool isOfflineIncomeEnabled = false;
  bool autoStyleSelect = false;
  bool autoAssistantSelect = false;
  Engine::Ptr<Services::ServiceLocator> serviceLocator;
  Engine::Ptr<Services::SceneLoader> sceneLoader;
  Engine::Ptr<Services::LoadingScreen> loadingScreen;
  Engine::Ptr<SceneEntryPoint> sceneEntryPoint;
  Engine::Ptr<Services::SplashScreen> splashScreen;

  void Awake() override;

  // Developer operations; the start-up does not call them.
  void SetSplashScreen();
  void PurchaseBusiness(LocationKey locationKey);

  GameStates::GameStateMachine* StateMachine() const { return gameStateMachine.get(); }

 private:
  void ApplyEditorSettings() const;
  static void ApplyGameSettings();
  std::unique_ptr<GameStates::GameStateMachine> gameStateMachine;
};

}  // namespace Infrastructure
