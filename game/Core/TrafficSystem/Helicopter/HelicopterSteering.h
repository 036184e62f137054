#pragma once
// What the helicopter's flight and its body's lean share: the joystick, the main camera and the
// turn of an input by the camera's heading.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Infrastructure::Services {
class InputSystem;
}

namespace Core::TrafficSystem::HelicopterSteering {

// The input service, or none.
::Infrastructure::Services::InputSystem* Input();
// The joystick through the input service; the joystick itself without one.
Engine::Vector2 Axis(const ::Infrastructure::Services::InputSystem* input);
// The camera service's main camera, or the scene's main camera.
Engine::Transform* MainCameraTransform();
// (input.x, 0, input.y) turned about the world up axis by the camera's heading.
Engine::Vector3 CameraRelative(const Engine::Vector2& input, const Engine::Transform* camera);

}  // namespace Core::TrafficSystem::HelicopterSteering
