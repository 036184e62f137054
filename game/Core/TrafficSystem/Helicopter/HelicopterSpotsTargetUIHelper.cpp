#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsTargetUIHelper.h"

#include <vector>

#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

using ::Core::UI::Providers::ScreenMarkersUIProvider;
using ::Core::UI::TargetUI::TargetUIPartBase;
using ::Core::UI::TargetUI::TargetUITargetBase;
namespace Svc = ::Infrastructure::Services;

void HelicopterSpotsTargetUIHelper::Awake() {
  if (!cameraController) cameraController = Engine::Ptr<Svc::CameraController>(Svc::Service::Find<Svc::CameraController>());
  ScreenMarkersUIProvider::TargetUI_OnAddTargetComplete.Add(this, &HelicopterSpotsTargetUIHelper::OnAddTargetComplete);
  ScreenMarkersUIProvider::TargetUI_OnRemoveTargetComplete.Add(this,
                                                               &HelicopterSpotsTargetUIHelper::OnRemoveTargetComplete);
  if (cameraController) {
    cameraController->OnFocusOnTargetStart.Add(this, &HelicopterSpotsTargetUIHelper::Camera_OnFocusOnTargetStart);
    cameraController->OnResetCameraPositionEnd.Add(this, &HelicopterSpotsTargetUIHelper::Camera_OnResetCameraPositionEnd);
  }
}

void HelicopterSpotsTargetUIHelper::Start() {
  if (auto* factory = Svc::Service::Find<Svc::GameFactory>()) player = factory->Player();
}

void HelicopterSpotsTargetUIHelper::OnDestroy() {
  ScreenMarkersUIProvider::TargetUI_OnAddTargetComplete.Remove(this, &HelicopterSpotsTargetUIHelper::OnAddTargetComplete);
  ScreenMarkersUIProvider::TargetUI_OnRemoveTargetComplete.Remove(this,
                                                                  &HelicopterSpotsTargetUIHelper::OnRemoveTargetComplete);
  if (cameraController) {
    cameraController->OnFocusOnTargetStart.Remove(this, &HelicopterSpotsTargetUIHelper::Camera_OnFocusOnTargetStart);
    cameraController->OnResetCameraPositionEnd.Remove(this,
                                                      &HelicopterSpotsTargetUIHelper::Camera_OnResetCameraPositionEnd);
  }
  for (auto& [marker, target] : checkUIParts) {
    marker->OnLandingButtonClick.Remove(this, &HelicopterSpotsTargetUIHelper::Marker_OnLandingButtonClick);
  }
  checkUIParts.clear();
}

void HelicopterSpotsTargetUIHelper::OnAddTargetComplete(TargetUITargetBase* target, TargetUIPartBase* part) {
  auto* marker = dynamic_cast<Marker*>(part);
  auto* pad = dynamic_cast<PadTarget*>(target);
  if (!marker || !pad) return;
  // A pad marked again gets a new marker without a removal: the old one is on its way out.
  for (auto it = checkUIParts.begin(); it != checkUIParts.end();) {
    if (it->first != marker && it->second.get() == pad) {
      it->first->OnLandingButtonClick.Remove(this, &HelicopterSpotsTargetUIHelper::Marker_OnLandingButtonClick);
      it = checkUIParts.erase(it);
    } else {
      ++it;
    }
  }
  if (!checkUIParts.count(marker)) {
    marker->OnLandingButtonClick.Add(this, &HelicopterSpotsTargetUIHelper::Marker_OnLandingButtonClick);
  }
  checkUIParts[marker] = Engine::Ptr<PadTarget>(pad);
}

void HelicopterSpotsTargetUIHelper::OnRemoveTargetComplete(TargetUITargetBase*, TargetUIPartBase* part) {
  auto* marker = dynamic_cast<Marker*>(part);
  if (!marker) return;
  marker->OnLandingButtonClick.Remove(this, &HelicopterSpotsTargetUIHelper::Marker_OnLandingButtonClick);
  checkUIParts.erase(marker);
}

void HelicopterSpotsTargetUIHelper::Update() {
  if (!player) return;
  Engine::Vector3 from = player->transform()->position();
  from.y = 0.0f;
  for (auto& [marker, target] : checkUIParts) {
    if (!target) continue;
    Engine::Vector3 to = target->transform()->position();
    to.y = 0.0f;
    marker->UpdateDistance(Engine::Distance(from, to));
  }
}

void HelicopterSpotsTargetUIHelper::Marker_OnLandingButtonClick(Marker* marker) {
  auto it = checkUIParts.find(marker);
  if (it == checkUIParts.end()) return;
  HelicopterMountSpot* spot = it->second ? it->second->HelicopterMountSpot() : nullptr;
  marker->OnLandingButtonClick.Remove(this, &HelicopterSpotsTargetUIHelper::Marker_OnLandingButtonClick);
  // The landing removes every marker in this frame, so no second press can reach a pad.
  if (spot) spot->Dismount();
}

void HelicopterSpotsTargetUIHelper::Camera_OnFocusOnTargetStart() {
  for (auto& [marker, target] : checkUIParts) marker->HideVisible();
}

void HelicopterSpotsTargetUIHelper::Camera_OnResetCameraPositionEnd() {
  for (auto& [marker, target] : checkUIParts) marker->ShowVisible();
}

}  // namespace Core::TrafficSystem
