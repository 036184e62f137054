#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {
constexpr float kMinScale = 1e-4f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float len2 = Dot(ab, ab);
  if (len2 <= 0.0f) return a;
  float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  Vector3 bp = p - b;
  float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 AxisVector(int axis) { return axis == 0 ? Vec3::right : axis == 2 ? Vec3::forward : Vec3::up; }
}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { gameObject()->world().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
  if (auto* s = gameObject()->world().FindSystem<PhysicsSystem>()) s->Unregister(*this);
}

Ptr<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Vector3 Collider::SafeScale() const {
  Vector3 s = transform()->lossyScale();
  for (int i = 0; i < 3; ++i)
    if (std::fabs(s[i]) < kMinScale) s[i] = s[i] < 0.0f ? -kMinScale : kMinScale;
  return s;
}

Vector3 Collider::WorldCenter() const {
  Transform* t = transform();
  return t->position() + t->rotation() * (LocalCenter() * SafeScale());
}

Quaternion Collider::WorldRotation() const { return transform()->rotation(); }

Bounds Collider::bounds() const {
  ColliderShape s = WorldShape();
  Vector3 c = WorldCenter();
  Quaternion q = WorldRotation();
  Bounds b;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      glm::mat3 m = glm::mat3_cast(q);
      Vector3 e(0.0f);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * s.halfExtents[j];
      b.center = c;
      b.extents = e;
      break;
    }
    case ColliderShape::Kind::Sphere:
      b.center = c;
      b.extents = Vector3(s.radius);
      break;
    case ColliderShape::Kind::Capsule: {
      Vector3 axis = q * AxisVector(s.axis) * std::max(0.0f, s.height * 0.5f - s.radius);
      b.SetMinMax(glm::min(c - axis, c + axis) - Vector3(s.radius), glm::max(c - axis, c + axis) + Vector3(s.radius));
      break;
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.mesh || s.mesh->vertices.empty()) {
        b.center = c;
        break;
      }
      Vector3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
      for (const Vector3& v : s.mesh->vertices) {
        Vector3 w = c + q * (v * s.meshScale);
        mn = glm::min(mn, w);
        mx = glm::max(mx, w);
      }
      b.SetMinMax(mn, mx);
      break;
    }
  }
  return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  ColliderShape s = WorldShape();
  Vector3 c = WorldCenter();
  Quaternion q = WorldRotation();
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 local = Inverse(q) * (position - c);
      Vector3 clamped = glm::clamp(local, -s.halfExtents, s.halfExtents);
      return clamped == local ? position : c + q * clamped;
    }
    case ColliderShape::Kind::Sphere: {
      Vector3 d = position - c;
      float len = Magnitude(d);
      return len <= s.radius ? position : c + d / len * s.radius;
    }
    case ColliderShape::Kind::Capsule: {
      Vector3 axis = q * AxisVector(s.axis) * std::max(0.0f, s.height * 0.5f - s.radius);
      Vector3 onAxis = ClosestOnSegment(c - axis, c + axis, position);
      Vector3 d = position - onAxis;
      float len = Magnitude(d);
      return len <= s.radius ? position : onAxis + d / len * s.radius;
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.mesh) return position;
      const auto& v = s.mesh->vertices;
      const auto& t = s.mesh->triangles;
      Vector3 best = position;
      float bestD = std::numeric_limits<float>::max();
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0) continue;
        size_t a = static_cast<size_t>(t[i]), b2 = static_cast<size_t>(t[i + 1]), c2 = static_cast<size_t>(t[i + 2]);
        if (a >= v.size() || b2 >= v.size() || c2 >= v.size()) continue;
        Vector3 p = ClosestOnTriangle(position, c + q * (v[a] * s.meshScale), c + q * (v[b2] * s.meshScale),
                                      c + q * (v[c2] * s.meshScale));
        float d = SqrMagnitude(p - position);
        if (d < bestD) {
          bestD = d;
          best = p;
        }
      }
      return best;
    }
  }
  return position;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  auto* s = gameObject()->world().FindSystem<PhysicsSystem>();
  return s && s->RaycastCollider(*this, ray, &hit, maxDistance);
}

// ---- Shapes ----

ColliderShape BoxCollider::WorldShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  Vector3 scale = SafeScale();
  s.halfExtents = glm::abs(size_ * scale) * 0.5f;
  s.halfExtents = glm::max(s.halfExtents, Vector3(kMinScale));
  return s;
}

ColliderShape SphereCollider::WorldShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  Vector3 scale = SafeScale();
  s.radius = std::max(kMinScale, std::fabs(radius_) * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z)));
  return s;
}

ColliderShape CapsuleCollider::WorldShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.axis = std::clamp(direction_, 0, 2);
  Vector3 scale = glm::abs(SafeScale());
  float along = scale[s.axis];
  float across = s.axis == 0 ? std::max(scale.y, scale.z) : s.axis == 1 ? std::max(scale.x, scale.z) : std::max(scale.x, scale.y);
  s.radius = std::max(kMinScale, std::fabs(radius_) * across);
  s.height = std::max(s.radius * 2.0f, std::fabs(height_) * along);
  return s;
}

ColliderShape MeshCollider::WorldShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh_;
  s.meshScale = SafeScale();
  s.convex = convex_;
  return s;
}

ColliderShape CharacterController::WorldShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.axis = 1;
  Vector3 scale = glm::abs(SafeScale());
  s.radius = std::max(kMinScale, std::fabs(radius_) * std::max(scale.x, scale.z));
  s.height = std::max(s.radius * 2.0f, std::fabs(height_) * scale.y);
  return s;
}

// ---- Hits ----

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? c->transform() : nullptr;
}

Ptr<Rigidbody> RaycastHit::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : Ptr<Rigidbody>();
}

}  // namespace Engine
