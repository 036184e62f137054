/*
 * Checks that beds and chairs put a customer into the right pose: the animator trigger raised, the
 * position and rotation reached by tween, and the shadow shown or hidden. The LieTable tests run
 * one body over a table of pose changes. The SitChair tests also follow the chair, which slides
 * and grows when someone sits and slides back when he stands, first with the customer passed in
 * and then with a place that finds its own current customer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "SeatFixture.h"
#include "game/Core/Interactable/LieTable.h"
#include "game/Core/Interactable/SitChair.h"
#include "game/Core/Interactable/SitChair_InteractablePlace.h"

using namespace Engine;
using namespace SeatTests;
using Core::Interactable::LieTable;
using Core::Interactable::SitChair;
using Core::Interactable::SitChair_InteractablePlace;

namespace {

// A tolerance of 0.001 per axis absorbs the rounding that tweened floats leave.
void ExpectNear(const Vector3& expected, const Vector3& actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-3f);
  EXPECT_NEAR(expected.y, actual.y, 1e-3f);
  EXPECT_NEAR(expected.z, actual.z, 1e-3f);
}

// A quaternion and its negation describe the same rotation, so the dot product is compared by
// magnitude: 1 means equal, whichever sign the tween ended on.
void ExpectSameRotation(const Quaternion& expected, const Quaternion& actual) {
  EXPECT_NEAR(std::abs(Dot(expected, actual)), 1.0f, 1e-4f);
}

enum class Target { Lie, Sit, Stand };
// AsBefore is for changes between sitting and lying, which must leave the shadow as they found it.
enum class ShadowAfter { Hidden, Shown, AsBefore };

// One row of the table: the LieTable method to call, the trigger it must raise, and the state the
// customer must end in.
struct PoseCase {
  const char* name;
  void (LieTable::*change)(Actor*);
  const char* trigger;
  Target target;
  // False when the customer takes the placement's rotation but keeps his position.
  bool movesPosition;
  ShadowAfter shadow;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class LieTableTest : public SeatTest, public ::testing::WithParamInterface<PoseCase> {
 protected:
  void SetUp() override {
    SeatTest::SetUp();
    table = GameObject::Create("Bed")->AddComponent<LieTable>();
    // Each placement has its own position and yaw, so a tween onto the wrong one fails the checks.
    table->liePlacement = Point("Lie", Vector3(1, 0.8f, 0), Vector3(0, 90, 0));
    table->sitPlacement = Point("Sit", Vector3(2, 0.5f, 0), Vector3(0, 180, 0));
    table->standPlacement = Point("Stand", Vector3(3, 0, 0), Vector3(0, 270, 0));
  }
  Transform* Placement(Target t) const {
    return t == Target::Lie   ? table->liePlacement.get()
           : t == Target::Sit ? table->sitPlacement.get()
                              : table->standPlacement.get();
  }
  Ptr<LieTable> table;
};

TEST_P(LieTableTest, FiresThePoseAnimationAndTweensOntoItsPlacement) {
  const PoseCase& c = GetParam();
  auto actor = MakeCustomer(Vector3(0, 0, 5));
  // Both starting states are needed: with one alone, AsBefore could not be told from Hidden or
  // Shown.
  for (bool shadowBefore : {true, false}) {
    // Both passes use the same actor, so the start pose is restored; otherwise the second pass
    // would begin on the target and prove nothing.
    actor->transform()->SetPosition(Vector3(0, 0, 5));
    actor->transform()->SetRotation(Quat::identity);
    actor->characterVisual->simpleShadow->SetActive(shadowBefore);
    // Clears what the first pass raised, since the check below expects exactly one trigger.
    actor->gameObject()->GetComponent<Animator>()->ResetTrigger(c.trigger);
    ((*table).*c.change)(actor.get());
    Advance(1.0);
    EXPECT_EQ(std::vector<std::string>{c.trigger}, Triggers(*actor));
    Transform* target = Placement(c.target);
    ExpectSameRotation(target->rotation(), actor->transform()->rotation());
    // LieToStand is the row that keeps its position: the customer stays at (0, 0, 5) although the
    // stand placement is at (3, 0, 0).
    ExpectNear(c.movesPosition ? target->position() : Vector3(0, 0, 5), actor->transform()->position());
    const bool expectedShadow = c.shadow == ShadowAfter::AsBefore ? shadowBefore : c.shadow == ShadowAfter::Shown;
    EXPECT_EQ(expectedShadow, ShadowShown(*actor));
  }
  ((*table).*c.change)(nullptr);  // a missing customer is ignored
}

INSTANTIATE_TEST_SUITE_P(
    Poses, LieTableTest,
    ::testing::Values(
        PoseCase{"StandToLie", &LieTable::StandToLie, "StandToLaying", Target::Lie, true, ShadowAfter::Hidden},
        PoseCase{"LieToSit", &LieTable::LieToSit, "LayingToSit", Target::Sit, true, ShadowAfter::AsBefore},
        PoseCase{"StandToSit", &LieTable::StandToSit, "StandToSit", Target::Sit, true, ShadowAfter::Hidden},
        PoseCase{"SitToStand", &LieTable::SitToStand, "SitToStand", Target::Stand, true, ShadowAfter::Shown},
        PoseCase{"SitToLie", &LieTable::SitToLie, "SitToLaying", Target::Lie, true, ShadowAfter::AsBefore},
        PoseCase{"LieToStand", &LieTable::LieToStand, "LayingToStand", Target::Stand, false, ShadowAfter::Shown}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

class SitChairTest : public SeatTest {
 protected:
  // A chair at (0,0,1) that slides to (0,0,2) and grows by 0.5 while someone sits.
  template <class T>
  void Furnish(T& seat) {
    // Accepts either seat type used below. The chair itself and any stand placement are left to
    // the caller.
    seat.sitPlacement = Point("Seat", Vector3(0, 0.5f, 1));
    seat.chairSitPlacement = Point("Chair out", Vector3(0, 0, 2));
    seat.chairMoveTime = 0.2f;
    seat.chairScaleOffset = Vector3(0.5f);
    seat.chairRotation = Vector3(0, 45, 0);
  }
  Ptr<Transform> MakeChair() { return Point("Chair", Vector3(0, 0, 1)); }
};

TEST_F(SitChairTest, SeatsAndStandsTheCustomerAndMovesTheChairOutAndBack) {
  auto root = GameObject::Create("Seat");
  // Activation comes last because chairStartPos is expected to hold the chair's position right
  // after it, so the chair has to be assigned before.
  root->SetActive(false);
  auto seat = root->AddComponent<SitChair>();
  Furnish(*seat);
  seat->standPlacement = Point("Stand", Vector3(1, 0, 0));
  seat->chair = MakeChair();
  root->SetActive(true);
  ExpectNear(Vector3(0, 0, 1), seat->chairStartPos);
  auto actor = MakeCustomer(Vector3(0, 0, 3));

  seat->SitToChair(actor.get());
  Advance(1.0);
  EXPECT_EQ(std::vector<std::string>{"StandToSit"}, Triggers(*actor));
  EXPECT_FALSE(ShadowShown(*actor));
  ExpectNear(Vector3(0, 0.5f, 1), actor->transform()->position());
  ExpectNear(Vector3(0, 0, 2), seat->chair->position());
  // The starting scale of 1 plus the 0.5 offset on each axis.
  ExpectNear(Vector3(1.5f), seat->chair->localScale());

  seat->StandUpFromChair(actor.get());
  // The shadow is back as soon as the call returns, before any time has passed.
  EXPECT_TRUE(ShadowShown(*actor));
  Advance(0.3);
  EXPECT_GT(Distance(actor->transform()->position(), Vector3(1, 0, 0)), 0.1f);  // 0.6 s to stand up
  // 0.3 + 0.5 = 0.8 s in total, past the 0.6 s rise.
  Advance(0.5);
  ExpectNear(Vector3(1, 0, 0), actor->transform()->position());
  EXPECT_EQ((std::vector<std::string>{"StandToSit", "SitToStand"}), Triggers(*actor));
  // The chair returns to the position remembered at activation.
  ExpectNear(Vector3(0, 0, 1), seat->chair->position());
  ExpectNear(Vector3(2.0f), seat->chair->localScale());  // the offset is added on both moves
  ExpectSameRotation(Euler(Vector3(0, 45, 0)), seat->chair->localRotation());

  // Both calls must tolerate a null customer; there is no state to check, just that they return.
  seat->SitToChair(nullptr);
  seat->StandUpFromChair(nullptr);
}

TEST_F(SitChairTest, AChairThatDoesNotMoveStaysWhileTheCustomerSits) {
  auto seat = GameObject::Create("Seat")->AddComponent<SitChair>();
  Furnish(*seat);
  // With the flag off the chair keeps its position and scale, although a target, a time and an
  // offset are all set.
  seat->isMoveChair = false;
  seat->chair = MakeChair();
  auto actor = MakeCustomer(Vector3(0, 0, 3));
  seat->SitToChair(actor.get());
  Advance(1.0);
  ExpectNear(Vector3(0, 0.5f, 1), actor->transform()->position());
  ExpectNear(Vector3(0, 0, 1), seat->chair->position());
  ExpectNear(Vector3(1.0f), seat->chair->localScale());
}

TEST_F(SitChairTest, APlaceAlwaysMovesItsChairAndStandsTheCustomerOntoTheFrontSlot) {
  auto root = GameObject::Create("Cafe seat");
  root->SetActive(false);
  // Standing the place away from the origin makes the last position check, at (5, 0, 0),
  // meaningful.
  root->transform()->SetPosition(Vector3(5, 0, 0));
  auto holder = Slots(root->transform(), "Cafe seat", 2);
  auto seat = root->AddComponent<SitChair_InteractablePlace>();
  seat->actorsHolder = holder;
  Furnish(*seat);
  seat->chair = MakeChair();
  root->SetActive(true);
  // These overloads take no customer and work on the place's current one, so without one the chair
  // must not move either.
  seat->SitToChair();  // nobody there yet
  Advance(0.5);
  ExpectNear(Vector3(0, 0, 1), seat->chair->position());

  auto actor = MakeCustomer(Vector3(5, 0, -2));
  actor->TaskManager()->SetDestinationTask(holder->Slots()[0].get(), false, nullptr);
  // Lets the customer walk in and become the current actor, which the calls below depend on.
  Step(3);
  ASSERT_EQ(seat->CurrentActor(), actor.get());
  seat->SitToChair();
  Advance(1.0);
  ExpectNear(Vector3(0, 0.5f, 1), actor->transform()->position());
  ExpectNear(Vector3(0, 0, 2), seat->chair->position());

  seat->StandUpFromChair();
  Advance(1.0);
  // No standPlacement is set for this seat; the customer ends on the front slot instead.
  ExpectNear(Vector3(5, 0, 0), actor->transform()->position());
  EXPECT_TRUE(ShadowShown(*actor));
  ExpectNear(Vector3(0, 0, 1), seat->chair->position());
}

}  // namespace
