/*
 * Builds, reads back and blends rotations. Most constructors reduce their input to an axis and an
 * angle and hand it to AngleAxis, while LookRotation goes through a matrix. Degenerate directions
 * fall back to identity. Blends flip one quaternion when needed, because q and -q are the same
 * rotation, and renormalise the result. RotateTowards joins Angle and SlerpUnclamped to turn by a
 * limited number of degrees.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {
// fmod keeps the sign, so -30 becomes 330. A tiny negative plus 360 can round to exactly 360,
// which the last test brings back to 0.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Normalized(axis);
  if (n == Vec3::zero) return Quat::identity;
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return Quaternion(std::cos(half), n.x * s, n.y * s, n.z * s);
}

Quaternion Euler(const Vector3& degrees) {
  // The rightmost factor acts first. EulerAngles assumes this same product, so the two must change
  // together.
  return AngleAxis(degrees.y, Vec3::up) * AngleAxis(degrees.x, Vec3::right) * AngleAxis(degrees.z, Vec3::forward);
}

Vector3 EulerAngles(const Quaternion& qIn) {
  Quaternion q = Normalize(qIn);
  // Rotation matrix entries (row, column) of R = Ry * Rx * Rz.
  float x = q.x, y = q.y, z = q.z, w = q.w;
  float m00 = 1 - 2 * (y * y + z * z);
  float m02 = 2 * (x * z + w * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m12 = 2 * (y * z - w * x);
  float m20 = 2 * (x * z - w * y);
  float m22 = 1 - 2 * (x * x + y * y);
  // For this order m12 is -sin(x). Rounding can push it just past 1, where asin would return NaN.
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  Vector3 e;
  // Near 90 degrees of pitch (from about 89.74) y and z turn about the same axis and cannot be
  // separated, so z is set to 0 and y takes the whole turn.
  if (std::fabs(sx) > 0.99999f) {
    e.x = sx > 0 ? 90.0f : -90.0f;
    e.y = std::atan2(-m20, m00) * Mathf::Rad2Deg;
    e.z = 0.0f;
  } else {
    e.x = std::asin(sx) * Mathf::Rad2Deg;
    e.y = std::atan2(m02, m22) * Mathf::Rad2Deg;
    e.z = std::atan2(m10, m11) * Mathf::Rad2Deg;
  }
  return Vector3(WrapDegrees(e.x), WrapDegrees(e.y), WrapDegrees(e.z));
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
  Vector3 f = Normalized(forwardIn);
  if (f == Vec3::zero) return Quat::identity;
  Vector3 r = Cross(upIn, f);
  if (SqrMagnitude(r) < 1e-12f) {
    // Forward parallel to up: pick any perpendicular right axis.
    r = Cross(std::fabs(f.y) < 0.9f ? Vec3::up : Vec3::right, f);
  }
  // f and r are now perpendicular unit vectors, so their cross product needs no normalising.
  r = Normalized(r);
  Vector3 u = Cross(f, r);
  // Columns of the rotation matrix are right, up, forward.
  glm::mat3 m(r, u, f);
  return Normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  if (a == Vec3::zero || b == Vec3::zero) return Quat::identity;
  float d = Mathf::Clamp(glm::dot(a, b), -1.0f, 1.0f);
  if (d > 0.999999f) return Quat::identity;
  // Opposite vectors have no usable cross product, so any perpendicular axis serves for the half
  // turn. Up replaces right when a itself lies along right.
  if (d < -0.999999f) {
    Vector3 axis = Cross(Vec3::right, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Vec3::up, a);
    return AngleAxis(180.0f, axis);
  }
  return AngleAxis(std::acos(d) * Mathf::Rad2Deg, Cross(a, b));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float cosTheta = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter arc.
  if (cosTheta < 0.0f) {
    b = -b;
    cosTheta = -cosTheta;
  }
  // Here sin(theta) is close to zero and the weights below would divide by it; a normalised linear
  // blend is nearly identical at such small angles.
  if (cosTheta > 0.9995f) return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                                        a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
  float theta = std::acos(cosTheta);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Normalize(Quaternion(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = Dot(a, bIn) < 0.0f ? -bIn : bIn;
  return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                              a.z + (b.z - a.z) * t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees between them and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a
  // negative limit turns away from the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Quaternion Normalize(const Quaternion& q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return Quat::identity;
  return Quaternion(q.w / m, q.x / m, q.y / m, q.z / m);
}

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q measure as equal, and acos yields half the rotation angle,
  // hence the doubling. Differences below about 0.16 degrees read as 0, which makes RotateTowards
  // return its target.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace Engine
