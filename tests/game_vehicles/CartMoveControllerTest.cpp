/*
 * Drives a cart with a held stick in fixed small frames and checks its speed, its facing and the
 * velocity given to its body. Tick takes the stick and a time step and works out speed and
 * turning, while the tests call Move themselves where they read the velocity. As time is passed in
 * by hand, the expected numbers follow directly from the authored rates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TrafficSystem::CartMoveController;
using Engine::Vector2;
using Engine::Vector3;

// One frame at this step gains 0.05 at an acceleration of 5 and loses 0.02 at a deceleration of 2.
constexpr float kStep = 0.01f;

class CartMoveControllerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto go = Engine::GameObject::Create("Cart");
    body = go->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    go->AddComponent<Engine::SphereCollider>();
    cart = go->AddComponent<CartMoveController>();
    cart->Init();
    // A controller starts disabled, and a disabled one only slows down.
    cart->SetIsEnabled(true);
  }
  // `seconds` of frames of kStep with the stick held.
  void Hold(Vector2 axis, float seconds) {
    // Adding a half before the cut to int rounds to the nearest frame; without it, a quotient just
    // under 30 would give 29.
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) cart->Tick(axis, kStep);
  }

  Engine::Ptr<Engine::Rigidbody> body;
  Engine::Ptr<CartMoveController> cart;
};

TEST_F(CartMoveControllerTest, StartsWithItsAuthoredDefaultsDisabledAndWorking) {
  EXPECT_FLOAT_EQ(cart->moveSpeed, 3.0f);
  EXPECT_FLOAT_EQ(cart->acceleration, 5.0f);
  EXPECT_FLOAT_EQ(cart->decceleration, 2.0f);
  EXPECT_FLOAT_EQ(cart->rotateSpeed, 2.0f);
  EXPECT_FLOAT_EQ(cart->minInput, 0.05f);
  EXPECT_FLOAT_EQ(cart->moveBackAngle, 90.0f);
  EXPECT_FLOAT_EQ(cart->moveBackMaxSpeed, 2.0f);
  EXPECT_FLOAT_EQ(cart->maxCurSpeed, 3.0f);
  // The cart from SetUp is already enabled, so the initial state needs a new one.
  auto fresh = Engine::GameObject::Create("Other")->AddComponent<CartMoveController>();
  fresh->Init();
  EXPECT_FALSE(fresh->IsEnabled());
  EXPECT_TRUE(fresh->IsWork());
}

TEST_F(CartMoveControllerTest, FullForwardFromRestGainsFiveASecondUpToThreeInSixTenths) {
  // 5 a second for 0.3 s gives 1.5, and 0.6 s gives the limit of 3.
  Hold(Vector2(0.0f, 1.0f), 0.3f);
  EXPECT_NEAR(cart->MoveSpeed(), 1.5f, 1e-4f);
  Hold(Vector2(0.0f, 1.0f), 0.3f);
  EXPECT_NEAR(cart->MoveSpeed(), 3.0f, 1e-4f);
  Hold(Vector2(0.0f, 1.0f), 1.0f);
  EXPECT_LE(cart->MoveSpeed(), 3.0f);
  EXPECT_GT(cart->MoveSpeed(), 2.9f);
}

TEST_F(CartMoveControllerTest, ReleasedAtThreeItDropsToTwoAtOnceThenLosesTwoASecond) {
  Hold(Vector2(0.0f, 1.0f), 0.6f);
  ASSERT_NEAR(cart->MoveSpeed(), 3.0f, 1e-4f);
  EXPECT_TRUE(cart->IsReversing(Vector2(0.0f)));
  // A released stick counts as reversing, so the limit falls from moveSpeed to moveBackMaxSpeed
  // and the speed is cut from 3 to 2 in one frame, where deceleration alone would leave 2.98.
  cart->Tick(Vector2(0.0f), kStep);
  EXPECT_FLOAT_EQ(cart->MoveSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(cart->maxCurSpeed, 2.0f);
  Hold(Vector2(0.0f), 0.5f);
  EXPECT_NEAR(cart->MoveSpeed(), 1.0f, 1e-3f);
  // A whole second would take off 2 from a speed of 1; it stops at 0 and does not go negative.
  Hold(Vector2(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(cart->MoveSpeed(), 0.0f);
  // No input: the body keeps whatever velocity it has.
  body->SetVelocity(Vector3(0.5f, 0.0f, 0.0f));
  cart->Move(Vector2(0.0f));
  EXPECT_NEAR(body->velocity().x, 0.5f, 1e-5f);
}

TEST_F(CartMoveControllerTest, StickStraightBackDrivesBackwardsAtUpToTwoFacingTheSameWay) {
  const Vector2 back(0.0f, -1.0f);
  ASSERT_TRUE(cart->IsReversing(back));
  Hold(back, 1.0f);
  // At the top it alternates between 2 and one frame's deceleration below it.
  EXPECT_NEAR(cart->MoveSpeed(), 2.0f, 0.021f);
  EXPECT_LE(cart->MoveSpeed(), 2.0f);
  EXPECT_NEAR(Engine::Dot(cart->transform()->forward(), Vector3(0, 0, 1)), 1.0f, 1e-4f);
  cart->Move(back);
  // The speed itself stays positive; reversing shows only in the direction of the push, against
  // the facing.
  EXPECT_NEAR(body->velocity().z, -cart->MoveSpeed(), 1e-4f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
}

TEST_F(CartMoveControllerTest, ReverseModeFollowsTheAngleToTheCartsBack) {
  // The mode needs an angle strictly above moveBackAngle: exactly sideways is 90 degrees and still
  // forward, while (1, -0.1) is about 95.7 and reverses.
  struct Case {
    const char* name;
    Vector2 axis;
    bool reversing;
  } cases[] = {
      {"ahead", {0.0f, 1.0f}, false},
      {"sideways is not more than 90 degrees away", {1.0f, 0.0f}, false},
      {"a little behind the side", {1.0f, -0.1f}, true},
      {"straight back", {0.0f, -1.0f}, true},
      {"no input", {0.0f, 0.0f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cart->IsReversing(c.axis), c.reversing);
  }
}

TEST_F(CartMoveControllerTest, AStickInsideTheDeadZoneNeitherTurnsNorMoves) {
  // Exactly minInput, so the limit itself still belongs to the dead zone.
  const Vector2 nudge(0.05f, 0.0f);
  Hold(nudge, 1.0f);
  EXPECT_FLOAT_EQ(cart->MoveSpeed(), 0.0f);
  EXPECT_NEAR(Engine::Dot(cart->transform()->forward(), Vector3(0, 0, 1)), 1.0f, 1e-5f);
  // Set by hand so that a push would be visible: even with speed left, Move gives none for this
  // stick.
  cart->curSpeed = 2.0f;
  cart->Move(nudge);
  EXPECT_FLOAT_EQ(Engine::Magnitude(body->velocity()), 0.0f);
}

TEST_F(CartMoveControllerTest, ItTurnsTowardTheStickSeenFromTheCameraAndPushesAlongItsFacing) {
  auto camera = Engine::GameObject::Create("Camera");
  // The 30 degrees of tilt must not reach the result: the expected direction is level and of
  // length 1, about (0.87, 0, 0.5), from the 60 degrees of turn alone.
  camera->transform()->SetRotation(Engine::Euler(30.0f, 60.0f, 0.0f));
  cart->cameraTransform = camera->transform();
  const Vector2 up(0.0f, 1.0f);
  const Vector3 along(std::sin(60.0f * Engine::Mathf::Deg2Rad), 0.0f, std::cos(60.0f * Engine::Mathf::Deg2Rad));
  EXPECT_NEAR(Engine::Distance(cart->InputDirection(up), along), 0.0f, 1e-5f);
  // Stick forward is 60 degrees to the right of the cart's facing: not reversing.
  ASSERT_FALSE(cart->IsReversing(up));
  // The turn closes in over time, so it gets 3 s and a tolerance of 0.01; at a speed near 3, that
  // becomes about 0.03 in the velocity.
  Hold(up, 3.0f);
  EXPECT_NEAR(Engine::Distance(cart->transform()->forward(), along), 0.0f, 1e-2f);
  cart->Move(up);
  EXPECT_NEAR(Engine::Distance(body->velocity(), along * cart->MoveSpeed()), 0.0f, 3e-2f);
}

TEST_F(CartMoveControllerTest, DisabledItOnlySlowsDownAndNeverTurns) {
  cart->curSpeed = 1.0f;
  cart->SetIsEnabled(false);
  // The stick is held sideways, yet the cart neither turns nor gains: 1 - 2 * 0.25 = 0.5.
  Hold(Vector2(1.0f, 0.0f), 0.25f);
  EXPECT_NEAR(cart->MoveSpeed(), 0.5f, 1e-3f);
  EXPECT_NEAR(cart->transform()->forward().z, 1.0f, 1e-5f);
}

TEST_F(CartMoveControllerTest, ReadingsComeFromTheBodysGroundSpeed) {
  struct Case {
    Vector3 velocity;
    float speed, relative;
    bool moving;
  } cases[] = {
      {{0.0f, 5.0f, 0.0f}, 0.0f, 0.0f, false},
      {{0.3f, -1.0f, 0.4f}, 0.5f, 0.5f / 3.0f, true},
      {{0.0f, 0.0f, 0.15f}, 0.15f, 0.05f, false},
      {{6.0f, 0.0f, 0.0f}, 6.0f, 1.0f, true},
  };
  // Height is left out, so (0.3, -1, 0.4) reads 0.5. The relative speed divides by moveSpeed and
  // is capped: 6 / 3 would be 2 but reads 1. A relative 0.05 does not yet count as moving.
  for (const auto& c : cases) {
    body->SetVelocity(c.velocity);
    EXPECT_NEAR(cart->GetSpeed(), c.speed, 1e-5f);
    EXPECT_NEAR(cart->GetRelativeSpeed(), c.relative, 1e-5f);
    EXPECT_EQ(cart->IsMoving(), c.moving);
  }
}

TEST_F(CartMoveControllerTest, LookAtRequestsAreLoggedAsErrorsAndIgnored) {
  auto target = Engine::GameObject::Create("Target");
  bool called = false;
  // The callback is dropped along with the request, so a caller that waits for it gets no answer.
  // Each of the two calls logs one error and does not throw.
  EXPECT_NO_THROW(cart->EnableFullBodyLookAt(target->transform(), [&] { called = true; }));
  EXPECT_NO_THROW(cart->DisableLookAtTarget());
  EXPECT_FALSE(called);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "EnableFullBodyLookAt: the method or operation is not implemented."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DisableLookAtTarget: the method or operation is not implemented."));
}

}  // namespace
