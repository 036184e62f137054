/*
 * Checks the states that move something, namely the lift, the turn and the hood, for where the
 * motion ends, when it ends and which events it raises. NewState hooks a state's start and
 * complete events to Write, which logs each with the car's name and the engine time. The tests
 * enter a state, advance time and compare the latest entry with the moment of entry. A completion
 * is due after the length of the motion plus a delay, and it must not come if the motion is
 * stopped or the state destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game_traffic/CarLooksFixture.h"
#include "../game_traffic/TrafficFixtures.h"
#include "engine/core/Core.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodCloseState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodOpenState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarLiftState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarRotateState.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::CarService::CarHoodCloseState;
using Core::CarService::CarHoodOpenState;
using Core::CarService::CarLiftState;
using Core::CarService::CarRotateState;
using Core::CarService::CarServiceState;
using Core::TrafficSystem::Car;

namespace {

// Journal and times grow together, so times.back() is the moment of journal.back(). Loops that
// reuse the fixture clear both before each case.
class MotionStateTest : public TestSupport::WorldTest {
 protected:
  // The listeners capture the fixture and not the state, so several states can write to the same
  // journal. The object is active from the start, so a test fills in the presets afterwards and
  // before EnterState.
  template <class State>
  Ptr<State> NewState(const std::string& name) {
    auto state = GameObject::Create(name)->AddComponent<State>();
    state->OnStateStart().Add([this](CarServiceState*, Car* car) { Write("start", car); });
    state->OnStateComplete().Add([this](CarServiceState*, Car* car) { Write("complete", car); });
    return state;
  }
  // The car's name is added after a space, as in "start First"; with a null car the line stands
  // alone.
  void Write(const std::string& line, Car* car) {
    journal.push_back(line + (car ? " " + car->gameObject()->name() : ""));
    times.push_back(Time::timeAsDouble());
  }
  // The name is what tells the cars apart in the journal.
  Ptr<Car> NewCar(const std::string& name) {
    Ptr<Car> car = TrafficFixtures::SpawnCar();
    car->gameObject()->SetName(name);
    return car;
  }

  std::vector<std::string> journal;
  // Engine time of the journal entry with the same index.
  std::vector<double> times;
};

TEST_F(MotionStateTest, ALiftMovesEachNewCarOrItsOwnObjectAndCompletesOneSecondAfterTheMotion) {
  struct Case {
    const char* what;
    bool other;
  };
  for (const Case& c : {Case{"of type Car", false}, Case{"of type Other", true}}) {
    SCOPED_TRACE(c.what);
    journal.clear();
    times.clear();
    // One lift serves both cars of a case, which shows that the second car gets a full motion and
    // completion of its own.
    auto lift = NewState<CarLiftState>("Lift");
    lift->moveAnimPreset.position = Vector3(0, 2, 0);
    lift->moveAnimPreset.duration = 0.5f;
    auto platform = GameObject::Create("Platform");
    if (c.other) {
      // The type and the target are set together: the type says that something other than the car
      // moves, the target says what.
      lift->movableTargetType = CarLiftState::MovableTarget::Other;
      lift->movableTarget = platform->transform();
    }
    EXPECT_EQ(c.other, lift->OtherMovableTarget());
    for (const std::string name : {"First", "Second"}) {
      auto car = NewCar(name);
      lift->Setup(car.get());
      Transform* moved = c.other ? platform->transform() : car->transform();
      // Puts the target back to the origin. The platform is shared by both cars and still stands
      // at (0, 2, 0) after the first, so without this the second motion would start at its goal
      // and prove nothing.
      moved->SetLocalPosition(Vector3(0.0f));
      const double entered = Time::timeAsDouble();
      lift->EnterState(car.get());
      EXPECT_EQ("start " + name, journal.back()) << "raised before the motion";
      // Just past the 0.5 s motion and well before the completion at 1.5 s, so the end position is
      // checked while the delay is running.
      Advance(0.55);
      EXPECT_LT(Distance(moved->localPosition(), Vector3(0, 2, 0)), 1e-3f);
      if (c.other) {
        EXPECT_LT(Distance(car->transform()->localPosition(), Vector3(0.0f)), 1e-3f) << "the car stays";
      }
      ASSERT_TRUE(RunUntil([&] { return journal.back() == "complete " + name; }, 3.0));
      // The test sets the 0.5 s itself; the further second is the lift's own delay, left as it is.
      EXPECT_NEAR(1.5, times.back() - entered, 0.03) << "the motion's 0.5 s, then 1 s";
    }
    Object::DestroyImmediate(lift->gameObject());
  }
}

// Starting at 30 degrees, a goal of 90 must end at 90; a relative turn would end at 120.
// Completion is due at 0.4 s of motion plus 0.5 s of delay, so 0.9 s after entry.
TEST_F(MotionStateTest, ARotateStateTurnsToTheAbsoluteAnglesAndCompletesAfterItsDelay) {
  auto rotate = NewState<CarRotateState>("Rotate");
  rotate->rotateAnimPreset.rotation = Vector3(0, 90, 0);
  rotate->rotateAnimPreset.duration = 0.4f;
  rotate->completeDelay = 0.5f;
  auto car = NewCar("Car");
  car->transform()->SetLocalEulerAngles(Vector3(0, 30, 0));
  rotate->Setup(car.get());
  const double entered = Time::timeAsDouble();
  rotate->EnterState(car.get());
  ASSERT_TRUE(RunUntil([&] { return journal.back() == "complete Car"; }, 3.0));
  EXPECT_NEAR(0.9, times.back() - entered, 0.03);
  EXPECT_NEAR(90.0f, car->transform()->localEulerAngles().y, 0.1f);
  EXPECT_EQ((std::vector<std::string>{"start Car", "complete Car"}), journal);
}

TEST_F(MotionStateTest, EnteringAgainMidMotionKillsTheRunningTweenWhereItStandsAndStartsFromThere) {
  auto lift = NewState<CarLiftState>("Lift");
  lift->moveAnimPreset.position = Vector3(0, 2, 0);
  lift->moveAnimPreset.duration = 1.0f;
  // A linear motion of 2 units in 1 s puts the car near y = 1 at half time, far from both ends.
  lift->moveAnimPreset.easing = Tweening::Ease::Linear;
  auto car = NewCar("Car");
  lift->Setup(car.get());
  lift->EnterState(car.get());
  Advance(0.5);
  const float midway = car->transform()->localPosition().y;
  EXPECT_GT(midway, 0.5f);
  // The new goal lies below the car, so the direction of the next step shows which motion is
  // running: the old one would carry on upwards.
  lift->moveAnimPreset.position = Vector3(0.0f);
  lift->EnterState(car.get());
  // A single step keeps the car close to where it was. A jump to either end of the path would
  // break one of the two bounds that follow.
  Step(1);
  EXPECT_LE(car->transform()->localPosition().y, midway) << "from where it stood, down";
  EXPECT_GT(car->transform()->localPosition().y, midway - 0.1f);
  ASSERT_TRUE(RunUntil([&] { return journal.back() == "complete Car"; }, 3.0));
  EXPECT_EQ(1, std::count(journal.begin(), journal.end(), "complete Car")) << "the killed motion never completes";
  EXPECT_NEAR(0.0f, car->transform()->localPosition().y, 1e-3f);
}

// Two ways to end a state early: disabling it in the middle of the motion, then destroying it
// during the delay after a finished motion.
TEST_F(MotionStateTest, ADisabledStateStopsItsMotionAndADestroyedOneDropsItsCompletion) {
  auto lift = NewState<CarLiftState>("Lift");
  lift->moveAnimPreset.position = Vector3(0, 2, 0);
  lift->moveAnimPreset.duration = 1.0f;
  auto car = NewCar("Car");
  lift->Setup(car.get());
  lift->EnterState(car.get());
  Advance(0.3);
  lift->SetEnabled(false);
  const float stood = car->transform()->localPosition().y;
  // The motion had 0.7 s left and the delay takes 1 s, so 2 s would be enough for both if they
  // were still running.
  Advance(2.0);
  EXPECT_FLOAT_EQ(stood, car->transform()->localPosition().y);
  EXPECT_EQ((std::vector<std::string>{"start Car"}), journal);

  lift->SetEnabled(true);
  // A motion of 0.1 s is over within the next 0.3 s, so the destruction falls about 0.2 s into the
  // delay, with only the completion outstanding.
  lift->moveAnimPreset.duration = 0.1f;
  lift->EnterState(car.get());
  Advance(0.3);
  Object::DestroyImmediate(lift->gameObject());
  Advance(2.0);
  // The second start belongs to the entry after enabling; neither entry reached its completion.
  EXPECT_EQ((std::vector<std::string>{"start Car", "start Car"}), journal) << "no completion after destruction";
}

TEST_F(MotionStateTest, TheHoodStatesRaiseTheirStartBeforeTheMotionAndCompleteOneSecondAfterIt) {
  auto car = Ptr<Car>(CarLooksFixtures::SpawnLookingCar());
  car->gameObject()->SetName("Car");
  Transform* hood = car->Animator()->hood.get();
  auto open = NewState<CarHoodOpenState>("Open");
  auto close = NewState<CarHoodCloseState>("Close");
  // No hood angle near shut equals -1, so the last check also fails if the start event is never
  // raised.
  float angleAtStart = -1.0f;
  // Only the opening state gets this listener, because it starts from a shut hood and a zero angle
  // proves that nothing has moved yet.
  open->OnStateStart().Add([&](CarServiceState*, Car*) { angleAtStart = hood->localEulerAngles().x; });
  struct Case {
    CarServiceState* state;
    float openness;  // the hood's angle off shut when done
  };
  // The order matters: closing has to begin with the hood that the first case left open.
  for (const Case& c : {Case{open.get(), 60.0f}, Case{close.get(), 0.0f}}) {
    SCOPED_TRACE(c.state->gameObject()->name());
    journal.clear();
    times.clear();
    c.state->Setup(car.get());
    const double entered = Time::timeAsDouble();
    c.state->EnterState(car.get());
    EXPECT_EQ((std::vector<std::string>{"start Car"}), journal);
    ASSERT_TRUE(RunUntil([&] { return journal.back() == "complete Car"; }, 3.0));
    EXPECT_NEAR(1.5, times.back() - entered, 0.03) << "the hood's 0.5 s motion, then 1 s";
    // DeltaAngle gives the shortest signed turn from the hood's angle back to 0. An open hood
    // reads 300 degrees, that is -60, and the turn back is +60; comparing the raw angle would trip
    // over the wrap at 360.
    EXPECT_NEAR(c.openness, Mathf::DeltaAngle(hood->localEulerAngles().x, 0.0f), 0.5f);
    EXPECT_FALSE(c.state->LastInteractedObject()) << "no worker";
  }
  EXPECT_NEAR(0.0f, angleAtStart, 1e-3f) << "the start comes before the motion";
}

// The state has nothing to move here, so completion comes after the 1 s delay alone instead of the
// 1.5 s of a car with a hood. Setup is not called, so EnterState has to work with the car it is
// given.
TEST_F(MotionStateTest, AHoodStateOnACarWithoutAnAnimatorStillCompletesAfterItsDelay) {
  auto car = NewCar("Plain");
  auto open = NewState<CarHoodOpenState>("Open");
  const double entered = Time::timeAsDouble();
  open->EnterState(car.get());
  ASSERT_TRUE(RunUntil([&] { return journal.back() == "complete Plain"; }, 3.0));
  EXPECT_NEAR(1.0, times.back() - entered, 0.03);
}

}  // namespace
