#pragma once
// A fresh world for the older animation components: objects made inactive so that a test sets a
// component's fields before its creation step runs, and vector checks with a tolerance.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/math/Quaternion.h"
#include "test_support/WorldFixture.h"

namespace OldAnimTest {

using Engine::Vector3;

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  if (Engine::Magnitude(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Whether two rotations are the same orientation.
inline ::testing::AssertionResult SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b) {
  const float dot = std::fabs(glm::dot(a, b));
  if (dot > 0.9999f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ (|dot| " << dot << ")";
}

class OldAnimFixture : public TestSupport::WorldTest {
 protected:
  // An inactive object: activate it once the components are set up.
  Engine::Ptr<Engine::GameObject> Make(const char* name) {
    auto object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
};

}  // namespace OldAnimTest
