#include <gtest/gtest.h>

#include "HelicopterFixture.h"
#include "engine/math/Quaternion.h"

namespace HelicopterTests {
namespace {

using Core::Characters::CharacterType;

class RideTest : public HelicopterTest {
 protected:
  void SetUp() override {
    HelicopterTest::SetUp();
    heli = NewHelicopter(Vector3(10, 0, 0));
    hero = NewHero(Vector3(14, 0, 0));
    Step();
  }
  Helicopter heli;
  Ptr<Hero> hero;
};

TEST_F(RideTest, BoardingStartsTheEngineSeatsThePlayerAndTheFlyingLoopFollowsAfterTheSpinUp) {
  auto mount = heli.controller->Mount(hero.get());
  EXPECT_EQ(hero->Type(), CharacterType::Helicopter);
  EXPECT_FALSE(hero->IsWork());
  EXPECT_TRUE(IsPlaying("start"));
  EXPECT_TRUE(heli.animation->IsRotorTurning());

  Advance(0.55);
  EXPECT_TRUE(IsPlaying("door in")) << "at the door after its walk of 0.5 s";
  ASSERT_TRUE(RunUntil([&] { return !mount.IsRunning(); }, 2.0));
  EXPECT_EQ(hero->transform()->parent(), heli.seat->transform());
  EXPECT_LT(Engine::Distance(hero->transform()->position(), heli.seat->EnterTarget()), 1e-3f);
  EXPECT_TRUE(hero->IsOnVehicle()) << "seated as on any vehicle, where the climb put it";
  EXPECT_TRUE(heli.controller->interactor->gameObject()->activeSelf());
  EXPECT_EQ(heli.controller->curPlayer.get(), hero.get());

  EXPECT_FALSE(IsPlaying("flying"));
  Advance(4.2);
  EXPECT_TRUE(IsPlaying("flying"));
  EXPECT_TRUE(heli.audio->flyingSoundLoop);
}

TEST_F(RideTest, GettingOutStopsTheEngineAndGivesThePlayerBackControlBesideTheDoor) {
  auto mount = heli.controller->Mount(hero.get());
  Advance(6.0);
  auto dismount = heli.controller->Dismount(hero.get());
  EXPECT_FALSE(heli.controller->interactor->gameObject()->activeSelf());
  EXPECT_FALSE(IsPlaying("flying"));
  EXPECT_TRUE(IsPlaying("end"));
  EXPECT_TRUE(IsPlaying("door out"));
  ASSERT_TRUE(RunUntil([&] { return !dismount.IsRunning(); }, 2.0));
  EXPECT_EQ(hero->transform()->parent(), nullptr);
  EXPECT_LT(Engine::Distance(hero->transform()->position(), heli.seat->ExitTarget()), 1e-3f);
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_EQ(hero->Type(), CharacterType::Player);
  EXPECT_TRUE(hero->IsWork());
  EXPECT_TRUE(heli.animation->IsRotorTurning()) << "the rotor runs down over 15 s";
}

// The helicopter turned a quarter: boarding takes the offset off the seat's point in the seat
// parent's space, the exit off the door spot in world axes.
TEST_F(RideTest, BoardingAndExitTakeTheModelOffsetInDifferentSpaces) {
  auto root = Part("Turned", nullptr, Vector3(10, 0, 0));
  root->SetRotation(Engine::Euler(0, 90, 0));
  auto seatTransform = Part("Seat", root.get());
  auto seat = seatTransform->gameObject()->AddComponent<HelicopterSitSpot>();
  seat->sitPoint = Part("SitPoint", seatTransform.get(), Vector3(0, 1, 0));
  seat->startSitPoint = Part("StartSitPoint", seatTransform.get(), Vector3(2, 0, 0));
  EXPECT_EQ(seat->AnimationOffset(), Vector3(1.38f, 0.08f, 0.52f));
  EXPECT_LT(Engine::Distance(seat->EnterTarget(), Vector3(9.48f, 0.92f, 1.38f)), 1e-4f);
  EXPECT_LT(Engine::Distance(seat->ExitTarget(), Vector3(8.62f, -0.08f, -2.52f)), 1e-4f);
}

TEST_F(RideTest, SeatingMovesTheRootOntoTheAnimatedModel) {
  auto model = Part("Model", hero->transform(), Vector3(1, 0, 2));
  model->SetLocalRotation(Engine::Euler(0, 30, 0));
  auto visual = model->gameObject()->AddComponent<Core::Characters::CharacterModel>();
  hero->characterModel = visual;
  const Vector3 was = model->position();
  heli.seat->SetTransformToModelPosition(hero.get());
  EXPECT_LT(Engine::Distance(hero->transform()->position(), was), 1e-4f);
  EXPECT_LT(Engine::Angle(hero->transform()->rotation(), Engine::Euler(0, 30, 0)), 0.01f);
  EXPECT_EQ(model->localPosition(), Vector3(0.0f));
  EXPECT_LT(Engine::Angle(model->localRotation(), Engine::Quat::identity), 0.01f);
}

// The flying loop is a delayed call of the helicopter: once the helicopter is gone, it never
// starts, even though its sound lists are still there.
TEST_F(RideTest, AFlyingSoundPendingWhenTheHelicopterGoesNeverStarts) {
  heli.controller->Mount(hero.get());
  Advance(1.0);
  Engine::Object::Destroy(heli.controller.get());
  Advance(5.0);
  EXPECT_TRUE(heli.audio);
  EXPECT_FALSE(heli.audio->flyingSoundLoop);
  EXPECT_FALSE(IsPlaying("flying"));
}

TEST_F(RideTest, WithSoundsSwitchedOffNothingIsKeptAndStoppingIsHarmless) {
  audio.remoteData.IsSoundsEnabled = false;
  heli.audio->PlayFlyingSound();
  heli.audio->PlayEndEngineSound();
  EXPECT_FALSE(heli.audio->flyingSoundLoop);
  EXPECT_FALSE(heli.audio->endEngineSoundPlayer);
  heli.audio->StopFlyingSound();
  heli.audio->StopEndEngineSound();
  EXPECT_TRUE(Playing().empty());
}

TEST_F(RideTest, BoardingAgainCutsTheEngineSoundOfTheLastLanding) {
  heli.audio->PlayEndEngineSound();
  ASSERT_TRUE(IsPlaying("end"));
  heli.controller->Mount(hero.get());
  EXPECT_FALSE(IsPlaying("end"));
  EXPECT_FALSE(heli.audio->endEngineSoundPlayer);
}

// The end sound's player went back to its pool by itself and now plays another sound: stopping
// the end sound leaves that one alone.
TEST_F(RideTest, AnEndSoundThatFinishedIsForgottenAndItsReusedPlayerIsLeftAlone) {
  heli.audio->PlayEndEngineSound();
  Advance(3.5);
  EXPECT_FALSE(heli.audio->endEngineSoundPlayer);
  heli.audio->PlayEnterDoorSound();
  ASSERT_TRUE(IsPlaying("door in"));
  heli.audio->StopEndEngineSound();
  EXPECT_TRUE(IsPlaying("door in"));
}

TEST_F(RideTest, EachPlayPicksAPresentEntryAndAnEmptyListPlaysNothing) {
  heli.audio->enterDoorSounds = {nullptr, Sound("only", 1.0f), nullptr};
  heli.audio->exitDoorSounds = {nullptr};
  heli.audio->PlayEnterDoorSound();
  heli.audio->PlayExitDoorSound();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"only"}));
}

}  // namespace
}  // namespace HelicopterTests
