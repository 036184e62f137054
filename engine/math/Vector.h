#pragma once
// Vectors are glm's single-precision types; the helpers give them the engine's semantics
// (normalising a near-zero vector yields zero, angles in degrees, clamped lerps).
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Mathf.h"

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

namespace Vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
}  // namespace Vec3

namespace Vec2 {
inline constexpr Vector2 zero{0.0f, 0.0f};
inline constexpr Vector2 one{1.0f, 1.0f};
inline constexpr Vector2 up{0.0f, 1.0f};
inline constexpr Vector2 right{1.0f, 0.0f};
}  // namespace Vec2

template <class V>
inline float SqrMagnitude(const V& v) { return glm::dot(v, v); }
template <class V>
inline float Magnitude(const V& v) { return std::sqrt(glm::dot(v, v)); }
template <class V>
inline float Distance(const V& a, const V& b) { return Magnitude(a - b); }
template <class V>
inline float Dot(const V& a, const V& b) { return glm::dot(a, b); }
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

template <class V>
inline V Normalized(const V& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : V(0.0f);
}
template <class V>
inline V Lerp(const V& a, const V& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
template <class V>
inline V LerpUnclamped(const V& a, const V& b, float t) { return a + (b - a) * t; }

template <class V>
inline V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
  V d = target - current;
  float sq = glm::dot(d, d);
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

template <class V>
inline V ClampMagnitude(const V& v, float maxLength) {
  float sq = glm::dot(v, v);
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

// Unsigned angle in degrees between two vectors; 0 when either is (near) zero.
template <class V>
inline float Angle(const V& from, const V& to) {
  float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  float dot = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float unsignedAngle = Angle(from, to);
  float sign = Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
  return unsignedAngle * sign;
}
inline float SignedAngle(const Vector2& from, const Vector2& to) {
  float unsignedAngle = Angle(from, to);
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return unsignedAngle * sign;
}

inline Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float sq = glm::dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return Vec3::zero;
  return onNormal * (glm::dot(v, onNormal) / sq);
}
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
  return -2.0f * glm::dot(normal, direction) * normal + direction;
}

}  // namespace Engine
