#include "game/Helpers/OnEnableAnimations/OnEnableRotateToCameraAnim.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

void OnEnableRotateToCameraAnim::FindCamera() {
  Engine::Ptr<Engine::Camera> camera = Engine::Camera::main();
  cameraTransform = camera ? Engine::Ptr<Engine::Transform>(camera->transform()) : Engine::Ptr<Engine::Transform>();
}

void OnEnableRotateToCameraAnim::UpdateView() {
  FindCamera();
  Rotate();
}

void OnEnableRotateToCameraAnim::Rotate() {
  if (!cameraTransform) return;
  cameraAngle = cameraTransform->eulerAngles();
  Engine::Transform* own = transform();
  // One axis at a time, each read back from the turned object.
  if (affectXAxis) {
    Engine::Vector3 e = own->eulerAngles();
    own->SetEulerAngles({cameraAngle.x, e.y, e.z});
  }
  if (affectYAxis) {
    Engine::Vector3 e = own->eulerAngles();
    own->SetEulerAngles({e.x, cameraAngle.y + 180.0f, e.z});
  }
  if (affectZAxis) {
    Engine::Vector3 e = own->eulerAngles();
    own->SetEulerAngles({e.x, e.y, cameraAngle.z});
  }
}
