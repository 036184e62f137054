#pragma once
// Position, rotation and scale in a parent's space, and the hierarchy of children in sibling order.
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }
  // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  void SetForward(const Vector3& f) { SetRotation(LookRotation(f)); }
  void SetUp(const Vector3& u) { SetRotation(FromToRotation(Vec3::up, u)); }
  void SetRight(const Vector3& r) { SetRotation(FromToRotation(Vec3::right, r)); }

  // Moves whenever the world pose may have changed: this transform or a parent was changed or
  // reparented. Equal stamps on both sides of a span mean the same world pose, provided position()
  // or rotation() was read at its start.
  uint32_t worldPoseStamp() const { return poseStamp_; }
  // Where the fields a world-pose read touches begin (to fetch them ahead).
  const void* PoseAddress() const { return &parent_; }

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default; with worldPositionStays false the local pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // An index past the end puts the transform last; later siblings shift.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

 protected:
  bool ReceivesLifecycle() const override { return false; }
  // A transform that overrides OnPoseChanged says so here: a plain one (every character, prop and
  // slot) then moves without the call, and without reading its object's header to make it.
  explicit Transform(bool reportsPoseChanges) : reportsPoseChanges_(reportsPoseChanges) {}
  // Called after the local pose changed (rect transforms relayout), when asked for above.
  virtual void OnPoseChanged() {}
  // Called on a parent when its list of children changed (layout groups rebuild).
  virtual void OnChildrenChanged() {}
  // Called by SetParent once the new parent is in place and the local pose is set (kept, or
  // recomputed to keep the world pose), before the pose change is reported; rect transforms
  // decide from it whether to keep their world place or their anchored layout.
  virtual void OnParentChanged(Transform* /*oldParent*/, bool /*worldPositionStays*/) {}

 private:
  friend class GameObject;
  friend class World;
  void Touch();
  // Forgets the cached world pose of this transform and of everything below it.
  void InvalidateWorldPose();
  // Records that this transform holds a cached value, on it and every ancestor.
  void MarkCached() const;

  // The fields a world-pose read touches come first, together.
  Transform* parent_ = nullptr;
  static constexpr uint8_t kPositionCached = 1;
  static constexpr uint8_t kRotationCached = 2;
  mutable uint8_t cached_ = 0;
  // Set while this transform or a descendant may hold a cached value: invalidation stops where it
  // is clear, so moving a transform costs only what below it was ever read.
  mutable bool cacheBelow_ = false;
  const bool reportsPoseChanges_ = false;
  uint32_t poseStamp_ = 0;
  // The positions before the rotations: moving a character, or reading where a child stands,
  // touches one cache line.
  Vector3 localPosition_{0.0f};
  // World pose worked out on demand and kept until this transform or a parent changes; the cached
  // values are the very ones the walk through the parents gives.
  mutable Vector3 worldPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  std::vector<Transform*> children_;
};

}  // namespace Engine
