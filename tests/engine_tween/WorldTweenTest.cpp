/*
 * Runs tweens inside a live world and checks what each frame does to game objects, components and
 * coroutines. The fixture fixes a frame at 0.25 s, so expected values follow from counting Step()
 * calls: a linear one-second tween covers a quarter of its way per frame. A tween only moves when
 * Step() runs, and Update has already run by the time the default tween pass writes. The later
 * tests end tweens early, by destroying their object or by a kill, and check which callbacks and
 * waiting routines notice.
 */
#include <gtest/gtest.h>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "test_support/WorldFixture.h"

namespace Engine::Tweening {
namespace {

// An empty component is enough here, since StartCoroutine is called on a component and not on the
// GameObject.
class Host : public Behaviour {};

// Records what the tweened value was when Update ran, to check that tweens run after it.
class Probe : public Behaviour {
 public:
  void Update() override { seenInUpdate = transform()->position().x; }
  // Starts at a value the move from 0 to 4 never produces, so an Update that did not run cannot
  // pass for one that saw 0.
  float seenInUpdate = -1.0f;
};

// Stands in for a UI or render component with a tweenable value.
class Fader : public Behaviour {
 public:
  float alpha = 1.0f;
  int writes = 0;
};

// Both lambdas hold the component by reference, so the tween must stop before the component goes.
// Passing f as the target is what lets the tween be found, killed and ended through it.
Tween DOFade(Fader& f, float end, float duration) {
  return TweenTargets::Value(f, [&f] { return f.alpha; }, [&f](float v) {
    f.alpha = v;
    ++f.writes;
  }, end, duration);
}

class WorldTweenTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A quarter is exact in binary, so four frames add up to exactly one second.
    world->SetFrameStep(0.25);
    go = GameObject::Create("mover");
  }
  Transform& tr() { return *go->transform(); }
  Ptr<GameObject> go;
};

