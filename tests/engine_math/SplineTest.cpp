#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "engine/math/Bounds.h"
#include "engine/math/Spline.h"
#include "engine/math/SplinePath.h"

namespace Engine {
namespace {

float Dist(const Vector3& a, const Vector3& b) { return Distance(a, b); }

TEST(SplineTest, LinearPathsByShareAndDistance) {
  Spline s(PathType::Linear, {Vector3(0.0f), Vector3(3.0f, 0.0f, 0.0f), Vector3(3.0f, 4.0f, 0.0f)});
  EXPECT_FLOAT_EQ(s.length(), 7.0f);
  EXPECT_LT(Dist(s.PointAtDistance(5.0f), Vector3(3.0f, 2.0f, 0.0f)), 1e-5f);
  EXPECT_LT(Dist(s.PointAt(3.0f / 7.0f), Vector3(3.0f, 0.0f, 0.0f)), 1e-5f);
  EXPECT_EQ(s.PointAt(2.0f), Vector3(3.0f, 4.0f, 0.0f));  // clamped
  EXPECT_EQ(s.GetPathPoints(10).size(), 3u);              // corners only
}

TEST(SplineTest, CatmullRomPassesThroughItsPoints) {
  std::vector<Vector3> pts{Vector3(0.0f), Vector3(1.0f, 1.0f, 0.0f), Vector3(2.0f, 0.0f, 1.0f), Vector3(3.0f, 2.0f, 0.0f)};
  Spline s(PathType::CatmullRom, pts);
  for (int i = 0; i < 3; ++i) EXPECT_LT(Dist(s.PointOnSegment(i, 0.0f), pts[static_cast<std::size_t>(i)]), 1e-6f);
  EXPECT_LT(Dist(s.PointOnSegment(2, 1.0f), pts[3]), 1e-6f);
  // Middle segment, t = 0.5: (-p0 + 9 p1 + 9 p2 - p3) / 16.
  Vector3 expected = (-pts[0] + 9.0f * pts[1] + 9.0f * pts[2] - pts[3]) / 16.0f;
  EXPECT_LT(Dist(s.PointOnSegment(1, 0.5f), expected), 1e-5f);
  auto draw = s.GetPathPoints(10);
  ASSERT_EQ(draw.size(), 31u);
  EXPECT_EQ(draw.front(), pts[0]);
  EXPECT_EQ(draw.back(), pts[3]);
  // Two points: a straight line of the exact length.
  Spline line(PathType::CatmullRom, {Vector3(0.0f), Vector3(0.0f, 0.0f, 2.0f)});
  EXPECT_NEAR(line.length(), 2.0f, 1e-5f);
  EXPECT_LT(Dist(line.PointAt(0.5f), Vector3(0.0f, 0.0f, 1.0f)), 1e-3f);
  EXPECT_EQ(Spline(PathType::CatmullRom, {Vector3(5.0f)}).PointAt(0.5f), Vector3(5.0f));
}

TEST(SplinePathTest, NativeAndDistanceUnitsOnAnOpenPath) {
  // Straight waypoints with zero handles: the segments are straight lines.
  WaypointPath p({{Vector3(0.0f), Vector3(0.0f), 0.0f}, {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f), 0.0f},
                  {Vector3(2.0f, 0.0f, 6.0f), Vector3(0.0f), 0.0f}});
  EXPECT_EQ(p.MaxPos(), 2.0f);
  EXPECT_NEAR(p.PathLength(), 8.0f, 1e-4f);
  EXPECT_EQ(p.StandardizePos(5.0f), 2.0f);
  EXPECT_EQ(p.StandardizePathDistance(-1.0f), 0.0f);
  EXPECT_NEAR(p.FromPathNativeUnits(1.0f, PathUnits::Distance), 2.0f, 1e-4f);
  EXPECT_NEAR(p.ToNativePathUnits(2.0f, PathUnits::Distance), 1.0f, 1e-3f);
  EXPECT_LT(Dist(p.GetPointAtDistance(5.0f), Vector3(2.0f, 0.0f, 3.0f)), 0.05f);
  EXPECT_LT(Dist(p.GetPointAtDistance(50.0f), Vector3(2.0f, 0.0f, 6.0f)), 1e-4f);
  EXPECT_LT(Dist(p.GetPointAtTime(0.25f), Vector3(2.0f, 0.0f, 0.0f)), 0.05f);
  EXPECT_LT(Angle(p.EvaluateOrientation(1.5f), LookRotation(Vec3::forward)), 0.1f);
}

TEST(SplinePathTest, LoopedSmoothPathWrapsAndRolls) {
  SmoothPath p({{Vector3(0.0f), 0.0f}, {Vector3(4.0f, 0.0f, 0.0f), 90.0f}, {Vector3(4.0f, 0.0f, 4.0f), 0.0f},
                {Vector3(0.0f, 0.0f, 4.0f), 0.0f}},
               true);
  EXPECT_EQ(p.MaxPos(), 4.0f);
  EXPECT_FLOAT_EQ(p.StandardizePos(5.5f), 1.5f);
  EXPECT_FLOAT_EQ(p.StandardizePos(-0.5f), 3.5f);
  for (int i = 0; i < 4; ++i) EXPECT_LT(Dist(p.EvaluatePosition(static_cast<float>(i)), p.WaypointWorldPosition(i)), 1e-5f);
  float length = p.PathLength();
  EXPECT_GT(length, 4.0f * 3.0f);
  EXPECT_LT(Dist(p.GetPointAtDistance(length + 0.001f), p.GetPointAtDistance(0.001f)), 1e-3f);
  // At waypoint 1 the path heads along the chord from waypoint 0 to waypoint 2, rolled by 90 degrees.
  Quaternion q = p.EvaluateOrientation(1.0f);
  Vector3 forward = q * Vec3::forward;
  EXPECT_LT(Angle(forward, Normalized(Vector3(1.0f, 0.0f, 1.0f))), 0.1f);
  EXPECT_NEAR(Dot(q * Vec3::up, Vec3::up), 0.0f, 1e-4f);  // rolled onto its side
  // The pose moves the whole path.
  p.SetPose({Vector3(10.0f, 0.0f, 0.0f), Quat::identity, Vector3(1.0f)});
  EXPECT_LT(Dist(p.EvaluatePosition(0.0f), Vector3(10.0f, 0.0f, 0.0f)), 1e-5f);
  EXPECT_NEAR(p.PathLength(), length, 1e-3f);
}

TEST(RectBoundsTest, ContainmentEdges) {
  Rect r(0.0f, 0.0f, 2.0f, 1.0f);
  EXPECT_TRUE(r.Contains(Vector2(0.0f, 0.0f)));
  EXPECT_FALSE(r.Contains(Vector2(2.0f, 0.5f)));
  EXPECT_EQ(r.center(), Vector2(1.0f, 0.5f));
  EXPECT_TRUE(r.Overlaps(Rect(1.9f, 0.9f, 1.0f, 1.0f)));
  EXPECT_FALSE(r.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));
  Bounds b(Vector3(0.0f), Vector3(2.0f));
  EXPECT_TRUE(b.Contains(Vector3(1.0f)));
  b.Encapsulate(Vector3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(b.min(), Vector3(-1.0f));
  EXPECT_EQ(b.max(), Vector3(3.0f, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5.0f, 0.0f, 0.0f)), 4.0f);
}

}  // namespace
}  // namespace Engine
