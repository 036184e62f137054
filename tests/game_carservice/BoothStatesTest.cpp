/*
 * Runs the paint and wash states through whole services in simulated time and checks their timing,
 * stock use, material values, movers, effects, sounds and clean-up. The Booth template wires a
 * state on an inactive object and then activates it; a test may adjust fields, fill the stock and
 * subscribe, and then calls Setup before EnterState. Item removals are logged in the booth and
 * completions in the fixture, both as absolute times, so tests compare differences from the time
 * of entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoothFixture.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPaintState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarWashingState.h"

namespace {

using BoothFixtures::StateTest;
using Core::CarService::CarPaintState;
using Core::CarService::CarWashingState;
using Engine::Vector3;

// A booth of either kind with a bar, a four-cell stock holder, one mover, one screw and one
// effect; the holder reports when each item leaves.
template <class State>
class Booth {
 public:
  Engine::Ptr<State> state;
  Engine::Ptr<Core::InteractableItems::ItemHolder> holder;
  Engine::Ptr<Engine::Transform> mover;
  Engine::Ptr<Engine::Transform> screw;
  Engine::Ptr<Engine::ParticleSystem> vfx;
  // Keeps the preset alive, because the state is handed only a plain pointer to it.
  std::shared_ptr<Core::TrafficSystem::CarPaintPreset> preset;
  std::vector<double> spentAt;

  explicit Booth(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    state = go->template AddComponent<State>();
    state->progressBar = TestSupport::BuildBar({.name = name + " Bar", .parent = go->transform()});
    holder = TestSupport::BuildItemHolder(name + " Stock", 4, go->transform());
    state->itemsHolder = holder;
    mover = CarLooksFixtures::Child(*go, "Mover")->transform();
    screw = CarLooksFixtures::Child(*go, "Screw")->transform();
    state->movers = {mover};
    state->screws = {screw};
    vfx = CarLooksFixtures::Child(*go, "Vfx")->template AddComponent<Engine::ParticleSystem>();
    vfx->main.playOnAwake = false;
    preset = BoothFixtures::Preset();
    state->paintPresets = {preset.get()};
    // The callback keeps this booth's address, so a booth must stay where it was built; helpers
    // take it by reference.
    holder->OnItemRemoved.Add([this](Core::InteractableItems::ItemHolderBase*, Core::InteractableItems::Items::Item*) {
      spentAt.push_back(Engine::Time::timeAsDouble());
    });
    go->SetActive(true);
  }
};

class BoothTest : public StateTest {
 protected:
  template <class State>
  std::vector<double> SpentSince(const Booth<State>& booth, double from) const {
    std::vector<double> out;
    for (double at : booth.spentAt) out.push_back(at - from);
    return out;
  }
  // The size check guards the indexing below; a failed ASSERT leaves only this helper, and the
  // calling test goes on.
  static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.02) << i;
  }
};

TEST_F(BoothTest, ThePaintBoothRunsTenSecondsThenCompletesOneSecondLater) {
  Booth<CarPaintState> booth("Paint");
  booth.state->paintVfx = {booth.vfx};
  Fill(*booth.holder, 4);
  Listen(*booth.state);
  booth.state->Setup(car);
  EXPECT_EQ(booth.vfx->main.startColor, Engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(Value("_Paint"), 0.0f);
  EXPECT_FLOAT_EQ(Value("_Dirt"), 1.0f);
  EXPECT_NE(car->MaterialChanger()->bodyMeshes[0]->sharedMaterial(), booth.state->paintPresets[0]->material)
      << "each body renderer paints its own instance";

  const double from = Engine::Time::timeAsDouble();
  booth.state->EnterState(car);
  EXPECT_TRUE(booth.vfx->isPlaying());
  // Paint and dirt use the first five of the ten seconds, so 2.5 s is halfway: paint 0.5. The
  // mover needs five seconds for each of its two legs, so it is halfway to 2.5, near 1.25.
  Advance(2.5);
  EXPECT_NEAR(Value("_Paint"), 0.5f, 0.02f);
  EXPECT_NEAR(booth.mover->localPosition().x, 1.25f, 0.3f);
  Advance(2.55);
  EXPECT_FLOAT_EQ(Value("_Paint"), 1.0f);
  EXPECT_FLOAT_EQ(Value("_Dirt"), 0.0f);
  EXPECT_NEAR(Value("_Gloss"), 0.0f, 0.02f) << "the gloss comes in the second half";
  Advance(4.9);
  EXPECT_NEAR(booth.state->progressBar->FillAmount(), 1.0f, 0.01f);
  EXPECT_NE(booth.screw->localRotation(), Engine::Quat::identity);
  ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 3.0));

  // Four items over ten seconds leave 10 / 4 = 2.5 s apart, the first at entry. Completion follows
  // the ten seconds by one more, at 11.
  ExpectTimes(SpentSince(booth, from), {0.0, 2.5, 5.0, 7.5});
  EXPECT_NEAR(completedAt[0] - from, 11.0, 0.02);
  EXPECT_FLOAT_EQ(Value("_Gloss"), 0.8f);
  EXPECT_FALSE(booth.vfx->isPlaying());
  EXPECT_FALSE(booth.state->progressBar->IsShown());
  EXPECT_NEAR(booth.mover->localPosition().x, 0.0f, 1e-4f) << "two cycles end at the start";
  EXPECT_EQ(booth.state->LastInteractedObject(), nullptr);
}

// Three legs go out, back and out, so the mover stops at 2.5 instead of 0. The count is set after
// the booth wakes, so it must be read in Setup or later.
TEST_F(BoothTest, AnOddCycleCountLeavesTheMoversOut) {
  Booth<CarPaintState> booth("Paint");
  booth.state->moveCycles = 3;
  Listen(*booth.state);
  booth.state->Setup(car);
  booth.state->EnterState(car);
  ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 12.0));
  EXPECT_NEAR(booth.mover->localPosition().x, 2.5f, 1e-3f);
}

TEST_F(BoothTest, TheWashSpendsItsStockEveryThreeQuartersOfASecond) {
  struct Case {
    int stock;
    std::vector<double> spent;
  };
  // A full holder gives 3 / 4 = 0.75 s between items. Two items keep that spacing, where sharing
  // the three seconds between them would give 0 and 1.5.
  for (const Case& c : {Case{4, {0.0, 0.75, 1.5, 2.25}}, Case{2, {0.0, 0.75}}}) {
    SCOPED_TRACE(c.stock);
    // Shared by both cases: a time left from the first would end the wait for completion at once.
    completedAt.clear();
    Booth<CarWashingState> booth("Wash");
    booth.state->washingVfx = {booth.vfx};
    Fill(*booth.holder, c.stock);
    std::vector<double> exits;
    Listen(*booth.state);
    booth.state->Setup(car);
    EXPECT_FLOAT_EQ(Value("_Dirt"), 1.0f) << "the car drives in dirty";
    const double from = Engine::Time::timeAsDouble();
    booth.state->EnterState(car);
    ASSERT_TRUE(RunUntil([&] { return !booth.vfx->isPlaying(); }, 4.0));
    EXPECT_NEAR(Since(from), 3.0, 0.02);
    ASSERT_TRUE(RunUntil([this] { return !completedAt.empty(); }, 2.0));
    EXPECT_FALSE(booth.state->progressBar->IsShown());
    EXPECT_NEAR(completedAt[0] - from, 4.0, 0.02);
    ExpectTimes(SpentSince(booth, from), c.spent);
    EXPECT_FLOAT_EQ(Value("_Dirt"), 0.0f);
    EXPECT_FLOAT_EQ(Value("_Gloss"), 0.8f);
    EXPECT_NEAR(booth.mover->localPosition().x, 0.0f, 1e-4f);
    Engine::Object::Destroy(booth.state->gameObject());
    Step();
  }
}

TEST_F(BoothTest, AnOvershootingCurveNeverPassesTheEndValues) {
  Booth<CarWashingState> booth("Wash");
  // The curve reaches 1 at half time and 2 at the end. Unclamped, its value of 1.5 at three
  // quarters would give paint 1.5, dirt -0.5 and gloss 1.2, so the test looks after each step, not
  // just at the end.
  booth.state->materialChangeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  booth.state->Setup(car);
  booth.state->EnterState(car);
  for (int i = 0; i < 200; ++i) {
    Step();
    ASSERT_LE(Value("_Paint"), 1.0f);
    ASSERT_GE(Value("_Dirt"), 0.0f);
    ASSERT_LE(Value("_Gloss"), 0.8f);
  }
}

// With sounds switched off nothing is played or kept, so nothing goes back to the pool: not even
// the player the booth's sound used for the car before, which another sound may have taken since.
template <class State>
void ServeTwiceSecondWithSoundsOff(StateTest& test, Booth<State>& booth, Engine::Ptr<::Audio::AudioPlayer>& kept,
                                   double duration) {
  // kept refers to the state's own player field, so these checks see it change. Each run lasts 0.1
  // s past the work, enough for the stop.
  auto& audio = test.Audio();
  audio.remoteData.IsSoundsEnabled = true;
  booth.state->Setup(test.ServedCar());
  booth.state->EnterState(test.ServedCar());
  EXPECT_TRUE(kept);
  test.Run(duration + 0.1);
  EXPECT_FALSE(kept) << "handed back at the stop";
  // Must start after the hand-back: only then can the pool give it the player the booth has just
  // released.
  auto other = audio.PlayAudio(test.Sound("music").get(), nullptr);
  ASSERT_TRUE(other);

  audio.remoteData.IsSoundsEnabled = false;
  booth.state->Setup(test.ServedCar());
  booth.state->EnterState(test.ServedCar());
  EXPECT_FALSE(kept);
  test.Run(duration + 0.1);
  EXPECT_TRUE(other->gameObject()->activeInHierarchy()) << "the other sound plays on";
}

TEST_F(BoothTest, WithSoundsOffThePaintBoothKeepsAndReturnsNoPlayer) {
  Booth<CarPaintState> booth("Paint");
  // The fixture's sounds list owns the clip data, so the plain pointer stays valid for the test.
  booth.state->paintSfx = {Sound("spray").get()};
  ServeTwiceSecondWithSoundsOff(*this, booth, booth.state->paintSfxLoop, 10.0);
}

TEST_F(BoothTest, WithSoundsOffTheWashKeepsAndReturnsNoPlayer) {
  Booth<CarWashingState> booth("Wash");
  booth.state->washingSfx = {Sound("water").get()};
  ServeTwiceSecondWithSoundsOff(*this, booth, booth.state->washingSfxLoop, 3.0);
}

TEST_F(BoothTest, ADestroyedBoothDropsItsTimers) {
  struct Case {
    const char* when;
    double after;
  };
  // The wash works for 3 s and completes at 4 s, so 1.0 falls in the work and 3.5 in the delay
  // before completion.
  for (const Case& c : {Case{"while running", 1.0}, Case{"in the completion delay", 3.5}}) {
    SCOPED_TRACE(c.when);
    completedAt.clear();
    // Counted before the booth exists, since the total covers every pending tween, not just this
    // booth's.
    const int before = Pending();
    Booth<CarWashingState> booth("Wash");
    Listen(*booth.state);
    booth.state->Setup(car);
    booth.state->EnterState(car);
    Advance(c.after);
    Engine::Object::Destroy(booth.state->gameObject());
    Step(2);
    EXPECT_EQ(Pending(), before);
    // Longer than anything left of the four seconds, so a surviving timer would show up as a
    // completion.
    Advance(5.0);
    EXPECT_TRUE(completedAt.empty());
  }
}

TEST_F(BoothTest, ADestroyedPaintBoothDropsItsExitTimer) {
  const int before = Pending();
  Booth<CarPaintState> booth("Paint");
  booth.state->Setup(car);
  booth.state->EnterState(car);
  // Nine of the ten seconds are still to run. Nothing listens for completion here; the tween count
  // alone is the check.
  Advance(1.0);
  Engine::Object::Destroy(booth.state->gameObject());
  Step(2);
  EXPECT_EQ(Pending(), before);
}

}  // namespace
