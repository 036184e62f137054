/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia and elastic pull, and reports
 * changes through onValueChanged. UpdateBounds measures view and content in the view's local
 * space, and CalculateOffset, the normalized positions and LateUpdate work from those stored
 * bounds, so they must be refreshed after the content moves. OnBeginDrag records the starting
 * points, OnDrag places the content from them, and LateUpdate derives a velocity that carries the
 * content on after OnEndDrag. LateUpdate also compares the state with the last recorded one to
 * decide whether to raise the event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine::UI {

namespace {
// Converts an overshoot into a smaller visible one that grows ever more slowly and stays below
// viewSize. Example: 100 over a view of 200 gives (1 - 1 / 1.275) * 200, about 43. The zero test
// avoids a division by zero.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  if (!view) return;
  viewBounds_ = {view->rect().min(), view->rect().max()};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  // World corners brought into view space, then their minimum and maximum, give an upright box
  // even when the content is scaled or rotated.
  auto corners = c->GetWorldCorners();
  Vector2 mn(Mathf::Infinity), mx(-Mathf::Infinity);
  for (const auto& w : corners) {
    Vector3 p = view->InverseTransformPoint(w);
    mn = glm::min(mn, Vector2(p.x, p.y));
    mx = glm::max(mx, Vector2(p.x, p.y));
  }
  // Content smaller than the view is treated as view-sized around its pivot.
  Vector2 size = mx - mn;
  // The box grows around the pivot. Example: a view of 200 and content from 0 to 100 with pivot 1
  // have excess 100; the center moves from 50 to 0 and the box becomes -100 to 100, its upper edge
  // unmoved.
  Vector2 center = (mn + mx) * 0.5f;
  Vector2 excess = viewBounds_.size() - size;
  Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0.0f) {
      center[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes a gap between content and view edges once the content has
// moved by delta. Example: view -100 to 100, content -150 to 150, delta 80: the left edge reaches
// -70, so the offset is -30. Gaps within 0.001 are ignored as rounding.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.max.x - mx.x;
    float minOffset = viewBounds_.min.x - mn.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.max.y - mx.y;
    float minOffset = viewBounds_.min.y - mn.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  // A locked axis keeps its current value, whatever the caller computed for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// 0 means the lower edges meet, 1 the upper ones. Example: view -100 to 100 and content -150 to
// 250 give 50 / 200 = 0.25. Content no larger than the view has nothing to divide by, so the
// result is just 0 or 1.
float ScrollRect::NormalizedAlong(int axis) {
  UpdateBounds();
  float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

// Finds where the content's lower edge belongs and shifts the local position by the difference.
// With the view at -100 to 100, content at -150 to 250 and value 0.5, the edge goes to -200, a
// shift of -50. Velocity is cleared so that inertia does not carry the content off the requested
// place.
void ScrollRect::SetNormalizedAlong(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  float contentMin = viewBounds_.min[axis] - value * hidden;
  Vector3 local = c->localPosition();
  float next = local[axis] + contentMin - contentBounds_.min[axis];
  if (std::fabs(local[axis] - next) > 0.01f) {
    local[axis] = next;
    c->SetLocalPosition(local);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedAlong(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedAlong(1); }
Vector2 ScrollRect::normalizedPosition() { return {NormalizedAlong(0), NormalizedAlong(1)}; }
void ScrollRect::SetNormalizedPosition(const Vector2& v) {
  SetNormalizedAlong(v.x, 0);
  SetNormalizedAlong(v.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) { velocity_ = Vector2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!isActiveAndEnabled() || !view || !content) return;
  UpdateBounds();
  // On failure dragging_ is not set, so without a drag already running OnDrag ignores the moves
  // that follow.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.pressEventCamera(),
                                                                pointerStartLocalCursor_))
    return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!dragging_ || !isActiveAndEnabled() || !view || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.pressEventCamera(), local)) return;
  UpdateBounds();
  // Measured from the start of the drag rather than the last event, so clamping on the way does
  // not build up an error between pointer and content.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has just pulled the content fully back; part of the overshoot is now returned. An
    // offset of -100 in a view of 200 leaves the content about 43 past the edge.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1.0f;  // wheel up shows what lies above
  // With one axis enabled, the stronger wheel component drives it, so a sideways wheel can scroll
  // a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate then pulls it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2(0.0f));
  if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f)) && dt > 0.0f) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity_[a];
        // SmoothDamp updates speed in place, so it must be stored back for the next frame to
        // continue the motion.
        position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed, elasticity,
                                        Mathf::Infinity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[a] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame length: with a rate of 0.25,
        // half a second halves the velocity.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    // Must run before UpdatePrevData replaces prevPosition_. The blend smooths jerky pointer
    // movement: a frame of 0.02 s takes 20% of the new velocity, one of 0.1 s or longer takes it
    // whole.
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = LerpUnclamped(velocity_, newVelocity, Mathf::Clamp01(dt * 10.0f));
  }
  if (!reported_) {
    // The first frame only records where things are.
    UpdatePrevData();
    reported_ = true;
    return;
  }
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) || c->anchoredPosition() != prevPosition_) {
    // Recorded before the listeners run, so content moved by a listener counts as a change in the
    // next frame.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content.get()) prevPosition_ = c->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

// Drops the drag as well as the velocity, so after enabling again a new OnBeginDrag is needed
// before OnDrag moves the content.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2(0.0f);
}

}  // namespace Engine::UI
