/*
 * Copies the main camera's rotation to the object once on enable, then repeatedly from a coroutine
 * on the shared runner. The camera is looked up only on enable and in UpdateView, so a switch of
 * main camera in between goes unnoticed until one of them runs.
 */
#include "game/Core/UI/Helpers/AlignToCameraView.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::UI {

using ::Core::Infrastructure::CoroutineRunner;

void AlignToCameraView::TakeCamera() {
  auto camera = Engine::Camera::main();
  // Without a main camera the link is emptied, and Align then leaves the rotation as it is.
  cameraTransform = camera ? Engine::Ptr<Engine::Transform>(camera->transform()) : Engine::Ptr<Engine::Transform>();
}

void AlignToCameraView::Align() {
  if (!cameraTransform) return;
  cameraRotation = cameraTransform->rotation();
  transform()->SetRotation(cameraRotation);
}

void AlignToCameraView::OnEnable() {
  TakeCamera();
  Align();
  updateRoutine = CoroutineRunner::StartRoutine(UpdateRoutine(Engine::Ptr<AlignToCameraView>(this)));
}

void AlignToCameraView::OnDisable() {
  if (updateRoutine.valid()) CoroutineRunner::StopRoutine(updateRoutine);
  updateRoutine = {};
}

void AlignToCameraView::UpdateView() {
  TakeCamera();
  Align();
}

// Static, with a checked pointer in place of this, so the loop ends once the object is gone.
Engine::Routine AlignToCameraView::UpdateRoutine(Engine::Ptr<AlignToCameraView> self) {
  float counted = 0.0f;
  while (self) {
    self->Align();
    co_await Engine::WaitForSeconds{kStepSeconds};
    counted += Engine::Time::deltaTime();
    if (counted >= kBudgetSeconds) break;
  }
}

}  // namespace Core::UI
