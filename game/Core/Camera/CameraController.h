#pragma once
// Owns the view of the game: the default follow camera of the player, switches to other virtual
// cameras and back, and eased focus moves of the followed point with a zoom change. Player input
// is off while the camera is moved.
#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/routines/Routine.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class CameraController : public Engine::DataAsset, public IService {
 public:
  // Tuning overwritten by the remote configuration's camera section.
  struct RemoteData {
    float cameraMoveSpeed = 16.0f;
    float cameraBlendTime = 0.6f;
    float addSpeedByDistance = 5.0f;
    float orthoSizeChangeSpeed = 0.7f;
    ENGINE_JSON_FIELDS(RemoteData, cameraMoveSpeed, cameraBlendTime, addSpeedByDistance, orthoSizeChangeSpeed)
  };

  Engine::Event<> OnFocusOnTargetStart;
  Engine::Event<> OnResetCameraPositionEnd;
  Engine::Event<> OnActiveCameraChanged;
  Engine::Event<> OnCameraChangedToDefault;

  Engine::Tweening::Ease cameraFocusCurve = Engine::Tweening::Ease::OutFlash;
  Engine::Tweening::Ease cameraReturnCurve = Engine::Tweening::Ease::InFlash;
  RemoteData remoteData;
  Engine::Ptr<Engine::CameraBrain> brain;
  Engine::Ptr<Engine::VirtualCamera> defaultCamera;
  Engine::Ptr<Engine::VirtualCamera> activeCamera;
  Engine::Ptr<Core::Interactions::CameraTarget> followTarget;
  Engine::Ptr<Engine::Camera> mainCamera;
  Engine::Vector3 defaultTransposerDamping{0.0f};
  float defaultOrthoSize = 0.0f;
  Engine::RoutineHandle changeOrthoSizeRoutine;
  Engine::Tweening::Tween cameraMoveTween;
  // True from the start of a focus until the end of the reset that follows it.
  bool IsCameraMoving = false;

  Engine::Ptr<Core::Interactions::CameraTarget> CameraTarget() const { return followTarget; }
  Engine::Ptr<Engine::Camera> MainCamera() const { return mainCamera; }

  void OnServiceCreated() override;
  void HandleRemote();
  std::string GetRemoteJson() const;

  Engine::RoutineHandle ChangeCamera(Engine::VirtualCamera* camera, bool isInputEnable = false);
  Engine::RoutineHandle ChangeToDefaultCamera();
  // Completes when the focus move completes (or is killed).
  Engine::Completion FocusOnTarget(const Engine::Vector3& position, float orthoSizeDelta = 0.0f);
  Engine::Completion ResetCameraPosition(std::function<void()> callback = {});
  void ChangeCameraPosition(const Engine::Vector3& position, std::function<void()> callback = {});
  void ChangeOrthoSize(float orthoSize);
  void SetOrthoSize(float value);
  void ForceCameraPosition(const Engine::Vector3& position);
  void ChangeFollowDamping(const Engine::Vector3& newDamping);
  void ChangeFollowDampingToDefault();
  bool IsCameraBusy() const;
  void DisableControl();

 private:
  Engine::RoutineHandle StartBlendWait(std::function<void()> onBlendEnd);
  Engine::Routine BlendWait(std::function<void()> onBlendEnd);
  Engine::Routine ChangeOrthoSizeRoutine(float target, float duration);
  void StopOrthoSizeChange();
  float MoveSpeed(float distance) const { return distance / remoteData.addSpeedByDistance + remoteData.cameraMoveSpeed; }
};

}  // namespace Infrastructure::Services
