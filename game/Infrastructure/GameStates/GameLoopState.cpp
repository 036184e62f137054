#include "game/Infrastructure/GameStates/GameLoopState.h"

#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/GameStates/GameStateMachine.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/OrvantaManager.h"

namespace Infrastructure::GameStates {

using Core::Infrastructure::CoroutineRunner;
using Services::Service;

void GameLoopState::Enter() {
  defaultLocation = Services::GlobalData::defaultLocationEditor != LocationKey::None
                        ? Services::GlobalData::defaultLocationEditor
                        : Service::Get<Services::AllScenesData>()->defaultLocation;
  // Entered again (after the character selection), the loop keeps the hero it made: a second
  // would walk beside the first.
  auto* factory = Service::Get<Services::GameFactory>();
  if (factory->Player()) {
    LoadGameLocation();
    return;
  }
  factory->CreatePlayer([this] { LoadGameLocation(); });
  CoroutineRunner::StartRoutine(BannerRoutine());
}

void GameLoopState::LoadGameLocation() {
  LocationKey location = Service::Get<Services::GlobalData>()->saveData->lastLocation.value();
  if (location == LocationKey::None) location = defaultLocation;
  Service::Get<Services::SceneLoader>()->LoadLocation(location, true);
}

Engine::Routine GameLoopState::BannerRoutine() {
  Engine::WaitUntil adsReady{[] { return OrvantaSpace::OrvantaAds::adsSdkInitialized; }};
  co_await adsReady;
  co_await Engine::WaitForSeconds{kBannerDelaySeconds};
  Services::AdsProvider::ShowBanner();
}

}  // namespace Infrastructure::GameStates
