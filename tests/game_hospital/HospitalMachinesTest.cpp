#include "HospitalFixture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Locations/HS_Hospital/HS_Mixture_ProduceMachine.h"
#include "game/Core/Locations/HS_Hospital/HS_PillCrafter_ProduceMachine.h"
#include "game/Core/Locations/HS_Hospital/HS_Results_ProduceMachine.h"

using namespace HospitalTests;
using namespace Core::Locations::HS_Hospital;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MachinesTest : public HospitalTest {
 protected:
  Engine::Ptr<Engine::Transform> body, fill, lever, press, lid, analyseBody;

  double Now() const { return Engine::Time::timeAsDouble(); }
  // Seconds from now until the output holds something.
  double UntilOutput(double maxSeconds) {
    const double start = Now();
    EXPECT_TRUE(RunUntil([&] { return !output->IsEmpty(); }, maxSeconds));
    return Now() - start;
  }
};

// ---- Mixer -------------------------------------------------------------------------------------------

TEST_F(MachinesTest, TheMixerUsesItsInputAtOnceThenRisesShakesFourTimesAndFallsBeforeTheMixtureAppears) {
  auto m = MakeMachine<HS_Mixture_ProduceMachine>(flask, mixture, [&](HS_Mixture_ProduceMachine& mm) {
    body = Part("body", mm.transform());
    fill = Part("fill", body.get());
    mm.body = body;
    mm.fillMixture = fill;
    mm.shakeScale = Vector3(0.2f);
    mm.perLoopShakeDuration = 0.25f;
    mm.shakeEase = PulseCurve();
    mm.moveDistance = 1.0f;
    mm.inMoveDuration = 0.5f;
    mm.outMoveDuration = 0.5f;
  });
  EXPECT_EQ(m->shakeLoops, 4);
  Drop(flask);
  Drop(flask);
  EXPECT_EQ(input->GetItemCount(flask.type), 1) << "the first flask is used before the mix plays, the second waits";
  EXPECT_TRUE(m->isBusy);
  Advance(0.5);
  EXPECT_NEAR(fill->localPosition().y, 1.0f, 0.05f);

  const double start = Now() - 0.5;
  const int pulses = CountPulses([&] { return body->localScale().x; }, 1.1f, [&] { return !output->IsEmpty(); }, 3.0);
  EXPECT_EQ(pulses, 4);
  EXPECT_NEAR(Now() - start, 2.0, 2 * kFrame) << "0.5 up, 4 x 0.25 shaking, 0.5 down";
  EXPECT_NEAR(fill->localPosition().y, 0.0f, 1e-4f);
  EXPECT_EQ(output->GetItemCount(mixture.type), 1);
  EXPECT_TRUE(input->IsEmpty()) << "the next mix has started with the second flask";
  EXPECT_TRUE(m->isBusy);
}

TEST_F(MachinesTest, AMachineUnloadedMidProcessMakesNothing) {
  auto m = MakeMachine<HS_Mixture_ProduceMachine>(flask, mixture, [&](HS_Mixture_ProduceMachine& mm) {
    mm.fillMixture = Part("fill", mm.transform());
    mm.inMoveDuration = 1.0f;
  });
  Drop(flask);
  Advance(0.5);
  Engine::Object::Destroy(m->gameObject());
  Advance(1.0);
  EXPECT_TRUE(output->IsEmpty());
}

// ---- Pill press --------------------------------------------------------------------------------------

class PillPressTest : public MachinesTest {
 protected:
  Engine::Ptr<HS_PillCrafter_ProduceMachine> MakePress() {
    return MakeMachine<HS_PillCrafter_ProduceMachine>(powder, mixture, [&](HS_PillCrafter_ProduceMachine& mm) {
      body = Part("body", mm.transform());
      lever = Part("lever", body.get());
      press = Part("press", body.get());
      mm.body = body;
      mm.lever = lever;
      mm.press = press;
      mm.shakeScale = Vector3(0.1f);
      mm.perLoopShakeDuration = 0.2f;
      mm.shakeFadeInDuration = 0.5f;
      mm.shakeFadeOutDuration = 0.4f;
      mm.rotationAngle = 30.0f;
      mm.inRotateDuration = 0.2f;
      mm.outRotateDuration = 0.2f;
      mm.moveDistance = 0.5f;
      mm.inMoveDuration = 0.3f;
      mm.outMoveDuration = 0.3f;
    });
  }
};

TEST_F(PillPressTest, ACycleLastsLeverPressHoldAndReturnsBeforeThePillsAppear) {
  auto m = MakePress();
  EXPECT_FLOAT_EQ(m->processTime, 2.0f);
  Drop(powder);
  // 0.2 lever + 0.3 press + 2.0 hold + 0.2 lever back + 0.3 press up.
  EXPECT_NEAR(UntilOutput(4.0), 3.0, 2 * kFrame);
  EXPECT_EQ(output->GetItemCount(mixture.type), 1);
  EXPECT_FALSE(m->isBusy);
  EXPECT_EQ(body->localScale(), Vector3(1.0f)) << "the hum ends with the body at rest";
  EXPECT_NEAR(press->localPosition().y, 0.0f, 1e-4f);
  EXPECT_LT(Engine::Angle(lever->localRotation(), Engine::Quat::identity), 0.01f);
  EXPECT_FALSE(m->shakeTween.IsActive());
}

