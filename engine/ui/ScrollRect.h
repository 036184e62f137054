#pragma once
// A scroll view: content moved inside a viewport by drags, the wheel, inertia and code.
//
// Normalised positions run 0..1 along each axis: 0 shows the content's left (bottom) end, 1 its
// right (top) end. They are measured in the viewport's space from the content's bounds; content no
// larger than the viewport counts as sized to it (around its pivot), and reads 0 or 1.
// onValueChanged is raised (with the normalised position) in LateUpdate whenever the content or
// the viewport moved or resized since the last report, so not while the scroll view is disabled.
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ptr<RectTransform> content;
  // The visible area; the scroll view's own rectangle when unset.
  Ptr<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the velocity left after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  UIEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition();
  void SetNormalizedPosition(const Vector2& v);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(v, 0); }
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(v, 1); }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2(0.0f); }
  bool dragging() const { return dragging_; }
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds2 {
    Vector2 min{0.0f}, max{0.0f};
    Vector2 size() const { return max - min; }
    friend bool operator==(const Bounds2&, const Bounds2&) = default;
  };
  void UpdateBounds();
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedAlong(float value, int axis);
  float NormalizedAlong(int axis);
  void UpdatePrevData();

  Bounds2 viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_{0.0f};
  Vector2 velocity_{0.0f};
  Vector2 pointerStartLocalCursor_{0.0f};
  Vector2 contentStartPosition_{0.0f};
  bool dragging_ = false;
  bool reported_ = false;
};

}  // namespace Engine::UI
