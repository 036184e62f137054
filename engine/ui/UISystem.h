#pragma once
// The per-world state of the user interface: the live canvases, the layout roots waiting for the
// next layout pass, and the primary pointer as the event system last read it from the input module
// in the frame's input phase.
#include <vector>

#include "engine/core/Scratch.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

namespace Engine::UI {

class Canvas;
class EventSystem;
class RectTransform;

// One step of the primary pointer, as the event system receives it.
struct PointerAction {
  enum class Kind { Move, Down, Up, Scroll };
  Kind kind = Kind::Move;
  Vector2 position{0.0f};
  Vector2 scrollDelta{0.0f};
};

class UISystem : public WorldSystem {
 public:
  // Layout runs before other layout-phase systems so they see settled rectangles; the input
  // phase runs after the input module's (a lower order) so this frame's pointer is applied.
  int Order() const override { return -100; }
  void OnInput() override;
  void OnLayout() override;
  void OnActiveInHierarchyChanged(GameObject& object, bool active) override;
  void OnComponentEnabledChanged(Component& component, bool enabled) override;

  static UISystem& Of(World& world) { return world.System<UISystem>(); }
  static UISystem& Current() { return World::Current().System<UISystem>(); }

  // ---- Screen ----
  // Re-fits the screen-space canvases (the screen's change event calls it).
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
  // What the input phase did: reads the input module's primary pointer (the first touch, else the
  // mouse's left button) and sends its changes since the last read to the event system.
  void ReadPointer();
  Vector2 pointerPosition() const { return pointerPosition_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerDownThisFrame() const { return pointerDownFrame_ == world().time().frameCount && pointerDownFrame_ != 0; }
  bool pointerUpThisFrame() const { return pointerUpFrame_ == world().time().frameCount && pointerUpFrame_ != 0; }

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
  // Refits the live canvases, gathered first into a reused buffer.
  void RefitCanvases();

  std::vector<Ptr<Canvas>> canvases_;
  ScratchStack<Canvas*> canvasScratch_;
  std::vector<Ptr<RectTransform>> dirty_;
  int performingLayout_ = 0;

  void Route(const PointerAction& action);
  bool screenSubscribed_ = false;
  Vector2 pointerPosition_{0.0f};
  bool pointerPressed_ = false;
  int64_t pointerDownFrame_ = 0;
  int64_t pointerUpFrame_ = 0;
  Ptr<EventSystem> eventSystem_;
};

}  // namespace Engine::UI
