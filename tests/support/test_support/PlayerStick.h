#pragma once
// The stick a player pushes to send the hero in a world direction: forward on the stick is the
// camera's facing on the ground. Plain code, so benchmark programs steer the hero the same way.
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace TestSupport {

inline Engine::Vector2 StickToward(Engine::Vector3 direction) {
  direction.y = 0.0f;
  float yaw = 0.0f;
  if (auto camera = Engine::Camera::main()) yaw = camera->transform()->eulerAngles().y;
  const Engine::Quaternion turn = Engine::Euler(0.0f, yaw, 0.0f);
  return Engine::Vector2(Engine::Dot(direction, turn * Engine::Vec3::right), Engine::Dot(direction, turn * Engine::Vec3::forward));
}

}  // namespace TestSupport
