#include <gtest/gtest.h>

#include <cmath>

#include "CharacterFixture.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Characters/Player/PlayerThirdPersonMover.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"

namespace CharacterTest {
namespace {

using Core::Characters::Player::PlayerMoveController;
using ::PlayerThirdPersonMover;
using Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;
using Engine::Vector2;
using Engine::Vector3;

struct StatsOwner : Core::Characters::IStatsOwner {
  Engine::Object* holder = nullptr;
  Engine::Object* StatHolder() const override { return holder; }
};

class PlayerMoveControllerTest : public CharacterFixture {
 protected:
  void SetUp() override {
    CharacterFixture::SetUp();
    auto ground = Engine::GameObject::Create("Ground");
    auto box = ground->AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(200.0f, 1.0f, 200.0f));
    box->SetCenter(Vector3(0.0f, -0.5f, 0.0f));
    camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    stats.defaultMoveSpeed = 4.0f;
    stats.accelerationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    owner.holder = &stats;
  }
  Engine::Ptr<PlayerMoveController> Body(const StatsOwner& statsOwner) {
    auto go = Engine::GameObject::Create("Hero");
    go->transform()->SetPosition(Vector3(0.0f, 0.05f, 0.0f));
    auto body = go->AddComponent<Engine::CharacterController>();
    body->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    auto mover = go->AddComponent<PlayerMoveController>();
    mover->Init(statsOwner);
    return mover;
  }
  // Holds the stick for the frames; returns the ground displacement.
  Vector3 Walk(PlayerMoveController& mover, Vector2 axis, int frames) {
    Step();
    Vector3 start = mover.transform()->position();
    for (int i = 0; i < frames; ++i) {
      mover.Move(axis);
      Step();
    }
    Vector3 moved = mover.transform()->position() - start;
    moved.y = 0.0f;
    return moved;
  }
  Engine::Ptr<Engine::GameObject> camera;
  PlayerStatsHolder stats;
  StatsOwner owner;
};

struct MoveCase {
  const char* name;
  Vector2 axis;
  float cameraYaw;
  Vector3 direction;
  float speed;
};

TEST_F(PlayerMoveControllerTest, TheStickMovesTheBodyRelativeToTheCameraAtTheCurvesSpeed) {
  const float diagonal = std::sqrt(0.5f);
  const MoveCase cases[] = {
      {"full stick up", {0.0f, 1.0f}, 0.0f, {0.0f, 0.0f, 1.0f}, 4.0f},
      {"full stick up-right is clamped to length 1", {1.0f, 1.0f}, 0.0f, {diagonal, 0.0f, diagonal}, 4.0f},
      // The step scales the camera-relative input itself, not only the curve: 4 x curve(0.5) x 0.5.
      {"half stick", {0.0f, 0.5f}, 0.0f, {0.0f, 0.0f, 1.0f}, 1.0f},
      {"camera yawed 90 degrees", {0.0f, 1.0f}, 90.0f, {1.0f, 0.0f, 0.0f}, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    camera->transform()->SetRotation(Engine::Euler(30.0f, c.cameraYaw, 0.0f));
    auto mover = Body(owner);
    const int frames = 60;
    Vector3 moved = Walk(*mover, c.axis, frames);
    EXPECT_NEAR(Engine::Magnitude(moved), c.speed * frames / 60.0f, 0.05f);
    EXPECT_NEAR(Engine::Dot(Engine::Normalized(moved), c.direction), 1.0f, 1e-3f);
    EXPECT_NEAR(mover->GetCurrentVelocity(), c.speed, 0.05f);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_NEAR(mover->transform()->position().y, 0.0f, 0.1f) << "the ground holds the body up";
    Engine::Object::Destroy(mover->gameObject());
    Step();
  }
}

TEST_F(PlayerMoveControllerTest, ALightStickMovesWithoutTurningAndALookAtTurnsWithTheStickReleased) {
  auto mover = Body(owner);
  Vector3 moved = Walk(*mover, Vector2(0.04f, 0.0f), 30);
  EXPECT_GT(moved.x, 0.0f);
  EXPECT_NEAR(Engine::Dot(mover->transform()->forward(), Engine::Vec3::forward), 1.0f, 1e-4f) << "below MinInput it keeps facing";

  auto target = Engine::GameObject::Create("Work");
  target->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  mover->EnableFullBodyLookAt(target->transform(), nullptr);
  Walk(*mover, Vector2(0.0f, 0.0f), 30);
  EXPECT_NEAR(Engine::Dot(mover->transform()->forward(), Engine::Vec3::right), 1.0f, 1e-2f);
  mover->DisableLookAtTarget();
  EXPECT_FALSE(mover->isLookAtTargetEnabled);
}

TEST_F(PlayerMoveControllerTest, TheCityRunsTheWalkAnimationFasterAndADisabledControllerStandsStill) {
  auto mover = Body(owner);
  Walk(*mover, Vector2(0.0f, 1.0f), 30);
  EXPECT_NEAR(mover->GetRelativeSpeed(), 1.0f, 0.02f);
  globalData.saveData->lastLocation.SetValue(LocationKey::CT_City);
  EXPECT_NEAR(mover->GetRelativeSpeed(), 1.5f, 0.03f);

  mover->SetIsEnabled(false);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_FLOAT_EQ(mover->GetRelativeSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(mover->acceleration, 0.0f);
  EXPECT_FALSE(mover->characterController->enabled());
  Vector3 moved = Walk(*mover, Vector2(0.0f, 1.0f), 10);
  EXPECT_FLOAT_EQ(Engine::Magnitude(moved), 0.0f);
}

TEST_F(PlayerMoveControllerTest, WithoutMovementStatsItLogsTheMissingViewsAndWalksOnTheDefaults) {
  StatsOwner bare;
  auto mover = Body(bare);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IPlayerMoveSpeedStatValue not find"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IRotateTimeStatValue not find"));
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 1.0f);
  Vector3 moved = Walk(*mover, Vector2(0.0f, 1.0f), 60);
  EXPECT_NEAR(moved.z, 1.0f, 0.05f);
}

TEST_F(PlayerMoveControllerTest, TheThirdPersonMoverUsesItsOwnNumbersAndBlendsItsTurn) {
  auto go = Engine::GameObject::Create("Walker");
  go->transform()->SetPosition(Vector3(0.0f, 0.05f, 0.0f));
  go->AddComponent<Engine::CharacterController>()->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  auto mover = go->AddComponent<PlayerThirdPersonMover>();
  mover->moveSpeed = 3.0f;
  mover->rotateTime = 0.2f;
  Step();
  mover->Move(Vector2(1.0f, 0.0f));
  // One frame turns by the blend factor 3 x 0.2 x 1/60 of the way toward the stick.
  const float turned = Engine::EulerAngles(go->transform()->rotation()).y;
  EXPECT_NEAR(turned, 90.0f * 0.01f, 0.05f);
  for (int i = 0; i < 60; ++i) {
    Step();
    mover->Move(Vector2(1.0f, 0.0f));
  }
  Step();
  EXPECT_NEAR(mover->GetCurrentVelocity(), 3.0f, 0.05f);
  EXPECT_NEAR(mover->GetRelativeSpeed(), 1.0f, 0.02f) << "no city factor";
  const Engine::Quaternion facing = go->transform()->rotation();
  mover->Move(Vector2(0.0f, 0.03f));
  EXPECT_EQ(go->transform()->rotation(), facing) << "below its dead zone it does not turn";
  mover->SetIsEnabled(false);
  EXPECT_FALSE(mover->characterController->enabled());
}

}  // namespace
}  // namespace CharacterTest
