#include "game/Helpers/LoopAnimations/LookToCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "game/Infrastructure/CoroutineRunner.h"

using ::Core::Infrastructure::CoroutineRunner;

void LookToCamera::FindCamera() {
  Engine::Ptr<Engine::Camera> camera = Engine::Camera::main();
  cameraTransform = camera ? Engine::Ptr<Engine::Transform>(camera->transform()) : Engine::Ptr<Engine::Transform>();
}

void LookToCamera::LookAt() {
  if (!cameraTransform) return;
  cameraRotation = cameraTransform->rotation();
  transform()->SetRotation(cameraRotation);
}

void LookToCamera::OnEnable() {
  FindCamera();
  routine_ = CoroutineRunner::StartRoutine(Follow());
}

void LookToCamera::OnDisable() { CoroutineRunner::StopRoutine(routine_); }

void LookToCamera::Update() {
  FindCamera();
  LookAt();
}

Engine::Routine LookToCamera::Follow() {
  while (true) {
    LookAt();
    co_await Engine::NextFrame{};
  }
}
