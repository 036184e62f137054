#pragma once
// Ties the landing pads' screen markers to their pads while the helicopter flies: writes each
// marker's ground distance every frame, hides the markers while the camera shows something
// else, and turns a marker's landing button into that pad's landing.
#include <map>

#include "engine/core/Component.h"

namespace Infrastructure::Services {
class CameraController;
}
namespace Core::Characters::Player {
class Hero;
}
namespace Core::UI::TargetUI {
class TargetUITargetBase;
class TargetUIPartBase;
class HelicopterSpot_TargetUIPart;
class HelicopterSpot_TargetUITarget;
}  // namespace Core::UI::TargetUI

namespace Core::TrafficSystem {

class HelicopterMountSpot;

class HelicopterSpotsTargetUIHelper : public Engine::Behaviour {
 public:
  using Marker = ::Core::UI::TargetUI::HelicopterSpot_TargetUIPart;
  using PadTarget = ::Core::UI::TargetUI::HelicopterSpot_TargetUITarget;

  std::map<Marker*, Engine::Ptr<PadTarget>> checkUIParts;
  Engine::Ptr<::Core::Characters::Player::Hero> player;
  Engine::Ptr<::Infrastructure::Services::CameraController> cameraController;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnAddTargetComplete(::Core::UI::TargetUI::TargetUITargetBase* target, ::Core::UI::TargetUI::TargetUIPartBase* part);
  void OnRemoveTargetComplete(::Core::UI::TargetUI::TargetUITargetBase* target, ::Core::UI::TargetUI::TargetUIPartBase* part);
  void Marker_OnLandingButtonClick(Marker* marker);
  void Camera_OnFocusOnTargetStart();
  void Camera_OnResetCameraPositionEnd();
};

}  // namespace Core::TrafficSystem