TEST_F(WorldTweenTest, TransformTweensRunAfterUpdateFromTheNextFrame) {
  auto probe = go->AddComponent<Probe>();
  Tween t = DOMove(tr(), Vector3(4.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  Step();
  EXPECT_FLOAT_EQ(probe->seenInUpdate, 0.0f);
  EXPECT_FLOAT_EQ(tr().position().x, 1.0f);
  Step();
  EXPECT_FLOAT_EQ(probe->seenInUpdate, 1.0f);
  // Frames three and four bring the total to 1 s: x reaches 4 and the tween ends by itself.
  Step(2);
  EXPECT_FLOAT_EQ(tr().position().x, 4.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(WorldTweenTest, PhasesOfTheFrameLoop) {
  world->time().fixedDeltaTime = 0.125f;  // two fixed steps per frame
  float late = 0.0f, fixed = 0.0f;
  // No object is tied to these two tweens; they write straight into locals, which must outlive the
  // Step() below.
  DOTween::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(UpdateType::Late);
  DOTween::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(UpdateType::Fixed);
  Step();
  EXPECT_FLOAT_EQ(late, 0.25f);
  // Each fixed step advances the tween by 0.125, so two of them add up to the same 0.25 the late
  // tween gets from one frame.
  EXPECT_FLOAT_EQ(fixed, 0.25f);
}

TEST_F(WorldTweenTest, LinkedTweenDiesWithoutCallbacksWhenItsObjectIsDestroyed) {
  auto other = GameObject::Create("other");
  // Shared by three callbacks on two tweens, so a single zero covers both.
  int callbacks = 0;
  float v = 0.0f;
  Tween linked = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                     .SetLink(*other)
                     .OnComplete([&] { ++callbacks; })
                     .OnKill([&] { ++callbacks; });
  // There is no SetLink here: a transform tween is bound to its object through its target.
  Tween onTransform = DOScale(tr(), 2.0f, 1.0f).OnKill([&] { ++callbacks; });
  Step();
  Object::Destroy(other.get());
  Object::Destroy(go.get());
  Step();
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(onTransform.IsActive());
  EXPECT_EQ(callbacks, 0);
  linked.Kill(true);  // too late: it is already gone, and stays silent
  // Eight frames are 2 s, twice the duration, so a tween that was still alive would have completed
  // by now.
  Step(8);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(WorldTweenTest, ComponentTargetsGroupAndStopWithTheirComponent) {
  auto fader = go->AddComponent<Fader>();
  DOFade(*fader, 0.0f, 1.0f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_FLOAT_EQ(fader->alpha, 0.5f);
  EXPECT_TRUE(DOTween::IsTweening(fader.get()));
  // Copied out because the component cannot be read once it is destroyed. The value 2 checked at
  // the end means one write per frame and none on creation.
  int writes = fader->writes;
  Object::Destroy(fader.get());
  Step(3);  // a write into the destroyed component would be reported by the sanitizers
  EXPECT_FALSE(fader);
  auto again = go->AddComponent<Fader>();
  DOFade(*again, 0.0f, 1.0f);
  // Kill returns how many tweens it ended. This one counts although no frame has run since it was
  // created.
  EXPECT_EQ(DOTween::Kill(again.get()), 1);
  EXPECT_EQ(writes, 2);
}

TEST_F(WorldTweenTest, KillByTransformWithAndWithoutCompleting) {
  int completes = 0;
  DOMove(tr(), Vector3(1.0f), 1.0f).OnComplete([&] { ++completes; });
  DOScale(tr(), 3.0f, 1.0f).OnComplete([&] { ++completes; });
  Step();
  // With true, both tweens jump to their end values and run OnComplete inside this call, so the
  // scale is 3 and the count 2 without another Step().
  EXPECT_EQ(DOKill(tr(), true), 2);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(tr().localScale(), Vector3(3.0f));
  DORotate(tr(), Vector3(0.0f, 90.0f, 0.0f), 1.0f).OnComplete([&] { ++completes; });
  // Without the flag the rotation is dropped where it stands, its OnComplete does not run and the
  // count stays at 2.
  EXPECT_EQ(DOKill(tr()), 1);
  EXPECT_EQ(completes, 2);
}

TEST_F(WorldTweenTest, RoutineAwaitsATweenCompletion) {
  auto host = go->AddComponent<Host>();
  bool resumed = false;
  Tween t = DOLocalMoveY(tr(), 2.0f, 0.5f);
  // The lambda is kept in a named local because a coroutine reaches captures through its closure
  // object; a temporary closure would be gone when the routine resumes.
  auto body = [&]() -> Routine {
    co_await t;
    resumed = true;
  };
  host->StartCoroutine(body());
  Step(2);  // the move completes in the second frame's tween pass
  EXPECT_FALSE(resumed);
  Step();  // the routine resumes on the following routine pass
  EXPECT_TRUE(resumed);
  EXPECT_FLOAT_EQ(tr().localPosition().y, 2.0f);

  // A killed tween ends the wait as well, so a routine never hangs on it.
  bool afterKill = false;
  // Ten seconds would take 40 frames, so only the kill can end this wait within one.
  Tween k = DOScale(tr(), 5.0f, 10.0f);
  auto waiter = [&]() -> Routine {
    co_await k.WaitForCompletion();
    afterKill = true;
  };
  host->StartCoroutine(waiter());
  k.Kill();
  Step();
  EXPECT_TRUE(afterKill);
}

TEST_F(WorldTweenTest, JumpAndPunchOnTransforms) {
  DOJump(tr(), Vector3(2.0f, 0.0f, 0.0f), 1.0f, 1, 1.0f).SetEase(Ease::Linear);
  Step(2);  // half way: base (1, 0, 0), lift 1
  EXPECT_NEAR(Distance(tr().position(), Vector3(1.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
  // The lift is back to zero at the end, which leaves exactly the target position.
  Step(2);
  EXPECT_NEAR(Distance(tr().position(), Vector3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  DOPunchScale(tr(), Vector3(0.1f), 0.5f, 10, 1.0f);
  // 0.75 s is past the punch's 0.5 s, and the scale must return to exactly 1, without drift.
  Step(3);
  EXPECT_EQ(tr().localScale(), Vector3(1.0f));
}

TEST_F(WorldTweenTest, PathOnATransformLooksAhead) {
  // The path starts at the transform's own position, the origin, so it is 8 units long and runs at
  // 4 units a second. After 0.5 s that gives 2 units, after 1.5 s it gives 6: the whole first leg
  // and 2 units of the second.
  Tween t = DOPath(tr(), {Vector3(0.0f, 0.0f, 4.0f), Vector3(4.0f, 0.0f, 4.0f)}, 2.0f, PathType::Linear)
                .SetEase(Ease::Linear)
                .SetLookAt(0.01f);
  Step(2);  // a quarter: (0, 0, 2) heading +z
  EXPECT_NEAR(Distance(tr().position(), Vector3(0.0f, 0.0f, 2.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(Angle(tr().rotation(), LookRotation(Vec3::forward)), 0.0f, 0.1f);
  Step(4);  // three quarters: (2, 0, 4) heading +x
  EXPECT_NEAR(Distance(tr().position(), Vector3(2.0f, 0.0f, 4.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(Angle(tr().rotation(), LookRotation(Vec3::right)), 0.0f, 0.1f);
  auto points = PathGetDrawPoints(DOPath(tr(), {Vector3(1.0f), Vector3(3.0f)}, 1.0f, PathType::CatmullRom), 10);
  // Two waypoints plus the current position make two segments; 10 points for each and the starting
  // point give 21.
  EXPECT_EQ(points.size(), 21u);
}

}  // namespace
}  // namespace Engine::Tweening
