/*
 * Drives one X-ray step through its progress and checks where the apparatus, the scanner hanging
 * from it and the glow stand along the way. The fixture wires a 1 s step to plain transforms; a
 * test announces the need, lets the area appear, sends the worker in and runs frames until a
 * progress value or the completion callback is reached. Progress falls into four equal quarters:
 * apparatus out, scanner down, scanner up with the glow on, apparatus home. Stepping out of the
 * area freezes progress, so a pose can be inspected before the worker goes back in.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/HS_Hospital/HS_XRayWaitTimeInArea_InteractionBehavior.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

using namespace Core::Locations::HS_Hospital;
using Core::Interactions::InteractableArea;
using Engine::Vector3;

namespace {

const Vector3 kMachineHome(0.0f, 0.0f, 0.0f);
const Vector3 kMachineTarget(4.0f, 0.0f, 0.0f);
const Vector3 kScannerLocalHome(0.0f, 2.0f, 0.0f);
const Vector3 kScannerTarget(4.0f, 0.5f, 0.0f);
// One pass of progress, as a share of the 1 s step.
constexpr float kPass = 1.0f / 60.0f;

class XRayStepTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<HS_XRayWaitTimeInArea_InteractionBehavior> step;
  Engine::Ptr<Engine::Transform> machine, scanner;
  Engine::Ptr<Engine::ParticleSystem> glow;
  Engine::Ptr<TestSupport::TestWorker> worker;
  int completions = 0;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    step = Engine::GameObject::Create("XRay")->AddComponent<HS_XRayWaitTimeInArea_InteractionBehavior>();
    step->interactionTime = 1.0f;
    auto area = Engine::GameObject::Create("Area");
    area->transform()->SetParent(step->transform(), false);
    step->interactableArea = area->AddComponent<InteractableArea>();
    step->interactableArea->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    step->interactableArea->interactableCharacters = Core::Characters::CharacterType::Player;
    machine = Point("Machine", kMachineHome);
    scanner = Point("Scanner", Vector3(0.0f));
    // As a child the scanner is carried along by the apparatus: with the machine at x = 4 and the
    // local home at y = 2, it stands at (4, 2, 0).
    scanner->SetParent(machine.get(), false);
    scanner->SetLocalPosition(kScannerLocalHome);
    glow = Engine::GameObject::Create("Glow")->AddComponent<Engine::ParticleSystem>();
    // Stopped before Init, so emission seen later was started by the step.
    glow->Stop();
    step->xrayMachine = machine;
    step->xrayScanner = scanner;
    step->xrayMachineTargetPoint = Point("MachineTarget", kMachineTarget);
    step->xrayScannerTargetPoint = Point("ScannerTarget", kScannerTarget);
    step->processVFX = glow;
    step->OnCompleteInteraction.Add([this](Core::Interactable::InteractionBehavior::InteractionBehaviorBase*) { ++completions; });
    step->Init();
    worker = Engine::GameObject::Create("Worker")->AddComponent<TestSupport::TestWorker>();
  }

  static Engine::Ptr<Engine::Transform> Point(const std::string& name, Vector3 at) {
    auto t = Engine::GameObject::Create(name)->transform();
    t->SetPosition(at);
    return t;
  }
  // Needed, its area shown, and the worker inside.
  void Begin() {
    step->DoNeedInteraction();
    Advance(0.5);
    Enter();
  }
  void Enter() { step->interactableArea->Interact(worker.get()); }
  void Leave() { step->interactableArea->StopInteract(worker.get()); }
  // Frames until the progress reaches p; then the worker steps out so nothing moves on.
  void HoldAt(float p) {
    // ASSERT_TRUE leaves this helper, not the calling test: after a timeout the worker stays in
    // the area and the test goes on with a recorded failure.
    ASSERT_TRUE(RunUntil([&] { return step->Progress() >= p; }, 3.0));
    Leave();
  }
  Vector3 ScannerHomeInWorld() const { return machine->TransformPoint(kScannerLocalHome); }
};

TEST_F(XRayStepTest, ItHidesItsAreaBetweenUsesAndCountsProgressEveryFrameOnceNeeded) {
  EXPECT_TRUE(step->isHideInteractableArea);
  EXPECT_TRUE(step->useProgressBar);
  // Before the need, ten ticks adding 0.1 fill the progress; afterwards sixty passes adding 1/60
  // do.
  EXPECT_FLOAT_EQ(step->interactionTimeTick, 0.1f);
  EXPECT_FLOAT_EQ(step->interactionAddValue, 0.1f);
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(step->interactionTimeTick, kPass);
  EXPECT_FLOAT_EQ(step->interactionAddValue, kPass);
}

struct SpeedCase {
  float speed;
  double seconds;
};

// Tests declared on the base fixture are not repeated for the speeds; those declared on this one
// are.
class XRaySpeedTest : public XRayStepTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(XRaySpeedTest, AOneSecondStepTakesOneSecondOverTheWorkersSpeed) {
  worker->speed = GetParam().speed;
  step->DoNeedInteraction();
  Advance(0.5);
  // Taken after the area has appeared, so that half second is not measured.
  const double start = Engine::Time::timeAsDouble();
  Enter();
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3.0));
  // Three frames of tolerance are 0.05 s: at speed 2 the step must take between 0.45 s and 0.55 s.
  EXPECT_NEAR(Engine::Time::timeAsDouble() - start, GetParam().seconds, 3.0 / 60.0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, XRaySpeedTest, ::testing::Values(SpeedCase{1.0f, 1.0}, SpeedCase{2.0f, 0.5}));

TEST_F(XRayStepTest, TheApparatusComesOverTheScannerGoesDownAndBackAndTheApparatusGoesHome) {
  Begin();
  struct Moment {
    float progress;
    Vector3 machineAt;
    Vector3 scannerAt;
    bool glowing;
  };
  // The scanner rides at its local home, so over the target it is at (4, 2, 0). Halfway to (4,
  // 0.5, 0) is (4, 1.25, 0), which serves for the way down and the way up.
  const Vector3 scannerOverTarget = kMachineTarget + kScannerLocalHome;
  const Vector3 scannerHalfway = (scannerOverTarget + kScannerTarget) * 0.5f;
  // Each moment is the middle of a quarter: 0.125 is halfway through 0 to 0.25, so the apparatus
  // has covered 2 of its 4 m. The two middle rows share their positions and differ in the glow,
  // which tells up from down.
  const Moment moments[] = {
      {0.125f, Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f), false},
      {0.375f, kMachineTarget, scannerHalfway, false},
      {0.625f, kMachineTarget, scannerHalfway, true},
      {0.875f, Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f), false},
  };
  for (const Moment& m : moments) {
    // One run of the step is paused and resumed here, so the rows must stay in order of rising
    // progress.
    HoldAt(m.progress);
    const float p = step->Progress();
    // The hold lands up to a pass past the moment and the placement may lag a pass: at the
    // apparatus's 16 m per unit of progress that is about half a metre.
    const float slack = 0.6f;
    EXPECT_NEAR(Engine::Distance(machine->position(), m.machineAt), 0.0f, slack) << "at " << p;
    EXPECT_NEAR(Engine::Distance(scanner->position(), m.scannerAt), 0.0f, slack) << "at " << p;
    EXPECT_EQ(glow->isEmitting(), false) << "the glow stops while nobody works";
    Enter();
    Step();
    EXPECT_EQ(glow->isEmitting(), m.glowing) << "at " << p;
  }
}

TEST_F(XRayStepTest, TheApparatusIsBackAtItsStartWhenTheStepCompletes) {
  // Moved after SetUp has run Init: a home stored during Init would send the apparatus back to the
  // origin.
  machine->SetPosition(Vector3(1.0f, 0.0f, 1.0f));
  Begin();
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3.0));
  EXPECT_EQ(machine->position(), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(scanner->localPosition(), kScannerLocalHome);
  EXPECT_FALSE(glow->isEmitting());
  EXPECT_TRUE(step->IsComplete());
  Advance(0.5);
  EXPECT_EQ(machine->position(), Vector3(1.0f, 0.0f, 1.0f)) << "nothing moves it afterwards";
}

TEST_F(XRayStepTest, AWorkerAlreadyInAShownAreaStartsFromTheApparatusesOwnPlace) {
  step->isHideInteractableArea = false;
  // SetUp ran Init before this change, so it is run again with the flag off.
  step->Init();
  step->interactableArea->Show();
  Advance(0.5);
  machine->SetPosition(Vector3(1.0f, 0.0f, 1.0f));
  Enter();
  step->DoNeedInteraction();
  EXPECT_TRUE(step->InteractionProceed());
  EXPECT_EQ(machine->position(), Vector3(1.0f, 0.0f, 1.0f)) << "its home was taken before the worker started";
  EXPECT_FLOAT_EQ(step->interactionAddValue, kPass);
}

TEST_F(XRayStepTest, AWorkerWhoReturnsMidStepResumesAtTheRightMove) {
  Begin();
  HoldAt(0.3f);
  const Vector3 machineHeld = machine->position();
  const Vector3 scannerHeld = scanner->position();
  Advance(0.5);
  EXPECT_EQ(machine->position(), machineHeld) << "nothing moves while nobody works";
  EXPECT_EQ(scanner->position(), scannerHeld);

  Enter();
  EXPECT_EQ(machine->position(), kMachineTarget) << "the passed move ends at its target at once";
  // At progress 0.3 the scanner's move is (0.3 - 0.25) / 0.25 = 0.2 done, so it has dropped 0.3 of
  // its 1.5 m. That is 6 m per unit of progress, or 0.1 m a pass, and the tolerance below allows
  // two passes.
  const float share = (step->Progress() - 0.25f) / 0.25f;
  EXPECT_NEAR(Engine::Distance(scanner->position(), Engine::Lerp(kMachineTarget + kScannerLocalHome, kScannerTarget, share)),
              0.0f, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 3.0));
  EXPECT_EQ(machine->position(), kMachineHome);
}

}  // namespace
