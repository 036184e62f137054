#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
  return Vector3(s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f);
}
}  // namespace

void Transform::Touch() {
  InvalidateWorldPose();
  if (reportsPoseChanges_) OnPoseChanged();
}

void Transform::InvalidateWorldPose() {
  ++poseStamp_;
  if (!cacheBelow_) return;
  cacheBelow_ = false;
  cached_ = 0;
  for (Transform* c : children_) c->InvalidateWorldPose();
}

void Transform::MarkCached() const {
  for (const Transform* t = this; t && !t->cacheBelow_; t = t->parent_) t->cacheBelow_ = true;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = Normalize(q);
  Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  if (!(cached_ & kPositionCached)) {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    cached_ |= kPositionCached;
    MarkCached();
  }
  return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (!(cached_ & kRotationCached)) {
    worldRotation_ = parent_->rotation() * localRotation_;
    cached_ |= kRotationCached;
    MarkCached();
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  SetLocalRotation(q);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 inParent = localRotation_ * (localScale_ * p) + localPosition_;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}
Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 inParent = localRotation_ * (localScale_ * v);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeDivide(Inverse(localRotation_) * inParent, localScale_);
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Inverse(rotation()) * d; }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Euler(eulers);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * AngleAxis(angle, axis));
  } else {
    SetRotation(AngleAxis(angle, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 f = worldPosition - position();
  if (SqrMagnitude(f) < 1e-12f) return;
  SetRotation(LookRotation(f, worldUp));
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds", this);
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  auto* roots = gameObject()->world().RootListOf(gameObject());
  if (!roots) return 0;
  auto it = std::find(roots->begin(), roots->end(), gameObject());
  return static_cast<int>(it - roots->begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [&](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
  };
  if (parent_) {
    move(parent_->children_, this);
    parent_->OnChildrenChanged();
  } else if (auto* roots = gameObject()->world().RootListOf(gameObject())) {
    move(*roots, gameObject());
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot make a transform a child of itself or of its own descendant", this);
    return;
  }
  GameObject* go = gameObject();
  World& world = go->world();
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  int sceneHandle = go->scene().handle();

  Transform* oldParent = parent_;
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    world.DetachRoot(go);
  }
  InvalidateWorldPose();
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    world.AttachRoot(go, sceneHandle);
  }
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    localRotation_ = Normalize(parent_ ? Inverse(parent_->rotation()) * wr : wr);
    localScale_ = parent_ ? SafeDivide(ws, parent_->lossyScale()) : ws;
  }
  OnParentChanged(oldParent, worldPositionStays);
  Touch();
  if (oldParent) oldParent->OnChildrenChanged();
  if (parent_) parent_->OnChildrenChanged();

  bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
  bool now = go->activeSelf() && parentActive;
  if (now != go->activeInHierarchy()) world.OnActiveChanged(go, now);
}

void Transform::DetachChildren() {
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace Engine
