#include "game/Core/TrafficSystem/Helicopter/HelicopterSteering.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem::HelicopterSteering {

using ::Infrastructure::Services::Service;

::Infrastructure::Services::InputSystem* Input() { return ::Infrastructure::Services::InputSystem::Instance; }

Engine::Vector2 Axis(const ::Infrastructure::Services::InputSystem* input) {
  return input ? input->Axis() : Engine::VirtualInput::GetAxis2D();
}

Engine::Transform* MainCameraTransform() {
  if (Service::Has<::Infrastructure::Services::CameraController>()) {
    if (auto camera = Service::Get<::Infrastructure::Services::CameraController>()->MainCamera()) return camera->transform();
  }
  auto camera = Engine::Camera::main();
  return camera ? camera->transform() : nullptr;
}

Engine::Vector3 CameraRelative(const Engine::Vector2& input, const Engine::Transform* camera) {
  float yaw = camera ? camera->eulerAngles().y : 0.0f;
  if (yaw < 0.0f) yaw += 360.0f;
  return Engine::Euler(0.0f, yaw, 0.0f) * Engine::Vector3(input.x, 0.0f, input.y);
}

}  // namespace Core::TrafficSystem::HelicopterSteering
