#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

using ::Core::UI::Providers::ScreenMarkersUIProvider;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void HelicopterSpotsController::ManualAwake() {
  Service::Register<HelicopterSpotsController>(this);
  helicopterSpots = Engine::FindObjectsOfType<HelicopterMountSpot>(true);
  if (light) defaultLightRotation = light->rotation();
}

void HelicopterSpotsController::Start() {
  if (Service::Has<GlobalData>()) globalData = Engine::Ptr<GlobalData>(Service::Get<GlobalData>());
  if (Service::Has<GameFactory>()) playerController = Service::Get<GameFactory>()->Player();
  helicopter = Engine::FindObjectOfType<HelicopterController>(true);
  for (const auto& spot : helicopterSpots) {
    if (!spot) continue;
    spot->Init(playerController.get(), helicopter.get());
    Subscribe(*spot);
  }
  const IslandTypes island =
      globalData && globalData->saveData ? globalData->saveData->playerIsland.value() : IslandTypes::Island_A;
  // The first pad of the island in scene order, not necessarily the one last landed on.
  for (const auto& spot : helicopterSpots) {
    if (spot && spot->islandType == island) {
      spot->SetHelicopter();
      break;
    }
  }
}

void HelicopterSpotsController::OnDestroy() {
  lightRotateTween.Kill(false);
  for (const auto& spot : helicopterSpots) {
    if (spot) Unsubscribe(*spot);
  }
}

void HelicopterSpotsController::Subscribe(HelicopterMountSpot& spot) {
  spot.OnMountStart.Add(this, &HelicopterSpotsController::Spot_OnMountStart);
  spot.OnMountEnd.Add(this, &HelicopterSpotsController::Spot_OnMountEnd);
  spot.OnDismountStart.Add(this, &HelicopterSpotsController::Spot_OnDismountStart);
  spot.OnDismountEnd.Add(this, &HelicopterSpotsController::Spot_OnDismountEnd);
  spot.OnHelicopterRisedStart.Add(this, &HelicopterSpotsController::Spot_OnHelicopterRisedStart);
  spot.OnHelicopterRisedEnd.Add(this, &HelicopterSpotsController::Spot_OnHelicopterRisedEnd);
  spot.OnHelicopterLandedStart.Add(this, &HelicopterSpotsController::Spot_OnHelicopterLandedStart);
  spot.OnHelicopterLandedEnd.Add(this, &HelicopterSpotsController::Spot_OnHelicopterLandedEnd);
}

void HelicopterSpotsController::Unsubscribe(HelicopterMountSpot& spot) {
  spot.OnMountStart.Remove(this, &HelicopterSpotsController::Spot_OnMountStart);
  spot.OnMountEnd.Remove(this, &HelicopterSpotsController::Spot_OnMountEnd);
  spot.OnDismountStart.Remove(this, &HelicopterSpotsController::Spot_OnDismountStart);
  spot.OnDismountEnd.Remove(this, &HelicopterSpotsController::Spot_OnDismountEnd);
  spot.OnHelicopterRisedStart.Remove(this, &HelicopterSpotsController::Spot_OnHelicopterRisedStart);
  spot.OnHelicopterRisedEnd.Remove(this, &HelicopterSpotsController::Spot_OnHelicopterRisedEnd);
  spot.OnHelicopterLandedStart.Remove(this, &HelicopterSpotsController::Spot_OnHelicopterLandedStart);
  spot.OnHelicopterLandedEnd.Remove(this, &HelicopterSpotsController::Spot_OnHelicopterLandedEnd);
}

HelicopterMountSpot* HelicopterSpotsController::GetSpotById(const std::string& id) const {
  for (const auto& spot : helicopterSpots) {
    if (spot && spot->uniqueID == id) return spot.get();
  }
  return nullptr;
}

void HelicopterSpotsController::SetActiveSpot(const std::string& id) {
  if (auto* spot = GetSpotById(id)) spot->gameObject()->SetActive(true);
}

void HelicopterSpotsController::ShowTargets() {
  for (const auto& spot : helicopterSpots) {
    if (spot && spot->isActiveAndEnabled() && spot->HelicopterSpotTarget()) {
      ScreenMarkersUIProvider::AddTarget(spot->HelicopterSpotTarget(), helicopterTargetUIPrefab);
    }
  }
}

void HelicopterSpotsController::HideTargets() {
  for (const auto& spot : helicopterSpots) {
    if (spot && spot->isActiveAndEnabled() && spot->HelicopterSpotTarget()) {
      ScreenMarkersUIProvider::RemoveTarget(spot->HelicopterSpotTarget());
    }
  }
}

void HelicopterSpotsController::TurnLight(const Engine::Quaternion& rotation) {
  lightRotateTween.Kill(false);
  if (light) lightRotateTween = Engine::Tweening::DORotateQuaternion(*light, rotation, kLightTurnSeconds);
}

void HelicopterSpotsController::ChangeSettingsToFly() {
  if (onHelicopterLightRotation) TurnLight(onHelicopterLightRotation->rotation());
}

void HelicopterSpotsController::ChangeSettingsToLand() { TurnLight(defaultLightRotation); }

void HelicopterSpotsController::Spot_OnMountStart(HelicopterMountSpot* spot) { OnMountStart.Invoke(spot); }
void HelicopterSpotsController::Spot_OnMountEnd(HelicopterMountSpot* spot) { OnMountEnd.Invoke(spot); }
void HelicopterSpotsController::Spot_OnDismountStart(HelicopterMountSpot* spot) { OnDismountStart.Invoke(spot); }
void HelicopterSpotsController::Spot_OnDismountEnd(HelicopterMountSpot* spot) { OnDismountEnd.Invoke(spot); }

void HelicopterSpotsController::Spot_OnHelicopterRisedStart(HelicopterMountSpot* spot) {
  OnRiseStart.Invoke(spot);
  ChangeSettingsToFly();
}

void HelicopterSpotsController::Spot_OnHelicopterRisedEnd(HelicopterMountSpot* spot) {
  OnRiseEnd.Invoke(spot);
  ShowTargets();
}

void HelicopterSpotsController::Spot_OnHelicopterLandedStart(HelicopterMountSpot* spot) {
  OnLandStart.Invoke(spot);
  HideTargets();
  ChangeSettingsToLand();
}

void HelicopterSpotsController::Spot_OnHelicopterLandedEnd(HelicopterMountSpot* spot) { OnLandEnd.Invoke(spot); }

}  // namespace Core::TrafficSystem
