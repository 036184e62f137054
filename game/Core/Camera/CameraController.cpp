/*
 * Switches between virtual cameras, moves the follow target to focus on a place and back, and
 * animates the orthographic size. OnServiceCreated has to run first, since it finds the camera
 * brain, the default camera and the follow target that the other methods use. Camera switches wait
 * for the brain's blend in a coroutine before they raise their events. Focus and reset share one
 * move tween and one size routine, so a new request replaces the one in progress.
 */
#include "game/Core/Camera/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/OrvantaManager.h"

namespace Infrastructure::Services {

using Core::Infrastructure::CoroutineRunner;
namespace Tw = Engine::Tweening;

void CameraController::OnServiceCreated() {
  mainCamera = Engine::Camera::main();
  if (mainCamera && GlobalData::thirdPersonCameraEditor) mainCamera->orthographic = false;

  if (mainCamera) brain = mainCamera->GetComponent<Engine::CameraBrain>();
  if (brain) {
    defaultCamera = brain->ActiveVirtualCamera();
    activeCamera = defaultCamera;
  }

  if (Service::Has<GameFactory>()) followTarget = Service::Get<GameFactory>()->CameraTarget();
  if (activeCamera && followTarget) activeCamera->follow = followTarget->transform();
  if (defaultCamera) {
    const auto& t = defaultCamera->transposer;
    // Remembered before anyone changes it, so that ChangeFollowDampingToDefault can restore it.
    defaultTransposerDamping = {t.xDamping, t.yDamping, t.zDamping};
  }

  HandleRemote();
}

void CameraController::HandleRemote() {
  const auto& text = OrvantaSpace::OrvantaManager::remoteConfig.CameraData;
  if (text && !text->empty()) {
    // A malformed text is logged by the reader; what was read before stays.
    RemoteData read = remoteData;
    // Reading into a copy keeps a failed parse from leaving remoteData half overwritten.
    if (Engine::RecordJson::FromJsonOverwrite(*text, read)) remoteData = read;
  }
  // Runs without a remote text too, so the brain gets the blend time already held in remoteData.
  if (brain) brain->defaultBlend.time = remoteData.cameraBlendTime;
}

std::string CameraController::GetRemoteJson() const { return Engine::RecordJson::ToJson(remoteData); }

Engine::RoutineHandle CameraController::ChangeCamera(Engine::VirtualCamera* camera, bool isInputEnable) {
  if (activeCamera) activeCamera->gameObject()->SetActive(false);
  activeCamera = camera;
  if (activeCamera) activeCamera->gameObject()->SetActive(true);
  // Input stays off during the blend; afterwards it takes the state the caller asked for.
  InputSystem::InputEnable(false);
  Engine::Ptr<CameraController> self(this);
  return StartBlendWait([self, isInputEnable] {
    // Set before the check on self, so input is settled even if the controller is gone by the time
    // the blend ends.
    InputSystem::InputEnable(isInputEnable);
    if (self) self->OnActiveCameraChanged.Invoke();
  });
}

Engine::RoutineHandle CameraController::ChangeToDefaultCamera() {
  Engine::Ptr<CameraController> self(this);
  // With the default camera already active there is nothing to switch, but a blend may still be
  // running. The wait still happens, and OnCameraChangedToDefault is not raised.
  if (activeCamera == defaultCamera) {
    return StartBlendWait([self] {
      InputSystem::InputEnable(true);
      if (self) self->OnActiveCameraChanged.Invoke();
    });
  }
  if (activeCamera) activeCamera->gameObject()->SetActive(false);
  activeCamera = defaultCamera;
  if (activeCamera) activeCamera->gameObject()->SetActive(true);
  return StartBlendWait([self] {
    InputSystem::InputEnable(true);
    if (!self) return;
    self->OnCameraChangedToDefault.Invoke();
    self->OnActiveCameraChanged.Invoke();
  });
}

Engine::RoutineHandle CameraController::StartBlendWait(std::function<void()> onBlendEnd) {
  return CoroutineRunner::StartRoutine(BlendWait(std::move(onBlendEnd)));
}

Engine::Routine CameraController::BlendWait(std::function<void()> onBlendEnd) {
  // A local copy lets the loop resume without touching the controller, which may be gone by then.
  // With no brain, the callback runs right away.
  Engine::Ptr<Engine::CameraBrain> b = brain;
  while (b) {
    const Engine::CameraBlend* blend = b->ActiveBlend();
    if (!blend || blend->IsComplete()) break;
    co_await Engine::NextFrame{};
  }
  onBlendEnd();
}

Engine::Completion CameraController::FocusOnTarget(const Engine::Vector3& position, float orthoSizeDelta) {
  // Stays set after the focus move ends; it is cleared when ResetCameraPosition finishes its
  // tween.
  IsCameraMoving = true;
  InputSystem::InputEnable(false);
  OnFocusOnTargetStart.Invoke();
  // The delta is relative to the default size, not the current one: with a default of 10 and a
  // delta of -2 the target is 8, however often focus is called.
  ChangeOrthoSize(defaultOrthoSize + orthoSizeDelta);
  ChangeCameraPosition(position);
  return cameraMoveTween.WaitForCompletion();
}

void CameraController::ChangeCameraPosition(const Engine::Vector3& position, std::function<void()> callback) {
  cameraMoveTween.Kill();
  if (!followTarget) return;
  Engine::Transform& target = *followTarget->transform();
  const float distance = Engine::Distance(target.position(), position);
  // Being speed based, the tween takes units per second instead of a duration: a distance of 10 at
  // speed 5 lasts 2 seconds. Input is turned off on each update, which overrides anything that
  // turns it on during the move.
  cameraMoveTween = Tw::DOMove(target, position, MoveSpeed(distance))
                        .SetSpeedBased(true)
                        .SetEase(cameraFocusCurve)
                        .OnUpdate([] { InputSystem::InputEnable(false); })
                        .OnComplete([callback = std::move(callback)] {
                          if (callback) callback();
                        });
}

Engine::Completion CameraController::ResetCameraPosition(std::function<void()> callback) {
  InputSystem::InputEnable(false);
  ChangeOrthoSize(defaultOrthoSize);
  cameraMoveTween.Kill();
  if (!followTarget) return Engine::Completion::Done();
  Engine::Transform& target = *followTarget->transform();
  // The way back is in local space, so the target returns to its parent's origin even if the
  // parent has moved in the meantime.
  const Engine::Vector3 zero(0.0f);
  const float distance = Engine::Distance(target.localPosition(), zero);
  Engine::Ptr<CameraController> self(this);
  cameraMoveTween = Tw::DOLocalMove(target, zero, MoveSpeed(distance))
                        .SetSpeedBased(true)
                        .SetEase(cameraReturnCurve)
                        .OnComplete([self, callback = std::move(callback)] {
                          if (!self) return;
                          // Flag and input are restored before the event and the callback, so
                          // listeners already see the move as finished.
                          self->IsCameraMoving = false;
                          InputSystem::InputEnable(true);
                          self->OnResetCameraPositionEnd.Invoke();
                          if (callback) callback();
                        });
  return cameraMoveTween.WaitForCompletion();
}

void CameraController::StopOrthoSizeChange() {
  if (changeOrthoSizeRoutine.valid()) CoroutineRunner::StopRoutine(changeOrthoSizeRoutine);
  changeOrthoSizeRoutine = {};
}

void CameraController::ChangeOrthoSize(float orthoSize) {
  // Two routines running at once would both write the size each frame.
  StopOrthoSizeChange();
  changeOrthoSizeRoutine = CoroutineRunner::StartRoutine(ChangeOrthoSizeRoutine(orthoSize, remoteData.orthoSizeChangeSpeed));
}

// Moves the size linearly over a duration in seconds, which ChangeOrthoSize takes from
// orthoSizeChangeSpeed. From 10 to 6 over 0.5 seconds, the size is 8 after 0.25 seconds. A
// duration of zero or less sets the target at once.
Engine::Routine CameraController::ChangeOrthoSizeRoutine(float target, float duration) {
  Engine::Ptr<CameraController> self(this);
  auto size = [self](float v) {
    // Writes to whichever camera is active at that moment, so a switch midway carries the change
    // over to the new camera.
    if (self && self->activeCamera) self->activeCamera->lens.orthographicSize = v;
  };
  if (!activeCamera) co_return;
  const float start = activeCamera->lens.orthographicSize;
  float elapsed = 0.0f;
  if (duration <= 0.0f) {
    size(target);
    co_return;
  }
  size(start);
  co_await Engine::NextFrame{};
  while (true) {
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= duration) break;
    size(start + Engine::Mathf::Clamp01(elapsed / duration) * (target - start));
    co_await Engine::NextFrame{};
  }
  // The loop stops before writing a final step, so the exact target is set here.
  size(target);
}

void CameraController::SetOrthoSize(float value) {
  defaultOrthoSize = value;
  if (activeCamera) activeCamera->lens.orthographicSize = value;
}

void CameraController::ForceCameraPosition(const Engine::Vector3& position) {
  // The size routine and the move tween are both stopped first, so neither goes on changing the
  // view after the jump.
  StopOrthoSizeChange();
  cameraMoveTween.Kill();
  if (activeCamera) activeCamera->ForceCameraPosition(position);
}

void CameraController::ChangeFollowDamping(const Engine::Vector3& newDamping) {
  if (!defaultCamera) return;
  auto& t = defaultCamera->transposer;
  t.xDamping = newDamping.x;
  t.yDamping = newDamping.y;
  t.zDamping = newDamping.z;
}

void CameraController::ChangeFollowDampingToDefault() { ChangeFollowDamping(defaultTransposerDamping); }

// Any camera other than the default counts as busy, even after its blend has ended.
bool CameraController::IsCameraBusy() const { return IsCameraMoving || activeCamera != defaultCamera; }

void CameraController::DisableControl() { InputSystem::InputEnable(false); }

}  // namespace Infrastructure::Services
