/*
 * Turns anchored values into a rectangle and a local position, and turns a local position set from
 * outside back into anchored values. The placement setters store their values and end in Apply,
 * which places this object, recurses into child rectangles when its own changed, and reports a new
 * size to the layout system. Apply moves the object through the ordinary Transform setter, so
 * applying_ marks those moves and OnPoseChanged ignores them. lastLocalPosition_ and lastParent_
 * let the hooks tell a move from a change of parent. The utility functions intersect the
 * rectangle's plane with a line through the screen point.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

// Null both without a parent and under a plain Transform, since dynamic_cast of a null pointer
// gives null.
RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::parentRect() const {
  if (auto* p = parentRectTransform()) return p->rect();
  return Rect(0.0f, 0.0f, 0.0f, 0.0f);
}

// The point anchoredPosition_ is measured from, in the parent's space. Apply computes the same
// formula inline; the two must agree, or a position converted to anchored values would land
// elsewhere when applied.
Vector2 RectTransform::AnchorReference() const {
  Rect pr = parentRect();
  Vector2 a = pr.position() + pr.size() * anchorMin_;
  Vector2 b = pr.position() + pr.size() * anchorMax_;
  return a + (b - a) * pivot_;
}

// Example on one axis: a parent spanning -100 to 100, anchors 0 and 1, pivot 0.5, sizeDelta -20
// and anchoredPosition 5 give a size of 200 - 20 = 180, a rect from -90 to 90 and a local position
// of 0 + 5 = 5.
void RectTransform::Apply() {
  Rect pr = parentRect();
  Vector2 a = pr.position() + pr.size() * anchorMin_;
  Vector2 b = pr.position() + pr.size() * anchorMax_;
  Vector2 size = (b - a) + sizeDelta_;
  Rect next(-pivot_ * size, size);
  // A pivot change alone shifts x and y but not the size: the children must then move, while the
  // layout has no new size to react to.
  bool sizeChanged = next.width != rect_.width || next.height != rect_.height;
  bool rectChanged = sizeChanged || next.x != rect_.x || next.y != rect_.y;
  rect_ = next;

  Vector2 ref = a + (b - a) * pivot_;
  Vector3 lp = localPosition();
  Vector3 target(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
  if (target != lp) {
    applying_ = true;
    SetLocalPosition(target);
    applying_ = false;
  }
  // Recorded before children and layout are told, so a later pose callback finds no move or
  // reparenting left to handle.
  lastLocalPosition_ = localPosition();
  lastParent_ = parent();
  seen_ = true;

  if (rectChanged) {
    for (Transform* child : children())
      if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Apply();
  }
  if (sizeChanged) NotifyLayout(true, false);
}

// Inverse of Apply's position step; the anchors and sizeDelta_ stay as they are.
void RectTransform::AnchoredFromLocal() {
  Vector3 lp = localPosition();
  Vector2 ref = AnchorReference();
  anchoredPosition_ = Vector2(lp.x, lp.y) - ref;
}

void RectTransform::OnParentChanged(Transform* /*oldParent*/, bool worldPositionStays) {
  // A kept world pose keeps the place (the anchored values follow the new parent's rectangle);
  // a kept local pose keeps the anchored layout, placed against the new parent.
  if (worldPositionStays) AnchoredFromLocal();
  // Needed in both cases: stretched anchors take their size from the new parent, and lastParent_
  // must be updated so that OnPoseChanged does not see the reparenting again.
  Apply();
}

void RectTransform::OnPoseChanged() {
  if (applying_) return;
  Vector3 lp = localPosition();
  Vector3 ls = localScale();
  if (!seen_) {
    // Never placed yet: the local pose being set is where it is.
    seen_ = true;
    // Otherwise a first pose under a parent would pass for a reparenting, and Apply would
    // overwrite it from the anchored values.
    lastParent_ = parent();
  }
  if (parent() != lastParent_) {
    // Reparenting reaches OnParentChanged first; any other change of parent keeps the layout.
    Apply();
  } else if (lp != lastLocalPosition_) {
    // No Apply is needed: the rectangle is relative to the pivot, so a move does not change it or
    // the children's placement inside it.
    AnchoredFromLocal();
    lastLocalPosition_ = lp;
  }
  bool scaleChanged = ls != lastLocalScale_;
  lastLocalScale_ = ls;
  if (scaleChanged) NotifyLayout(false, true);
}

