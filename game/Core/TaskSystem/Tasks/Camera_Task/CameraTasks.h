#pragma once
// Steps that move the tutorial's camera and wait for camera moves: switch an extra camera on or
// off, fly to a point and back, and hold the list until a focus starts, the camera is back with
// the player, or the default camera is active again. Passed steps are not replayed: none of them
// acts at immediate completion.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Infrastructure::Services {
class CameraController;
}

namespace Core::TaskSystem::Tasks::Camera_Task {

class CameraActiveTask : public BasicTask {
 public:
  Engine::Ptr<Engine::VirtualCamera> targetCamera;
  bool isActive = true;
  void StartTask() override;
};

// The moves run on the shared runner: a move under way when the list goes still finishes, but the
// gone step is neither touched nor completed.
class CameraFocusOnTargetTask : public BasicTask {
 public:
  Engine::Ptr<Engine::Transform> cameraTarget;
  // Added to the default orthographic size while focused; positive zooms out.
  float orthoSizeOffsetValue = 0.0f;
  void StartTask() override;
  void ManualOnDestroy() override { isDestroyed = true; }

 private:
  bool isDestroyed = false;
};

class CameraResetPositionTask : public BasicTask {
 public:
  void StartTask() override;
  void ManualOnDestroy() override { isDestroyed = true; }

 private:
  bool isDestroyed = false;
};

class WaitCameraChangedToDefault : public BasicTask {
 public:
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
  void StartTask() override;
  void ManualOnDestroy() override;

 private:
  void CameraController_OnCameraChangedToDefault();
};

// Any feature's focus counts, not only a tutorial's.
class WaitCameraFocusTask : public BasicTask {
 public:
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
  void StartTask() override;
  void ManualOnDestroy() override;

 private:
  void CameraController_OnFocusOnTargetStart();
};

class WaitCameraResetPositionTask : public BasicTask {
 public:
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void CameraController_OnResetCameraPositionEnd();
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks::Camera_Task
