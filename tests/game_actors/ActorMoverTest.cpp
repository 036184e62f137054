/*
 * Walks characters over a test mesh with a wall and checks when a move reports its arrival, when
 * it must stay silent, and how its speed is made up. Each test places a mover, usually with a
 * navigation agent, gives it a marker as target and passes frames with Step, Advance or RunUntil
 * while a callback records the arrival. MoveToTarget only starts the move; measuring and reporting
 * happen in later frames. Several tests run both with and without an agent, since the two ways of
 * walking must keep the same rules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DataAsset.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Characters/Stats/IMoveSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "NavFixture.h"

namespace ActorsTest {
namespace {

using Core::Characters::Actors::ActorMover;
using Engine::Vector3;

// Its value can be changed between calls, which lets a test see at which moment the mover reads
// it.
class SpeedStat : public Engine::DataAsset, public Core::Characters::IMoveSpeedStatValue {
 public:
  float value = 1.0f;
  float MoveSpeed() const override { return value; }
  Core::StatsSystem::Stats::StatBase* MoveSpeedStat() const override { return nullptr; }
};

// The holder is not owned here. While it is null the mover works without a stat, as if the stat
// were 1.
class StatsOwner : public Engine::Behaviour, public Core::Characters::IStatsOwner {
 public:
  Engine::Object* holder = nullptr;
  Engine::Object* StatHolder() const override { return holder; }
};

class ActorMoverTest : public NavFixture {
 protected:
  // Without an agent it takes the straight walk.
  Engine::Ptr<ActorMover> Walker(Vector3 at, bool agent = true) {
    auto go = Engine::GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    // The agent goes on before the mover, so it is already there when the mover is added.
    if (agent) go->AddComponent<Engine::NavMeshAgent>()->radius = 0.3f;
    return go->AddComponent<ActorMover>();
  }
  static float Yaw(const ActorMover& m) { return m.transform()->eulerAngles().y; }
};

TEST_F(ActorMoverTest, ArrivalComesTheFrameAfterTheFirstMeasurementWithinStopDistance) {
  auto mover = Walker(Vector3(3, 0, 3));
  Step(2);  // settle on the mesh
  // Placed where the agent has settled, not at the starting point, so the first measurement is
  // already within the stop distance.
  auto here = Marker("Here", mover->transform()->position());
  int arrivals = 0;
  mover->MoveToTarget(here.get(), false, [&] { ++arrivals; }, true);
  Step(1);  // the start waits its frame, then measures
  EXPECT_EQ(arrivals, 0);
  Step(1);
  EXPECT_EQ(arrivals, 1);
  Step(10);
  EXPECT_EQ(arrivals, 1) << "reported once";
}

TEST_F(ActorMoverTest, TheLaterOfTwoCallsInOneFrameIsTheOnlyMove) {
  auto mover = Walker(Vector3(-5, 0, 8));
  auto first = Marker("First", Vector3(-5, 0, 12));
  auto second = Marker("Second", Vector3(-9, 0, 8));
  int firstArrivals = 0, secondArrivals = 0;
  mover->MoveToTarget(first.get(), false, [&] { ++firstArrivals; }, true);
  // Replaces the first move before it has had a frame. The targets lie in different directions, 4
  // units along z and 4 along -x, so reaching the second can't pass for reaching the first.
  mover->MoveToTarget(second.get(), false, [&] { ++secondArrivals; }, true);
  EXPECT_TRUE(RunUntil([&] { return secondArrivals > 0; }, 10.0));
  EXPECT_EQ(firstArrivals, 0);
  // Both sides are squared, which spares a square root.
  EXPECT_LE(mover->GetSqrDistanceToTarget(second.get()), mover->stopDistance * mover->stopDistance);
}

// The agent steers round the wall; the mover reports the arrival at the far side.
TEST_F(ActorMoverTest, WalksTheMeshAroundTheWallAndArrives) {
  auto mover = Walker(Vector3(-5, 0, 0));
  auto target = Marker("Target", Vector3(5, 0, 0));
  bool arrived = false, crossedWall = false, seenMoving = false;
  float topRelative = 0.0f;
  mover->MoveToTarget(target.get(), false, [&] { arrived = true; }, true);
  // The condition also serves as a probe: each time it is evaluated it records position, motion
  // and relative speed, and it returns true only once the callback has run. The straight line from
  // x -5 to 5 would pass through the box tested here, so a walk through the wall sets crossedWall.
  EXPECT_TRUE(RunUntil(
      [&] {
        const Vector3 p = mover->transform()->position();
        if (std::abs(p.x) < 1.0f && std::abs(p.z) < 6.0f) crossedWall = true;
        seenMoving = seenMoving || mover->IsMoving();
        topRelative = std::max(topRelative, mover->GetRelativeSpeed());
        return arrived;
      },
      20.0));
  EXPECT_FALSE(crossedWall);
  EXPECT_TRUE(seenMoving);
  EXPECT_GT(topRelative, 0.5f);
  EXPECT_LE(topRelative, 1.0f);
  // The arrival is reported within the stop distance, so the agent gets time to come to rest
  // before IsMoving is checked.
  Advance(2.0);
  EXPECT_FALSE(mover->IsMoving()) << "the agent stops at its destination";
}

TEST_F(ActorMoverTest, TheFinalTurnTakesTheTargetsHeadingOnlyWhenAligning) {
  for (bool align : {true, false}) {
    SCOPED_TRACE(align);
    auto mover = Walker(Vector3(-10, 0, 10));
    // The heading of 200 degrees is well away from the walking direction, so the two outcomes
    // can't be confused.
    auto target = Marker("Target", Vector3(-6, 0, 10), 200.0f);
    bool arrived = false;
    mover->MoveToTarget(target.get(), align, [&] { arrived = true; }, true);
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 10.0));
    Advance(0.6);  // the turn lasts 0.5 s
    const float yaw = Yaw(*mover);
    if (align) {
      EXPECT_NEAR(yaw, 200.0f, 1.0f);
    } else {
      EXPECT_GT(std::abs(yaw - 200.0f), 30.0f);
    }
    // The next pass starts from the same spot, so this mover has to be gone by then.
    Engine::Object::Destroy(mover->gameObject());
  }
}

// Ways a move ends without its callback.
TEST_F(ActorMoverTest, AMoveThatIsPreventedOrCutOffNeverCallsBack) {
  enum class Cut { CannotMove, TargetDestroyed, MoverDisabled, Stopped };
  for (bool agent : {true, false})
  for (Cut cut : {Cut::CannotMove, Cut::TargetDestroyed, Cut::MoverDisabled, Cut::Stopped}) {
    // A failure prints the agent flag and then the number of the cut, for example "true2" for
    // MoverDisabled with an agent.
    SCOPED_TRACE(testing::Message() << agent << static_cast<int>(cut));
    auto mover = Walker(Vector3(-12, 0, -12), agent);
    auto target = Marker("Target", Vector3(-8, 0, -12));
    // The one cut made before the call: the move must be refused from the start, and the mover
    // stays at x -12.
    if (cut == Cut::CannotMove) mover->SetIsCanMove(false);
    bool arrived = false;
    mover->MoveToTarget(target.get(), true, [&] { arrived = true; }, true);
    // At 3.5 units a second an agent covers about 1 of the 4 units in this time, so the other cuts
    // fall in the middle of the walk. The 5 s that follow would be ample to finish it.
    Advance(0.3);
    if (cut == Cut::TargetDestroyed) Engine::Object::Destroy(target->gameObject());
    if (cut == Cut::MoverDisabled) mover->SetEnabled(false);
    if (cut == Cut::Stopped) mover->StopMove();
    Advance(5.0);
    EXPECT_FALSE(arrived);
    if (cut == Cut::CannotMove) {
      EXPECT_NEAR(mover->transform()->position().x, -12.0f, 0.05f);
    }
    Engine::Object::Destroy(mover->gameObject());
    // The pointer tests false once its object is destroyed, which is already so after
    // TargetDestroyed.
    if (target) Engine::Object::Destroy(target->gameObject());
  }
}

// The target is looked at again whenever anything was destroyed; others going leave the walk on.
TEST_F(ActorMoverTest, AWalkGoesOnWhileOtherObjectsAreDestroyed) {
  for (bool agent : {true, false}) {
    SCOPED_TRACE(agent);
    auto mover = Walker(Vector3(-12, 0, -12), agent);
    auto target = Marker("Target", Vector3(-8, 0, -12));
    auto other = Marker("Other", Vector3(-10, 0, -14));
    bool arrived = false;
    mover->MoveToTarget(target.get(), false, [&] { arrived = true; }, true);
    Advance(0.3);
    // The walk has to be still under way, or destroying the other object would prove nothing.
    ASSERT_FALSE(arrived);
    Engine::Object::Destroy(other->gameObject());
    EXPECT_TRUE(RunUntil([&] { return arrived; }, 5.0));
    Engine::Object::Destroy(mover->gameObject());
    Engine::Object::Destroy(target->gameObject());
  }
}

TEST_F(ActorMoverTest, AgentSpeedIsStatTimesMultiplierTimesBaseSpeed) {
  SpeedStat stat;
  stat.value = 2.0f;
  struct Case {
    bool withStat;
    bool init;
    float multiplier;
    float expected;
  };
  // The base speed is 3.5, so a stat of 2 with multiplier 0.5 gives 2 x 0.5 x 3.5 = 3.5. The
  // fourth case has a stat but no Init, and the stat is left out.
  for (const Case& c : {Case{false, true, 1.0f, 3.5f}, Case{true, true, 1.0f, 7.0f}, Case{true, true, 0.5f, 3.5f},
                        Case{true, false, 1.0f, 3.5f}, Case{true, true, 0.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.withStat << c.init << c.multiplier);
    auto go = Engine::GameObject::Create("Owner");
    go->AddComponent<Engine::NavMeshAgent>();
    auto mover = go->AddComponent<ActorMover>();
    auto owner = go->AddComponent<StatsOwner>();
    if (c.withStat) owner->holder = &stat;
    // Init comes after the owner and its holder are in place, since it is what brings the stat in.
    if (c.init) mover->Init();
    mover->SetSpeed(c.multiplier);
    EXPECT_FLOAT_EQ(mover->navMeshAgent->speed, c.expected);
    // The multiplier is kept as given, without the stat or the base speed in it.
    EXPECT_FLOAT_EQ(mover->lastSpeedMultiplier, c.multiplier);
    Engine::Object::Destroy(go.get());
  }
  // The stat is read when the speed is set: a move picks a change up.
  auto go = Engine::GameObject::Create("Owner");
  go->AddComponent<Engine::NavMeshAgent>();
  auto mover = go->AddComponent<ActorMover>();
  go->AddComponent<StatsOwner>()->holder = &stat;
  mover->Init();
  stat.value = 3.0f;
  // Still 2 x 3.5 from Init; changing the stat alone does not reach the agent.
  EXPECT_FLOAT_EQ(mover->navMeshAgent->speed, 7.0f);
  // The mover is its own target and the callback is null, as only the speed matters here: the call
  // reads the stat again and sets 3 x 3.5 = 10.5.
  mover->MoveToTarget(go->transform(), false, nullptr, false);
  EXPECT_FLOAT_EQ(mover->navMeshAgent->speed, 10.5f);
}

TEST_F(ActorMoverTest, SpeedZeroHoldsTheCharacterAndOneLetsItGoOn) {
  auto mover = Walker(Vector3(-15, 0, -2));
  auto target = Marker("Target", Vector3(-15, 0, 10));
  bool arrived = false;
  mover->MoveToTarget(target.get(), false, [&] { arrived = true; }, true);
  Advance(0.5);
  mover->SetSpeed(0.0f);
  // Gives the agent a second to lose its speed before the position to compare with is taken.
  Advance(1.0);
  const Vector3 held = mover->transform()->position();
  Advance(1.0);
  EXPECT_LT(Engine::Distance(held, mover->transform()->position()), 0.05f);
  EXPECT_FALSE(arrived);
  // No new MoveToTarget is needed: speed zero pauses the move, keeping its target and callback.
  mover->SetSpeed(1.0f);
  EXPECT_TRUE(RunUntil([&] { return arrived; }, 10.0));
}

TEST_F(ActorMoverTest, WalkingTimeFollowsThePathAndIsMinusOneWithoutACompletePath) {
  auto mover = Walker(Vector3(-5, 0, 0));
  // The path below starts from the mover's position, so it must be on the mesh before the two
  // lengths are compared.
  Step(2);
  Engine::NavMeshPath path;
  ASSERT_TRUE(Engine::NavMesh::CalculatePath(mover->transform()->position(), Vector3(5, 0, 0), Engine::NavMesh::AllAreas, path));
  EXPECT_NEAR(mover->GetNeedTimeToMoveToPoint(Vector3(5, 0, 0)), path.length() / 3.5f, 1e-3f);
  // The straight line is 10 units, about 2.86 s; the detour has to take longer.
  EXPECT_GT(mover->GetNeedTimeToMoveToPoint(Vector3(5, 0, 0)), 10.0f / 3.5f) << "round the wall";
  EXPECT_FLOAT_EQ(mover->GetNeedTimeToMoveToPoint(Vector3(5, 8, 60)), -1.0f);
  mover->moveSpeed = 0.0f;
  // With a base speed of zero the relative speed must come out as 0, not as a NaN.
  EXPECT_FLOAT_EQ(mover->GetRelativeSpeed(), 0.0f);
}

}  // namespace
}  // namespace ActorsTest
