#pragma once
// The per-world state of the user interface: the screen, the live canvases, the layout roots
// waiting for the next layout pass, and the pointer queue that the event system reads in the
// frame's input phase.
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

class Canvas;
class EventSystem;
class RectTransform;

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
};

// One step of simulated pointer input.
struct PointerAction {
  enum class Kind { Move, Down, Up, Scroll };
  Kind kind = Kind::Move;
  Vector2 position{0.0f};
  Vector2 scrollDelta{0.0f};
};

class UISystem : public WorldSystem {
 public:
  // Layout runs before other layout-phase systems so they see settled rectangles.
  int Order() const override { return -100; }
  void OnInput() override;
  void OnLayout() override;
  void OnActiveInHierarchyChanged(GameObject& object, bool active) override;
  void OnComponentEnabledChanged(Component& component, bool enabled) override;

  static UISystem& Of(World& world) { return world.System<UISystem>(); }
  static UISystem& Current() { return World::Current().System<UISystem>(); }

  // ---- Screen ----
  ScreenState screen;
  void ScreenChanged();

  // ---- Canvases ----
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Live canvases in registration order.
  std::vector<Canvas*> canvases() const;

  // ---- Layout ----
  void MarkForRebuild(RectTransform* layoutRoot);
  bool performingLayout() const { return performingLayout_ > 0; }
  size_t pendingLayoutRoots() const { return dirty_.size(); }
  // Runs the pending rebuilds now (the layout phase does this every frame).
  void RunLayoutPass();

  // ---- Pointer ----
  void QueuePointer(const PointerAction& action) { pointerQueue_.push_back(action); }
  Vector2 pointerPosition() const { return pointerPosition_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerDownThisFrame() const { return pointerDownFrame_ == world().time().frameCount && pointerDownFrame_ != 0; }
  bool pointerUpThisFrame() const { return pointerUpFrame_ == world().time().frameCount && pointerUpFrame_ != 0; }
  // Applies queued pointer actions now, outside the frame (tests that drive events directly).
  void FlushPointer();

  void SetEventSystem(EventSystem* system);
  EventSystem* eventSystem() const;

  struct LayoutScope {
    explicit LayoutScope(UISystem& s) : system(s) { ++system.performingLayout_; }
    ~LayoutScope() { --system.performingLayout_; }
    LayoutScope(const LayoutScope&) = delete;
    LayoutScope& operator=(const LayoutScope&) = delete;
    UISystem& system;
  };

 private:
  std::vector<Ptr<Canvas>> canvases_;
  std::vector<Ptr<RectTransform>> dirty_;
  int performingLayout_ = 0;

  std::vector<PointerAction> pointerQueue_;
  Vector2 pointerPosition_{0.0f};
  bool pointerPressed_ = false;
  int64_t pointerDownFrame_ = 0;
  int64_t pointerUpFrame_ = 0;
  Ptr<EventSystem> eventSystem_;
};

}  // namespace Engine::UI