// Children already placed here have lastParent_ equal to this object and are skipped, so adding
// one does not place its siblings again.
void RectTransform::OnChildrenChanged() {
  // A new child is placed against this rectangle at once.
  for (Transform* child : children())
    if (auto* rt = dynamic_cast<RectTransform*>(child); rt && rt->lastParent_ != this) rt->Apply();
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

// Quiet during a layout pass, when controllers resize rectangles themselves. A new size marks this
// object and its parent; a new scale leaves rect() alone and marks only the parent.
void RectTransform::NotifyLayout(bool sizeChanged, bool scaleChanged) {
  if (!gameObject()) return;
  World* w = &gameObject()->world();
  auto* ui = w->FindSystem<UISystem>();
  if (ui && ui->performingLayout()) return;
  if (sizeChanged) LayoutRebuilder::MarkLayoutForRebuild(this);
  if (scaleChanged || sizeChanged) {
    if (auto* p = parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
  }
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  anchorMin_ = v;
  Apply();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
  anchorMax_ = v;
  Apply();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
  anchoredPosition_ = v;
  Apply();
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  anchoredPosition_ = Vector2(v.x, v.y);
  Vector3 lp = localPosition();
  if (lp.z != v.z) {
    // Guarded so that OnPoseChanged does not recompute anchoredPosition_ from the old x and y and
    // lose the value just stored.
    applying_ = true;
    SetLocalPosition(Vector3(lp.x, lp.y, v.z));
    applying_ = false;
  }
  Apply();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
  sizeDelta_ = v;
  Apply();
}
void RectTransform::SetPivot(const Vector2& v) {
  pivot_ = v;
  Apply();
}
// Example with pivot 0.5, sizeDelta 100 and anchoredPosition 0: moving offsetMin from -50 to -30
// gives delta 20, sizeDelta 80 and anchoredPosition 10, so offsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
  Vector2 delta = v - offsetMin();
  sizeDelta_ -= delta;
  anchoredPosition_ += delta * (Vector2(1.0f) - pivot_);
  Apply();
}
void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 delta = v - offsetMax();
  sizeDelta_ += delta;
  anchoredPosition_ += delta * pivot_;
  Apply();
}
void RectTransform::SetPlacement(const Vector2& aMin, const Vector2& aMax, const Vector2& anchored, const Vector2& size) {
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  anchoredPosition_ = anchored;
  sizeDelta_ = size;
  Apply();
}

RectTransform& RectTransform::SetLeft(float value) {
  SetOffsetMin(Vector2(value, offsetMin().y));
  return *this;
}
RectTransform& RectTransform::SetRight(float value) {
  SetOffsetMax(Vector2(-value, offsetMax().y));
  return *this;
}
RectTransform& RectTransform::SetTop(float value) {
  SetOffsetMax(Vector2(offsetMax().x, -value));
  return *this;
}
RectTransform& RectTransform::SetBottom(float value) {
  SetOffsetMin(Vector2(offsetMin().x, value));
  return *this;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect_;
  return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
          Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = TransformPoint(c);
  return corners;
}

// Anchors that are apart already supply part of the size. With a parent 400 wide, anchors 0.25 and
// 0.75 and a wanted 300, sizeDelta becomes 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Rect pr = parentRect();
  float parentSize = i == 0 ? pr.width : pr.height;
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  Apply();
}

// The other axis keeps its values. Example for Right, inset 10, size 80, pivot 0.25: the position
// is -10 - 60 = -70, and the right edge lies 60 further, at -10.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  Apply();
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
  Vector3 origin = rect.TransformPoint(Vector3(0.0f));
  Vector3 normal = rect.TransformDirection(Vec3::forward);
  if (camera) {
    Ray ray = camera->ScreenPointToRay(screenPoint);
    float along = Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero; worldPoint stays unwritten
    // on failure.
    if (std::fabs(along) < 1e-6f) return false;
    float t = Dot(origin - ray.origin, normal) / along;
    if (t < 0.0f) return false;
    worldPoint = ray.GetPoint(t);
    return true;
  }
  // The rectangle's plane, met by the line through the screen point along the view axis (z).
  if (std::fabs(normal.z) < 1e-6f) return false;
  Vector3 start(screenPoint.x, screenPoint.y, 0.0f);
  // The line starts at z = 0 and runs along z, so t is the world z itself. An unrotated rectangle
  // gives its own z.
  float t = Dot(origin - start, normal) / normal.z;
  worldPoint = Vector3(screenPoint.x, screenPoint.y, t);
  return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, Vector3& worldPoint) {
  return ScreenPointToWorldPointInRectangle(rect, screenPoint, nullptr, worldPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect.InverseTransformPoint(world);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, Vector2& localPoint) {
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, localPoint);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect.rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return WorldToScreenPoint(worldPoint);
  Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return Vector2(s.x, s.y);
}

}  // namespace RectTransformUtility

}  // namespace Engine::UI