TEST_F(PillPressTest, TheLeverGoesDownThenTheHumFadesInHoldsAndFadesOut) {
  auto m = MakePress();
  Drop(powder);
  struct Moment {
    double at;
    float speed;
    float leverZ;
    float pressY;
  };
  // The hum fades in from 0.2 s over 0.5 s and out from 2.5 s over 0.4 s; the press is down from
  // 0.5 s to 2.7 s.
  const Moment moments[] = {{0.1, 0.0f, -15.0f, 0.0f},   {0.35, 0.3f, -30.0f, -0.25f}, {1.0, 1.0f, -30.0f, -0.5f},
                            {2.4, 1.0f, -30.0f, -0.5f},  {2.6, 0.75f, -15.0f, -0.5f},  {2.85, 0.125f, 0.0f, -0.25f}};
  double now = 0.0;
  for (const Moment& moment : moments) {
    Advance(moment.at - now);
    now = moment.at;
    EXPECT_NEAR(m->shakeTween.TimeScale(), moment.speed, 0.06f) << "at " << moment.at;
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, lever->localEulerAngles().z), moment.leverZ, 3.0f) << "at " << moment.at;
    EXPECT_NEAR(press->localPosition().y, moment.pressY, 0.05f) << "at " << moment.at;
  }
  EXPECT_TRUE(output->IsEmpty());
}

TEST_F(PillPressTest, UsedPowderShrinksForAQuarterSecondAndIsGone) {
  MakePress();
  auto item = Drop(powder);
  EXPECT_TRUE(input->IsEmpty());
  Advance(0.125);
  EXPECT_GT(item->transform()->localScale().x, 0.1f);
  EXPECT_LT(item->transform()->localScale().x, 0.9f);
  Advance(0.15);
  EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject()));
}

// ---- Analyser ----------------------------------------------------------------------------------------

struct ShakeCase {
  float analyseDuration;
  int pulses;
};

class AnalyserTest : public MachinesTest {
 protected:
  Engine::Ptr<HS_Results_ProduceMachine> MakeAnalyser(float analyseDuration) {
    return MakeMachine<HS_Results_ProduceMachine>(tube, results, [&](HS_Results_ProduceMachine& mm) {
      body = Part("body", mm.transform());
      lid = Part("lid", body.get());
      lid->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 10.0f));
      analyseBody = Part("analyseBody", body.get());
      mm.body = body;
      mm.lid = lid;
      mm.analyseBody = analyseBody;
      mm.shakeStrength = Vector3(0.2f);
      mm.shakeDuration = 1.0f;
      mm.perShakeEase = PulseCurve();
      mm.lidCloseAngle = Vector3(90.0f, 0.0f, 0.0f);
      mm.lidCloseDuration = 0.3f;
      mm.lidOpenDuration = 0.3f;
      mm.analyseDuration = analyseDuration;
    });
  }
};

class AnalyserShakeTest : public AnalyserTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(AnalyserShakeTest, TheBodyShakesTheAnalysisTimeOverTheShakeTimeRoundedHalvesToEven) {
  auto m = MakeAnalyser(GetParam().analyseDuration);
  EXPECT_EQ(m->ShakeCount(), GetParam().pulses);
  Drop(tube);
  const int pulses = CountPulses([&] { return body->localScale().x; }, 1.1f, [&] { return !output->IsEmpty(); }, 6.0);
  EXPECT_EQ(pulses, GetParam().pulses);
}

INSTANTIATE_TEST_SUITE_P(Durations, AnalyserShakeTest, ::testing::Values(ShakeCase{2.5f, 2}, ShakeCase{3.5f, 4}));

TEST_F(AnalyserTest, TheSampleSpinsUnderTheClosedLidAndTheInputsAreUsedOnlyAfterTheLidHasOpened) {
  auto m = MakeAnalyser(2.5f);
  EXPECT_LT(Engine::Angle(m->lidOriginalRotation, Engine::Euler(Vector3(0.0f, 0.0f, 10.0f))), 0.01f);
  const double start = Now();
  // Landed as a flight ends: under its cell.
  auto sample = TestSupport::DropItem(*input, tube, false);
  Engine::Transform* slot = input->SlotOf(sample.get())->transform();
  sample->transform()->SetParent(slot, false);
  TestSupport::LandItem(*input, sample.get());
  EXPECT_TRUE(m->isBusy);
  EXPECT_EQ(sample->transform()->parent(), analyseBody.get());
  Advance(0.3 + kFrame);
  EXPECT_LT(Engine::Angle(lid->localRotation(), Engine::Euler(Vector3(90.0f, 0.0f, 0.0f))), 0.5f);
  Advance(1.25);
  EXPECT_GT(Engine::Angle(analyseBody->localRotation(), Engine::Quat::identity), 90.0f) << "half way round";
  UntilOutput(3.0);
  EXPECT_NEAR(Now() - start, 3.1, 2 * kFrame) << "0.3 closing, 2.5 analysing, 0.3 opening";
  EXPECT_EQ(output->GetItemCount(results.type), 1);
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_EQ(sample->transform()->parent(), slot) << "back where it lay";
  EXPECT_LT(Engine::Angle(lid->localRotation(), m->lidOriginalRotation), 0.01f);
  EXPECT_LT(Engine::Angle(analyseBody->localRotation(), Engine::Quat::identity), 0.1f) << "whole turns";
  EXPECT_FALSE(m->isBusy);
  Advance(0.2);
  EXPECT_GT(sample->transform()->localScale().x, 0.1f);
  EXPECT_LT(sample->transform()->localScale().x, 0.9f);
  Advance(0.25);
  EXPECT_FALSE(Engine::Pool::IsSpawned(sample->gameObject()));
}

TEST_F(AnalyserTest, TheInputWaitsInItsHolderWhileTheAnalysisRuns) {
  MakeAnalyser(2.5f);
  Drop(tube);
  Advance(3.0);
  EXPECT_EQ(input->GetItemCount(tube.type), 1);
  EXPECT_TRUE(output->IsEmpty());
}

}  // namespace
