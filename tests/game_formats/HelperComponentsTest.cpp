/*
 * Checks small gameplay components by attaching them to fresh objects and triggering them in the
 * way that suits each: on creation, through a direct collision callback, or by letting time pass.
 * The ball and toucher builders set up the collision cases, and the pool test follows one effect
 * through spawn, timed return and reuse. Time scale is shared engine state, so the test that
 * changes it also puts it back.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Core/Helpers/BallKinematicRBCollision.h"
#include "game/Core/Helpers/EnableAtPlatform.h"
#include "game/Core/Helpers/NavigationAreaMask.h"
#include "game/Core/Helpers/ParticlesAutoDestroy.h"
#include "game/Extensions/AnimatorExtensions.h"
#include "game/Helpers/DisableOnAwake.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class HelperComponents : public TestSupport::WorldTest {};

TEST_F(HelperComponents, PlatformAndAwakeSwitches) {
  using Core::Helpers::MobilePlatformType;
  const std::vector<std::pair<MobilePlatformType, bool>> cases = {
      {MobilePlatformType::None, false}, {MobilePlatformType::Android, true}, {MobilePlatformType::IOS, false}};
  for (auto [platform, active] : cases) {
    // The platform is set inside the template's builder, because the component has already decided
    // whether to stay active when Instantiate returns.
    Engine::Template t("platform", [platform](GameObject& root) {
      root.AddComponent<Core::Helpers::EnableAtPlatform>()->_platformType = platform;
    });
    auto go = Engine::Instantiate(t);
    EXPECT_EQ(go->activeSelf(), active) << static_cast<int>(platform);
  }
  auto hidden = GameObject::Create("Hidden");
  hidden->AddComponent<DisableOnAwake>();
  // No step is needed: adding the component to an active object has already switched that object
  // off.
  EXPECT_FALSE(hidden->activeSelf());

  Core::Helpers::NavigationAreaMask mask;
  // A default mask converts to -1, which has every bit set.
  EXPECT_EQ(static_cast<int>(mask), -1);
}

struct Ball {
  Engine::Ptr<Core::BallKinematicRBCollision> ball;
  Engine::Ptr<Engine::Rigidbody> body;
};

// Gravity is off so that any velocity read later comes from the push alone. The mask 1 << 3 is 8,
// which accepts layer 3 and rejects layer 0.
Ball MakeBall(const Vector3& at) {
  auto go = GameObject::Create("Ball");
  go->transform()->SetPosition(at);
  go->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
  Ball b;
  b.body = go->AddComponent<Engine::Rigidbody>();
  b.body->SetUseGravity(false);
  b.ball = go->AddComponent<Core::BallKinematicRBCollision>();
  b.ball->layerMask = 1 << 3;
  return b;
}

Engine::Ptr<Engine::SphereCollider> MakeToucher(const Vector3& at, int layer) {
  auto go = GameObject::Create("Toucher");
  go->SetLayer(layer);
  go->transform()->SetPosition(at);
  return go->AddComponent<Engine::SphereCollider>();
}

TEST_F(HelperComponents, BallIsPushedOnlyByItsLayers) {
  // One step gives deltaTime a value. At zero the expected push of 100 * dt would vanish and the
  // checks below would pass without proving anything, hence the assertion.
  Step();
  const float dt = Engine::Time::deltaTime();
  ASSERT_GT(dt, 0.0f);

  auto outside = MakeBall({0, 0, 0});
  // The callback is called directly, so the result does not depend on the physics step noticing
  // the overlap.
  outside.ball->OnTriggerEnter(MakeToucher({-1, 0, 0}, 0).get());
  EXPECT_EQ(outside.body->velocity(), Vector3(0, 0, 0));

  auto same = MakeBall({5, 0, 0});
  same.ball->OnTriggerEnter(MakeToucher({5, 0, 0}, 3).get());
  // Velocity times mass gives the impulse, which keeps the expectation free of the body's mass.
  // With both centres at the same point there is no sideways direction, so the push is straight
  // up.
  const Vector3 up = same.body->velocity() * same.body->mass();
  EXPECT_NEAR(up.x, 0.0f, 1e-5f);
  EXPECT_NEAR(up.y, 100.0f * dt, 1e-4f);

  auto side = MakeBall({10, 0, 0});
  // The toucher sits one unit to the left, so the ball is pushed right by 100 * dt and up by the
  // same amount; the upward part is not shared out with the sideways one.
  side.ball->OnTriggerEnter(MakeToucher({9, 0, 0}, 3).get());
  const Vector3 push = side.body->velocity() * side.body->mass();
  EXPECT_NEAR(push.x, 100.0f * dt, 1e-4f);
  EXPECT_NEAR(push.y, 100.0f * dt, 1e-4f);
}

TEST_F(HelperComponents, PooledEffectReturnsAfterEachEnable) {
  Engine::Template effect("effect", [](GameObject& root) {
    root.AddComponent<Engine::ParticleSystem>();
    root.AddComponent<Core::Helpers::ParticlesAutoDestroy>()->destroyDelay = 0.5f;
  });
  Engine::Time::SetTimeScale(0.0f);  // the return runs on real time
  // The second round proves that the 0.5 countdown starts afresh on reuse: still active at 0.3,
  // returned by 0.7.
  for (int use = 0; use < 2; ++use) {
    auto go = Engine::Pool::Spawn(effect);
    ASSERT_TRUE(go);
    Advance(0.3);
    EXPECT_TRUE(go->activeSelf()) << use;
    Advance(0.4);
    EXPECT_FALSE(go->activeSelf()) << use;
    EXPECT_FALSE(Engine::Pool::IsSpawned(go.get()));
  }
  Engine::Time::SetTimeScale(1.0f);

  // Destroyed with a return pending: the return runs at once, without touching a dead object later.
  auto go = Engine::Pool::Spawn(effect);
  Engine::Object::Destroy(go.get());
  // Waiting 1.0 goes well past the 0.5 delay, so a return still scheduled would show up as a
  // logged error.
  Advance(1.0);
  EXPECT_FALSE(go);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(HelperComponents, TriggerWrittenLikeABool) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddTrigger("Go");
  controller->AddLayer("Base");
  auto animator = GameObject::Create("A")->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  const int id = Engine::Animator::StringToHash("Go");
  // Covers both overloads: true by name sets the trigger, false by hash clears it.
  AnimatorExtensions::SetTrigger(*animator, "Go", true);
  EXPECT_TRUE(animator->IsTriggerSet(id));
  AnimatorExtensions::SetTrigger(*animator, id, false);
  EXPECT_FALSE(animator->IsTriggerSet(id));
}

}  // namespace
