/*
 * Collects key, mouse and touch events as they arrive and turns them into one steady state per
 * frame. The Queue calls only append; OnInput clears the one-frame flags, replays held-back and
 * new events through Apply, mirrors the first touch onto the mouse, then lets the joysticks read
 * the result. A release that arrives in the same frame as its press waits for the next frame, so a
 * quick tap still shows both. Screen covers stand in front of Apply and take presses. The free
 * functions at the end forward to the current world's manager.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/VirtualJoystick.h"

namespace Engine {

namespace {
bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

// Pending is filled in the order kind, key, index, down flag, position; parts an event does not
// use get neutral values.
void InputManager::QueueKey(KeyCode key, bool down) { queue_.push_back({Pending::Key, key, 0, down, {}}); }
void InputManager::QueueMouseButton(int button, bool down, Vector2 position) {
  queue_.push_back({Pending::MouseButton, KeyCode::None, button, down, position});
}
void InputManager::QueueMouseMove(Vector2 position) { queue_.push_back({Pending::MouseMove, KeyCode::None, 0, false, position}); }
// The scroll delta travels in the position slot, and Apply adds it up from there.
void InputManager::QueueMouseScroll(Vector2 delta) {
  queue_.push_back({Pending::MouseScroll, KeyCode::None, 0, false, delta});
}

// Searches from newest to oldest: queued events, then those held back from an earlier frame, then
// the position already applied. The answer can thus be ahead of mousePosition_ until OnInput runs.
Vector2 InputManager::queuedMousePosition() const {
  auto placed = [](const Pending& e) { return e.kind == Pending::MouseButton || e.kind == Pending::MouseMove; };
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
    if (placed(*it)) return it->position;
  for (auto it = deferred_.rbegin(); it != deferred_.rend(); ++it)
    if (placed(*it)) return it->position;
  return mousePosition_;
}

void InputManager::QueueTouchBegin(int fingerId, Vector2 position) {
  queue_.push_back({Pending::TouchBegin, KeyCode::None, fingerId, true, position});
}
void InputManager::QueueTouchMove(int fingerId, Vector2 position) {
  queue_.push_back({Pending::TouchMove, KeyCode::None, fingerId, false, position});
}
void InputManager::QueueTouchEnd(int fingerId, bool canceled) {
  // `down` carries "canceled" for an end.
  queue_.push_back({Pending::TouchEnd, KeyCode::None, fingerId, canceled, {}});
}

void InputManager::SetAxisOverride(const std::string& axis, std::optional<float> value) {
  if (value) {
    // An override stays within the range keys can give: 2.5 is stored as 1.
    axisOverrides_[axis] = Mathf::Clamp(*value, -1.0f, 1.0f);
  } else {
    axisOverrides_.erase(axis);
  }
}

const std::optional<Vector2>& InputManager::joystickOverride() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::optional<Vector2> none;
  return covered() ? none : joystickOverride_;
}

// One entry per owner: covering again only swaps the handler and keeps the owner's place in the
// order.
void InputManager::Cover(const void* owner, std::function<void(Vector2)> onPress) {
  for (ScreenCover& c : covers_) {
    if (c.owner != owner) continue;
    c.onPress = std::move(onPress);
    return;
  }
  // Only the step from uncovered to covered cancels what is held; further covers leave the state
  // alone.
  const bool first = covers_.empty();
  covers_.push_back({owner, std::move(onPress)});
  if (first) CancelHeld();
}

void InputManager::Uncover(const void* owner) {
  std::erase_if(covers_, [owner](const ScreenCover& c) { return c.owner == owner; });
}

// Reports a release for everything held, so nothing stays pressed beneath a cover that will
// swallow new presses. Joysticks run at once to see the canceled touches instead of waiting for
// the next OnInput.
void InputManager::CancelHeld() {
  for (Touch& t : touches_)
    if (!Ended(t)) t.phase = TouchPhase::Canceled;
  for (size_t b = 0; b < mouseHeld_.size(); ++b) {
    // The up flag copies the held flag, so this must come before held is cleared.
    mouseUp_[b] = mouseHeld_[b];
    mouseHeld_[b] = mouseDown_[b] = false;
  }
  up_.insert(held_.begin(), held_.end());
  held_.clear();
  down_.clear();
  // Iterates over a copy, so the loop stays valid if a joystick registers or unregisters
  // meanwhile.
  auto sticks = joysticks_;
  for (auto& j : sticks)
    if (j && j->enabledInWorld()) j->ProcessInput(*this);
}

// True means the event is used up and must not reach Apply. Only the newest cover hears of a
// press; key presses and scrolling vanish silently. Moves and releases pass, so positions stay
// current and releases still arrive.
bool InputManager::TakenByCover(const Pending& e) {
  if (covers_.empty()) return false;
  const bool press = e.kind == Pending::TouchBegin || (e.kind == Pending::MouseButton && e.down);
  if (press) {
    // A copy: the cover may go, or another come, while it handles the press.
    auto onPress = covers_.back().onPress;
    if (onPress) onPress(e.position);
    return true;
  }
  return (e.kind == Pending::Key && e.down) || e.kind == Pending::MouseScroll;
}

Touch* InputManager::FindTouch(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputManager::OnInput() {
  down_.clear();
  up_.clear();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  mouseScrollDelta_ = Vec2::zero;
  // Finished touches stayed readable for one frame. Removing them before the replay frees their
  // finger ids for a held-back TouchBegin.
  std::erase_if(touches_, [](const Touch& t) { return Ended(t); });
  float dt = world().time().unscaledDeltaTime;
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2::zero;
    t.deltaTime = dt;
  }

  // Events held back from the previous frame come first.
  std::vector<Pending> events = std::move(deferred_);
  deferred_.clear();
  events.insert(events.end(), queue_.begin(), queue_.end());
  // Emptied before any handler runs, so events queued by a cover's press handler survive until the
  // next frame.
  queue_.clear();
  std::vector<Pending> nextDeferred;
  // Covers are checked per event: if a handler removes the last cover, the remaining events of
  // this frame get through. Releases put off now go to a separate list and are not replayed in
  // this pass.
  for (const Pending& e : events)
    if (!TakenByCover(e)) Apply(e, nextDeferred);
  deferred_ = std::move(nextDeferred);

  // Runs after the replay, so while a finger is down its position replaces that of real mouse
  // events.
  if (simulateMouseWithTouches && !touches_.empty()) {
    const Touch& first = touches_.front();
    mousePosition_ = first.position;
    if (first.phase == TouchPhase::Began) {
      mouseDown_[0] = true;
      mouseHeld_[0] = true;
    } else if (Ended(first)) {
      // Copied before held is cleared, so an up shows only if the button counted as held.
      mouseUp_[0] = mouseHeld_[0];
      mouseHeld_[0] = false;
    }
  }

  auto sticks = joysticks_;
  for (auto& j : sticks)
    if (j && j->enabledInWorld()) j->ProcessInput(*this);
}

void InputManager::Apply(const Pending& e, std::vector<Pending>& deferred) {
  switch (e.kind) {
    case Pending::Key:
      if (e.down) {
        // Repeated downs of a held key fail to insert, so they do not raise down_ again.
        if (held_.insert(e.key).second) down_.insert(e.key);
      } else if (down_.count(e.key)) {
        // Down and up both in frame 1 give down in frame 1, with the key still held, and up in
        // frame 2, when down_ has been cleared.
        deferred.push_back(e);
      } else if (held_.erase(e.key)) {
        up_.insert(e.key);
      }
      break;
    case Pending::MouseButton: {
      // Buttons beyond the array are dropped, since the index is used directly below.
      if (e.index < 0 || e.index >= static_cast<int>(mouseHeld_.size())) break;
      auto b = static_cast<size_t>(e.index);
      if (e.down) {
        mousePosition_ = e.position;
        if (!mouseHeld_[b]) mouseHeld_[b] = mouseDown_[b] = true;
      } else if (mouseDown_[b]) {
        // The whole event waits, including its position, so the pointer does not jump ahead of the
        // release.
        deferred.push_back(e);
      } else {
        mousePosition_ = e.position;
        if (mouseHeld_[b]) {
          mouseHeld_[b] = false;
          mouseUp_[b] = true;
        }
      }
      break;
    }
    case Pending::MouseMove:
      mousePosition_ = e.position;
      break;
    case Pending::MouseScroll:
      mouseScrollDelta_ += e.position;
      break;
    case Pending::TouchBegin: {
      if (Touch* t = FindTouch(e.index)) {
        if (!Ended(*t)) {
          // A second begin for a finger still down counts as a move, which keeps finger ids unique
          // in touches_.
          Apply({Pending::TouchMove, KeyCode::None, e.index, false, e.position}, deferred);
          break;
        }
        // A finger lifted and put down within one frame comes back next frame.
        deferred.push_back(e);
        break;
      }
      // With multi-touch off, a further finger is never added, so its later moves and end find no
      // touch and are ignored.
      if (!world().multiTouchEnabled && !touches_.empty()) break;
      Touch t;
      t.fingerId = e.index;
      t.position = t.rawPosition = e.position;
      t.deltaTime = world().time().unscaledDeltaTime;
      t.phase = TouchPhase::Began;
      touches_.push_back(t);
      break;
    }
    case Pending::TouchMove: {
      Touch* t = FindTouch(e.index);
      if (!t || Ended(*t)) break;
      // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // Began is kept even if the finger moves in the same frame; otherwise the start of the touch
      // would be missed.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      break;
    }
    case Pending::TouchEnd: {
      Touch* t = FindTouch(e.index);
      if (!t || Ended(*t)) break;
      // Waits a frame so that Began is seen first; by then OnInput has set the phase to Stationary
      // and the end goes through.
      if (t->phase == TouchPhase::Began) {
        deferred.push_back(e);
        break;
      }
      t->phase = e.down ? TouchPhase::Canceled : TouchPhase::Ended;
      break;
    }
  }
}

// An index outside 0 to 2 reads as not pressed, without a log line.
bool InputManager::GetMouseButton(int button) const {
  return button >= 0 && button < 3 && mouseHeld_[static_cast<size_t>(button)];
}
bool InputManager::GetMouseButtonDown(int button) const {
  return button >= 0 && button < 3 && mouseDown_[static_cast<size_t>(button)];
}
bool InputManager::GetMouseButtonUp(int button) const {
  return button >= 0 && button < 3 && mouseUp_[static_cast<size_t>(button)];
}

// A bad index logs an error and gives a default Touch, so callers should check touchCount first.
Touch InputManager::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Index out of bounds.");
    return {};
  }
  return touches_[static_cast<size_t>(index)];
}

// The order decides: a cover silences the axis, even an overridden one, then an override beats the
// keys.
float InputManager::GetAxisRaw(const std::string& axis) const {
  if (covered()) return 0.0f;
  if (auto it = axisOverrides_.find(axis); it != axisOverrides_.end()) return it->second;
  auto keys = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  // Opposite keys cancel out: D and A together give 1 - 1 = 0.
  if (axis == "Horizontal")
    return (keys(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) - (keys(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
  if (axis == "Vertical")
    return (keys(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f) - (keys(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f);
  // These names are accepted but yield 0 here, without the error below.
  if (axis == "Mouse X" || axis == "Mouse Y" || axis == "Mouse ScrollWheel") return 0.0f;
  // The insert succeeds only the first time, so an unknown axis polled every frame logs one error.
  if (reportedAxes_.insert(axis).second) Log::Error("Input Axis " + axis + " is not setup.");
  return 0.0f;
}

// While touches_ has entries, the oldest one is the primary pointer and the mouse is ignored.
bool InputManager::PrimaryPointerHeld() const {
  if (!touches_.empty()) return !Ended(touches_.front());
  return mouseHeld_[0];
}
bool InputManager::PrimaryPointerDown() const {
  if (!touches_.empty()) return touches_.front().phase == TouchPhase::Began;
  return mouseDown_[0];
}
// A canceled touch counts as a release too.
bool InputManager::PrimaryPointerUp() const {
  if (!touches_.empty()) return Ended(touches_.front());
  return mouseUp_[0];
}
Vector2 InputManager::PrimaryPointerPosition() const {
  return touches_.empty() ? mousePosition_ : touches_.front().position;
}

// Removing first prevents duplicates and moves a joystick registered again to the end, where
// GetVirtualAxis looks first.
void InputManager::RegisterJoystick(VirtualJoystick* joystick) {
  UnregisterJoystick(joystick);
  joysticks_.emplace_back(joystick);
}
// Also clears out entries that no longer point to a joystick.
void InputManager::UnregisterJoystick(VirtualJoystick* joystick) {
  std::erase_if(joysticks_, [joystick](const Ptr<VirtualJoystick>& p) { return !p || p.get() == joystick; });
}

// The most recently registered enabled joystick using this axis name answers alone; values are not
// summed. 0 when none matches.
float InputManager::GetVirtualAxis(const std::string& axis) const {
  for (auto it = joysticks_.rbegin(); it != joysticks_.rend(); ++it) {
    VirtualJoystick* j = it->get();
    if (!j || !j->enabledInWorld()) continue;
    if (j->horizontalAxis == axis) return j->Horizontal();
    if (j->verticalAxis == axis) return j->Vertical();
  }
  return 0.0f;
}

namespace Input {
namespace {
// Looked up on every call, so the functions below follow a change of the current world.
InputManager& M() { return World::Current().System<InputManager>(); }
}  // namespace
bool GetKey(KeyCode key) { return M().GetKey(key); }
bool GetKeyDown(KeyCode key) { return M().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return M().GetKeyUp(key); }
bool anyKey() { return M().anyKey(); }
bool anyKeyDown() { return M().anyKeyDown(); }
bool GetMouseButton(int button) { return M().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return M().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return M().GetMouseButtonUp(button); }
Vector2 mousePosition() { return M().mousePosition(); }
Vector2 mouseScrollDelta() { return M().mouseScrollDelta(); }
int touchCount() { return M().touchCount(); }
Touch GetTouch(int index) { return M().GetTouch(index); }
std::vector<Touch> touches() { return M().touches(); }
float GetAxis(const std::string& axis) { return M().GetAxis(axis); }
float GetAxisRaw(const std::string& axis) { return M().GetAxisRaw(axis); }
bool multiTouchEnabled() { return World::Current().multiTouchEnabled; }
void SetMultiTouchEnabled(bool enabled) { World::Current().multiTouchEnabled = enabled; }
bool PrimaryPointerDown() { return M().PrimaryPointerDown(); }
Vector2 PrimaryPointerPosition() { return M().PrimaryPointerPosition(); }
}  // namespace Input

namespace VirtualInput {
float GetAxis(const std::string& axis) { return World::Current().System<InputManager>().GetVirtualAxis(axis); }
// The two axes are looked up separately, so they may come from different joysticks.
Vector2 GetAxis2D(const std::string& horizontal, const std::string& vertical) {
  const InputManager& input = World::Current().System<InputManager>();
  return {input.GetVirtualAxis(horizontal), input.GetVirtualAxis(vertical)};
}
}  // namespace VirtualInput

}  // namespace Engine
