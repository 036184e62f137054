/*
 * Turns the primary pointer, or an injected stick value, into a deflection no longer than 1.
 * Enabling registers the stick with its world's InputManager and disabling recentres and
 * unregisters it. In between, ProcessInput works out the value afresh, carrying only the drag flag
 * and its origin from one call to the next.
 */
#include "engine/input/VirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Engine {

void VirtualJoystick::OnEnable() { gameObject()->world().System<InputManager>().RegisterJoystick(this); }

void VirtualJoystick::OnDisable() {
  Release();
  gameObject()->world().System<InputManager>().UnregisterJoystick(this);
}

void VirtualJoystick::SetTrackingOwnInput(bool tracking) {
  tracking_ = tracking;
  if (!tracking) Release();
}

void VirtualJoystick::Release() {
  dragging_ = false;
  value_ = Vec2::zero;
}

void VirtualJoystick::ProcessInput(const InputManager& input) {
  if (!tracking_) {
    Release();
    return;
  }
  // Dropping the drag here means a pointer still held when the override ends does not resume it; a
  // new press is needed.
  if (const auto& injected = input.joystickOverride()) {
    dragging_ = false;
    value_ = ClampMagnitude(*injected, 1.0f);
    return;
  }
  Vector2 p = input.PrimaryPointerPosition();
  if (!dragging_ && input.PrimaryPointerDown()) {
    bool inside = (area.width == 0.0f && area.height == 0.0f) || area.Contains(p);
    if (inside) {
      dragging_ = true;
      origin_ = p;
    }
  }
  if (!dragging_) {
    value_ = Vec2::zero;
    return;
  }
  if (!input.PrimaryPointerHeld()) {
    Release();
    return;
  }
  float radius = movementRadius > 0.0f ? movementRadius : 1.0f;
  Vector2 v = ClampMagnitude((p - origin_) / radius, 1.0f);
  // With a radius of 100, a 30 pixel drag has length 0.3, which a dead zone of 0.4 turns into
  // zero; longer deflections are not rescaled.
  value_ = Magnitude(v) < deadZone ? Vec2::zero : v;
}

}  // namespace Engine
