#pragma once
// A world with a phone screen and helpers to build rectangles.
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "test_support/WorldFixture.h"

namespace UITest {

using namespace Engine;
using namespace Engine::UI;

class UIWorld : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Screen::SetResolution(1080, 1920);
  }

  // A root rectangle of the given size centred at the world origin.
  RectTransform* Root(Vector2 size, const std::string& name = "Root") {
    auto go = CreateUIObject(name);
    RectTransform* rt = RectOf(*go);
    rt->SetSizeDelta(size);
    return rt;
  }
  RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 size = {100.0f, 100.0f}) {
    auto go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(*go);
    rt->SetSizeDelta(size);
    return rt;
  }
  // A child's rectangle in its parent's space, measured from the parent's top-left corner
  // (x right, y down): left, top, width, height.
  static Vector4 Slot(const RectTransform& child) {
    Rect pr = child.parentRect();
    Vector3 lp = child.localPosition();
    Rect r = child.rect();
    return {lp.x + r.xMin() - pr.xMin(), pr.yMax() - (lp.y + r.yMax()), r.width, r.height};
  }
};

inline void ExpectVec(const Vector2& a, const Vector2& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}
inline void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
inline void ExpectVec(const Vector4& a, const Vector4& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
  EXPECT_NEAR(a.w, b.w, tol);
}
inline void ExpectRect(const Rect& a, const Rect& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.width, b.width, tol);
  EXPECT_NEAR(a.height, b.height, tol);
}

}  // namespace UITest
