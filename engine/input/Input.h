#pragma once
// Player input as the frame sees it. Nothing reads a real device: tests and the runner queue events
// through an InputInjector, and the world applies them in the input phase of the next frame, so
// "down this frame" holds for exactly one frame. A press and release queued for the same frame are
// split over two frames, so a tap is never lost.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace Engine {

class VirtualJoystick;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 rawPosition{0.0f};
  Vector2 deltaPosition{0.0f};
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// The per-world input state; runs first in the input phase.
class InputManager : public WorldSystem {
 public:
  int Order() const override { return -1000; }
  void OnInput() override;

  // ---- Queue (what an InputInjector calls) ----
  void QueueKey(KeyCode key, bool down);
  void QueueMouseButton(int button, bool down, Vector2 position);
  void QueueMouseMove(Vector2 position);
  // Wheel (or two-finger scroll) steps; a frame's steps add up.
  void QueueMouseScroll(Vector2 delta);
  void QueueTouchBegin(int fingerId, Vector2 position);
  void QueueTouchMove(int fingerId, Vector2 position);
  void QueueTouchEnd(int fingerId, bool canceled = false);
  // A held axis value ("Horizontal" from a gamepad, say); nullopt releases it.
  void SetAxisOverride(const std::string& axis, std::optional<float> value);
  // What the virtual joysticks receive instead of a drag while set (the autopilot's stick).
  void SetJoystickOverride(std::optional<Vector2> value) { joystickOverride_ = value; }
  // Nothing while the screen is covered: the stick is held, but what holds it touches the cover.
  const std::optional<Vector2>& joystickOverride() const;

  // ---- Screen covers ----
  // Something drawn over the whole screen that takes every touch, as a full-screen advert does.
  // While one is up, each press (a touch or mouse button going down) goes to the newest cover with
  // its screen position, and the game reads no touch, pointer, key, axis or stick: what is held
  // when the first cover comes up is cancelled at once, and nothing pressed on a cover reaches the
  // game, even once it has gone. A cover is known by its owner; covering again replaces the owner's
  // handler.
  void Cover(const void* owner, std::function<void(Vector2)> onPress);
  void Uncover(const void* owner);
  bool covered() const { return !covers_.empty(); }

  // ---- State of this frame ----
  bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
  bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
  bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }
  bool anyKey() const { return !held_.empty(); }
  bool anyKeyDown() const { return !down_.empty(); }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return mousePosition_; }
  // Where the mouse will be once the queued events apply (where it is when none are queued).
  Vector2 queuedMousePosition() const;
  Vector2 mouseScrollDelta() const { return mouseScrollDelta_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  // An out-of-range index logs an error and gives a default touch.
  Touch GetTouch(int index) const;
  float GetAxisRaw(const std::string& axis) const;
  float GetAxis(const std::string& axis) const { return GetAxisRaw(axis); }

  // The primary pointer: the first touch, else the left mouse button.
  bool PrimaryPointerHeld() const;
  bool PrimaryPointerDown() const;
  bool PrimaryPointerUp() const;
  Vector2 PrimaryPointerPosition() const;

  // Mouse button 0 and the mouse position follow the first touch.
  bool simulateMouseWithTouches = true;

  // Virtual joysticks register while enabled; the newest one answers for its axis names.
  void RegisterJoystick(VirtualJoystick* joystick);
  void UnregisterJoystick(VirtualJoystick* joystick);
  float GetVirtualAxis(const std::string& axis) const;

 private:
  struct Pending {
    enum Kind { Key, MouseButton, MouseMove, MouseScroll, TouchBegin, TouchMove, TouchEnd } kind;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button or finger id
    bool down = false;
    Vector2 position{0.0f};
  };
  void Apply(const Pending& e, std::vector<Pending>& deferred);
  // While covered: presses go to the cover, keys and scrolling to nobody; true when taken.
  bool TakenByCover(const Pending& e);
  // What the game holds when the screen is covered ends here: touches cancelled, buttons and keys
  // released, sticks recentred.
  void CancelHeld();
  Touch* FindTouch(int fingerId);

  std::vector<Pending> queue_;
  std::vector<Pending> deferred_;
  std::set<KeyCode> held_, down_, up_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vector2 mousePosition_{0.0f};
  Vector2 mouseScrollDelta_{0.0f};
  std::vector<Touch> touches_;
  std::unordered_map<std::string, float> axisOverrides_;
  std::optional<Vector2> joystickOverride_;
  struct ScreenCover {
    const void* owner;
    std::function<void(Vector2)> onPress;
  };
  std::vector<ScreenCover> covers_;
  std::vector<Ptr<VirtualJoystick>> joysticks_;
  mutable std::set<std::string> reportedAxes_;
};

// Static reads of the current world's input.
namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKey();
bool anyKeyDown();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
Vector2 mouseScrollDelta();
int touchCount();
Touch GetTouch(int index);
std::vector<Touch> touches();
float GetAxis(const std::string& axis);
float GetAxisRaw(const std::string& axis);
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);
bool PrimaryPointerDown();
Vector2 PrimaryPointerPosition();
}  // namespace Input

// The virtual joysticks' axes ("Horizontal", "Vertical"), each -1..1; 0 when no joystick answers.
namespace VirtualInput {
float GetAxis(const std::string& axis);
Vector2 GetAxis2D(const std::string& horizontal = "Horizontal", const std::string& vertical = "Vertical");
}  // namespace VirtualInput

// What tests and the runner's autopilot use to feed input; events apply at the next input phase.
class InputInjector {
 public:
  explicit InputInjector(World& world) : input_(&world.System<InputManager>()) {}
  InputInjector() : InputInjector(World::Current()) {}

  void PressKey(KeyCode key) { input_->QueueKey(key, true); }
  void ReleaseKey(KeyCode key) { input_->QueueKey(key, false); }
  // Down now, up one frame later.
  void TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
  }
  void MouseDown(Vector2 position, int button = 0) { input_->QueueMouseButton(button, true, position); }
  void MouseUp(Vector2 position, int button = 0) { input_->QueueMouseButton(button, false, position); }
  void MoveMouse(Vector2 position) { input_->QueueMouseMove(position); }
  // Releases the button where the mouse is after the events queued so far.
  void ReleaseMouse(int button = 0) { MouseUp(input_->queuedMousePosition(), button); }
  void Scroll(Vector2 delta) { input_->QueueMouseScroll(delta); }
  void Click(Vector2 position, int button = 0) {
    MouseDown(position, button);
    MouseUp(position, button);
  }
  void TouchBegin(int fingerId, Vector2 position) { input_->QueueTouchBegin(fingerId, position); }
  void TouchMove(int fingerId, Vector2 position) { input_->QueueTouchMove(fingerId, position); }
  void TouchEnd(int fingerId) { input_->QueueTouchEnd(fingerId); }
  void TouchCancel(int fingerId) { input_->QueueTouchEnd(fingerId, true); }
  // A finger that goes down this frame and up the next.
  void Tap(Vector2 position, int fingerId = 0) {
    TouchBegin(fingerId, position);
    TouchEnd(fingerId);
  }
  void SetAxis(const std::string& axis, float value) { input_->SetAxisOverride(axis, value); }
  void ReleaseAxis(const std::string& axis) { input_->SetAxisOverride(axis, std::nullopt); }
  // The stick position every tracking joystick reports (magnitude clamped to 1) until released.
  void SetJoystick(Vector2 value) { input_->SetJoystickOverride(value); }
  void ReleaseJoystick() { input_->SetJoystickOverride(std::nullopt); }

 private:
  InputManager* input_;
};

}  // namespace Engine
