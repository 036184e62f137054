#include "app/autopilot/AutopilotSituation.h"

#include "app/autopilot/SceneIndex.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualJoystick.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace App {

namespace Svc = Infrastructure::Services;

uint64_t AutopilotSituation::Balance(Infrastructure::Currencies::CurrencyType type) const {
  return currency ? currency->GetValue(type) : 0;
}

bool AutopilotSituation::IsPurchased(LocationKey key) const {
  return globalData && globalData->saveData && globalData->saveData->purchasedBusinesses.Contains(key);
}

bool AutopilotSituation::IsCompleted(LocationKey key) const {
  return globalData && globalData->saveData && globalData->saveData->completedBusinesses.Contains(key);
}

int AutopilotSituation::UnlockedBusinesses() const {
  if (!businesses) return 0;
  int unlocked = 0;
  for (const auto& business : businesses->businesses)
    if (business && business->isEnableBusiness && business->requiredStars <= stars) ++unlocked;
  return unlocked;
}

namespace {

// A shown joystick that does not track input means the game has taken input away; with no
// joystick at all (a bare scene) only the hero's own switch counts.
bool JoystickTracks(const SceneIndex& scene) {
  bool any = false;
  for (const auto& stick : scene.joysticks) {
    if (!stick) continue;
    any |= stick->gameObject()->activeInHierarchy();
    if (stick->isActiveAndEnabled() && stick->isTrackingOwnInput()) return true;
  }
  return !any;
}

}  // namespace

bool AutopilotSituation::BusDrivesNow(const SceneIndex* scene) {
  SceneIndex looked;
  if (!scene) looked.Rebuild();
  for (const auto& bus : (scene ? scene : &looked)->buses)
    if (bus && bus->isActiveAndEnabled() && bus->pathTween.IsPlaying()) return true;
  return false;
}

bool AutopilotSituation::CameraFliesNow() {
  return Svc::Service::Has<Svc::CameraController>() && Svc::Service::Get<Svc::CameraController>()->IsCameraMoving;
}

Engine::Ptr<Engine::Transform> AutopilotSituation::GuideLineEndNow() {
  if (!Svc::Service::Has<Svc::PathRenderer>()) return {};
  return Engine::Ptr<Engine::Transform>(Svc::Service::Get<Svc::PathRenderer>()->EndTarget());
}

AutopilotSituation AutopilotSituation::OfGame(const SceneIndex* scene) {
  SceneIndex looked;
  if (!scene) looked.Rebuild();
  const SceneIndex& seen = scene ? *scene : looked;
  const SceneIndex::Services& services = seen.services;
  AutopilotSituation s;
  s.scene = scene;
  s.busDrives = BusDrivesNow(&seen);
  s.cameraFlies = services.cameraController && services.cameraController->IsCameraMoving;
  if (services.pathRenderer) s.guideLineEnd = Engine::Ptr<Engine::Transform>(services.pathRenderer->EndTarget());
  s.currency = services.currency;
  s.globalData = services.globalData;
  if (s.globalData && s.globalData->saveData) s.island = s.globalData->saveData->playerIsland.value();
  s.scenes = services.scenes;
  s.businesses = services.businesses;
  if (services.sceneLoader) s.location = services.sceneLoader->loadedLocation;
  if (!services.gameFactory) return s;
  auto hero = services.gameFactory->Player();
  if (!hero || !hero->IsInited() || !hero->gameObject()->activeInHierarchy()) return s;
  s.present = true;
  s.hasControl = hero->IsWork() && JoystickTracks(seen);
  s.position = hero->transform()->position();
  s.carried = hero->ItemsHolder();
  if (auto* legs = hero->playerMoveController.get(); legs && legs->cameraTransform)
    s.cameraYaw = legs->cameraTransform->eulerAngles().y;
  else if (auto camera = Engine::Camera::main())
    s.cameraYaw = camera->transform()->eulerAngles().y;
  if (auto* level = hero->LevelController()) s.stars = level->CurrentProgress();
  return s;
}

}  // namespace App
