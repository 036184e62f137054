#pragma once
// The transform of a user-interface object: a rectangle placed relative to its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (anchorMin for the lower-left corner,
// anchorMax for the upper-right); the pivot is a fraction of the object's own rectangle. With
// A = the parent rectangle's point at anchorMin and B the one at anchorMax:
//   size            = (B - A) + sizeDelta
//   localPosition   = A + (B - A) * pivot + anchoredPosition      (x and y; z is kept as set)
//   rect            = (-pivot * size, size), in the object's own space
//   offsetMin       = anchoredPosition - sizeDelta * pivot         (lower-left corner from A)
//   offsetMax       = anchoredPosition + sizeDelta * (1 - pivot)   (upper-right corner from B)
// A parent without a rectangle (a plain transform or none) counts as a zero-size rectangle at its
// origin. When a parent's rectangle changes, the children keep their anchored values and move or
// stretch with it. Setting the local position (or the world position) moves the anchored position
// to match. Reparenting with the world pose kept keeps the world position; reparenting with the
// local pose kept keeps the anchored layout relative to the new parent.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class ILayoutElement;
class ILayoutController;

// The layout-related components of an object, gathered once per rebuild.
struct LayoutComponentCache {
  uint64_t stamp = 0;
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> selfControllers;
  std::vector<ILayoutController*> controllers;
  bool hasGroup = false;
  bool ignoresLayout = false;
};

class RectTransform : public Transform {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() : Transform(true) {}

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_); }

  void SetAnchorMin(const Vector2& v);
  void SetAnchorMax(const Vector2& v);
  void SetAnchoredPosition(const Vector2& v);
  void SetAnchoredPosition3D(const Vector3& v);
  void SetSizeDelta(const Vector2& v);
  // Moving the pivot keeps the anchored position, so the rectangle moves around the new pivot.
  void SetPivot(const Vector2& v);
  // Moves one corner, keeping the other where it is.
  void SetOffsetMin(const Vector2& v);
  void SetOffsetMax(const Vector2& v);
  // All four placement values at once (one update instead of four).
  void SetPlacement(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                    const Vector2& sizeDelta);

  // Edge helpers in the engine's style: left/bottom write offsetMin, right/top write -offsetMax.
  RectTransform& SetLeft(float value);
  RectTransform& SetRight(float value);
  RectTransform& SetTop(float value);
  RectTransform& SetBottom(float value);

  // The rectangle in the object's own space (the pivot at the origin).
  const Rect& rect() const { return rect_; }
  // Lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Sets the size along an axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent at a distance `inset`, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rectangle (zero-size at the origin for a parent without one).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;
  LayoutComponentCache& layoutCache() const { return layoutCache_; }

 protected:
  void OnPoseChanged() override;
  void OnChildrenChanged() override;
  void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

 private:
  // Recomputes the rectangle and the local position from the anchored values; children follow
  // when the rectangle changed.
  void Apply();
  void AnchoredFromLocal();
  Vector2 AnchorReference() const;
  void NotifyLayout(bool sizeChanged, bool scaleChanged);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};
  Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};

  bool applying_ = false;
  bool seen_ = false;
  Transform* lastParent_ = nullptr;
  Vector3 lastLocalPosition_{0.0f};
  Vector3 lastLocalScale_{1.0f};
  mutable LayoutComponentCache layoutCache_;
};

// Point conversions between screen points and rectangles. Screen-space canvases place their
// rectangles in screen pixels, so without a camera a screen point is a world point on the canvas
// plane (z = the rectangle's world z). With a camera (a world-space canvas's event camera) the
// point is where the camera's ray through the screen point meets the rectangle's plane.
namespace RectTransformUtility {
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera = nullptr);
// The screen point in the rectangle's own space (x, y; z dropped); false when the rectangle's
// plane is edge-on to the view or behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, Vector2& localPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, Vector3& worldPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
Vector2 WorldToScreenPoint(const Vector3& worldPoint);
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
}  // namespace RectTransformUtility

}  // namespace Engine::UI
