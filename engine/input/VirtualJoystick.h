#pragma once
// The on-screen stick. While it tracks input, a press of the primary pointer inside its area grabs
// it and dragging deflects it (full deflection at `movementRadius` pixels); releasing recentres it.
// An injected stick value (the autopilot's) replaces the drag while set. Not tracking, it reads
// zero and ignores every pointer.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Engine {

class InputManager;

class VirtualJoystick : public Behaviour {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float movementRadius = 100.0f;
  // Deflections shorter than this (0..1) read as zero.
  float deadZone = 0.0f;
  // Screen pixels where a press grabs the stick; a zero-size rectangle means the whole screen.
  Rect area;

  bool isTrackingOwnInput() const { return tracking_; }
  void SetTrackingOwnInput(bool tracking);

  Vector2 Value() const { return value_; }
  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  bool isDragging() const { return dragging_; }
  Vector2 dragOrigin() const { return origin_; }

  // Called by the input manager in the input phase, after this frame's events are applied.
  void ProcessInput(const InputManager& input);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Release();

  bool tracking_ = true;
  bool dragging_ = false;
  Vector2 origin_{0.0f};
  Vector2 value_{0.0f};
};

}  // namespace Engine
