/*
 * Exercises visual effects on their own and the components that set them off when a stuff is
 * upgraded or shown in a style. The plain effects are played, given some time and stopped, and
 * then the transform, the line or the emission is compared with what is expected. The upgrade
 * tests drive a stuff through StartUpgrade or ChangeVisualStyle and watch what reacts. Reacting
 * components are filled in on a switched-off object and switched on afterwards, so they wake with
 * their fields set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "StuffFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Effects/HitsEffect.h"
#include "game/Core/Effects/LineRendererEffect.h"
#include "game/Core/Effects/LoopRotateEffect.h"
#include "game/Core/Effects/ParticleEffect.h"
#include "game/Core/Effects/ShakeEffect.h"
#include "game/Core/Effects/UpgradableEffect.h"
#include "game/Core/Interactable/InteractionBehavior/ManageEffect_InteractionBehavior.h"
#include "game/Helpers/LoopAnimations/LoopScaleAnim.h"

namespace UpgradeTest {
namespace {

using Engine::Ptr;
using Engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

class EffectsTest : public StuffTest {};

TEST_F(EffectsTest, ASecondShakeDuringAPunchStartsAnotherAndStopRestoresTheScaleOfTheLatestPlay) {
  auto go = Engine::GameObject::Create("Shaken");
  auto shake = go->AddComponent<Core::Effects::ShakeEffect>();
  shake->shakePreset.strength = Vector3(0.5f);
  shake->shakePreset.duration = 1.0f;
  shake->Play();
  // 0.3 s into a punch of 1 s leaves the scale away from 1. The assert below guards this: with a
  // scale of 1 here, the last check could not tell the two plays apart.
  Advance(0.3);
  const Vector3 midPunch = go->transform()->localScale();
  ASSERT_GT(Engine::Distance(midPunch, Vector3(1.0f)), 1e-3f) << "the first punch is under way";
  shake->Play();
  EXPECT_TRUE(shake->shakeTween.IsActive());
  // Each Play records the scale it finds, so Stop returns to midPunch and not to 1.
  shake->Stop();
  ExpectNear(go->transform()->localScale(), midPunch, "the scale remembered at the second Play");
}

TEST_F(EffectsTest, ADefaultLoopRotationTurnsByItsAngleEverySecondWithoutEndAndStopTurnsBack) {
  auto go = Engine::GameObject::Create("Spinner");
  auto spin = go->AddComponent<Core::Effects::LoopRotateEffect>();
  spin->rotationAngle = Vector3(0.0f, 90.0f, 0.0f);
  spin->Play();
  Advance(0.5);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 45.0f, 1.0f);
  // At 90 degrees a second, 0.5 s gives 45 and 1.5 s gives 135. That is past the end of the first
  // loop, where a loop starting again from zero would read 45.
  Advance(1.0);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 135.0f, 1.0f) << "each loop adds to the last";
  spin->Stop();
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(EffectsTest, HitsWithoutUpdatingTheStartScaleRestoreTheScaleOfCreation) {
  auto go = Engine::GameObject::Create("Hit");
  go->SetActive(false);
  auto hits = go->AddComponent<Core::Effects::HitsEffect>();
  hits->objectToHit = go->transform();
  hits->isUpdateStartScale = false;
  go->SetActive(true);
  // Scaled only after the object has woken at 1, so the scale of creation and the scale at Play
  // differ and the last check shows which one Stop restores.
  go->transform()->SetLocalScale(Vector3(2.0f));
  hits->Play();
  EXPECT_TRUE(hits->IsPlaying());
  Advance(0.1);
  hits->Stop();
  EXPECT_FALSE(hits->IsPlaying());
  ExpectNear(go->transform()->localScale(), Vector3(1.0f), "the scale it had when created");
}

TEST_F(EffectsTest, ALoopScaleStopsAtItsStartScaleAndAStraightLineCopiesItsPoints) {
  auto go = Engine::GameObject::Create("Pulse");
  auto pulse = go->AddComponent<LoopScaleAnim>();
  pulse->Play();
  Advance(0.7);
  pulse->Stop();
  ExpectNear(go->transform()->localScale(), Vector3(1.0f), "reset");

  auto lineGo = Engine::GameObject::Create("Line");
  lineGo->SetActive(false);
  auto renderer = lineGo->AddComponent<Engine::LineRenderer>();
  // The effect is not handed the renderer; it finds the one on its own object.
  auto line = lineGo->AddComponent<Core::Effects::LineRendererEffect>();
  for (float x : {1.0f, 2.0f, 5.0f}) {
    auto p = Engine::GameObject::Create("P");
    p->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    line->points.push_back(p->transform());
  }
  lineGo->SetActive(true);
  EXPECT_EQ(renderer->positionCount(), 3);
  // The third point moves from 5 to 7, and a single frame is enough for the line to show it.
  line->points[2]->SetPosition(Vector3(7.0f, 0.0f, 0.0f));
  Step();
  ASSERT_EQ(renderer->positionCount(), 3);
  EXPECT_FLOAT_EQ(renderer->GetPosition(2).x, 7.0f) << "followed every frame";
}

TEST_F(EffectsTest, AStepPlaysOrStopsItsEffectsAndCompletesAtOnce) {
  using Step = Core::Interactable::InteractionBehavior::ManageEffect_InteractionBehavior;
  auto go = Engine::GameObject::Create("Effect");
  auto particles = go->AddComponent<Engine::ParticleSystem>();
  auto burst = go->AddComponent<Core::Effects::ParticleEffect>();
  // Starts from a stopped and empty system, so that any emission seen later comes from the step.
  particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  auto step = Engine::GameObject::Create("Step")->AddComponent<Step>();
  step->effects = {Ptr<Core::Effects::EffectBase>(burst.get())};
  int completed = 0;
  step->OnCompleteInteraction.Add([&](Core::Interactable::InteractionBehavior::InteractionBehaviorBase*) { ++completed; });
  // No time passes before the checks: the step completes inside the call, without waiting for the
  // effect to end. Counting completions, rather than setting a flag, also shows that each run
  // completes exactly once.
  step->DoNeedInteraction();
  EXPECT_TRUE(particles->isEmitting());
  EXPECT_EQ(completed, 1);
  step->mode = Step::Mode::Stop;
  step->DoNeedInteraction();
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_EQ(completed, 2);
}

class UpgradeAnimationTest : public StuffTest {
 protected:
  // Builds a bump for one object, with presets and lists set before it wakes. It also replaces the
  // fixture's hidden and shown objects, which start in their resting states: hidden on, shown off.
  Ptr<Core::OnStuffUpgradeBehavior> Bump(const Ptr<Core::UpgradableStuff>& stuff, Engine::Transform* object) {
    auto go = Engine::GameObject::Create("Bump");
    go->SetActive(false);
    auto bump = go->AddComponent<Core::OnStuffUpgradeBehavior>();
    bump->upgradableStuff = stuff;
    // The curve runs from 0 to 1 at half time and back to 0, so every animation ends where it
    // began. With a duration of 0.4 s the peak comes at 0.2 s.
    const Engine::AnimationCurve outAndBack({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    bump->moveAnimPreset = {Vector3(0.0f, 1.0f, 0.0f), false, 0.4f, outAndBack};
    bump->rotateAnimPreset = {Vector3(0.0f, 30.0f, 0.0f), false, 0.4f, outAndBack};
    bump->scaleAnimPreset = {Vector3(0.5f), false, 0.4f, outAndBack};
    bump->animatedObjects = {object};
    hidden = Engine::GameObject::Create("Hidden");
    shown = Engine::GameObject::Create("Shown");
    shown->SetActive(false);
    bump->hideWhileUpgrade = {hidden};
    bump->showWhileUpgrade = {shown};
    go->SetActive(true);
    Step();  // the first frame adds the authored objects
    return bump;
  }
  Ptr<Engine::GameObject> hidden, shown;
};

TEST_F(UpgradeAnimationTest, EveryStyleShownBumpsAllThreeAtOnceEndingTheLastAndTheObjectsNeverDrift) {
  auto stuff = MakeStuff(1);
  auto box = Engine::GameObject::Create("Box");
  box->transform()->SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
  auto bump = Bump(stuff, box->transform());
  // A new style comes every 0.15 s while a bump lasts 0.4 s, so the second and third start with
  // the box still displaced. If a bump took that displaced pose as its start, the error would stay
  // after the last one and the final position would miss (1, 0, 0).
  for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_1}) {
    stuff->ChangeVisualStyle(style, false);
    Advance(0.15);
    const auto& t = *box->transform();
    // At 0.15 s the bump is close to its peak of 1 unit, 30 degrees and half the scale again, so
    // these low limits only ask that all three are running together.
    EXPECT_GT(t.localPosition().y, 0.1f);
    EXPECT_GT(t.localEulerAngles().y, 1.0f);
    EXPECT_GT(t.localScale().x, 1.05f);
  }
  Advance(1.0);
  ExpectNear(box->transform()->localPosition(), Vector3(1.0f, 0.0f, 0.0f), "position");
  ExpectNear(box->transform()->localScale(), Vector3(1.0f), "scale");
  EXPECT_NEAR(box->transform()->localEulerAngles().y, 0.0f, 1e-2f);
}

TEST_F(UpgradeAnimationTest, AnIgnoredLevelShowsNoBumpButStillSwitchesItsListsUntilAPlaceHandsOverItsCustomer) {
  // Starting from level 0 makes the first upgrade reach level 1, the ignored one.
  auto stuff = MakeStuff(0);
  auto box = Engine::GameObject::Create("Box");
  auto bump = Bump(stuff, box->transform());
  bump->ignoreAnimation = true;
  bump->ignoredLevels = {1};
  // The lists switch inside this call. They switch back when the automatic style choice completes
  // the upgrade after a tenth of a second, so the test looks once at 0.05 s, before that, and once
  // at 0.25 s, after it.
  stuff->StartUpgrade();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  Advance(0.05);
  ExpectNear(box->transform()->localScale(), Vector3(1.0f), "no bump at level 1");
  Advance(0.2);
  EXPECT_FALSE(shown->activeSelf()) << "the upgrade completed";
  EXPECT_TRUE(hidden->activeSelf());

  // A place hands over its customer with no lists: the customer bumps first, and the lists stop switching.
  auto customer = Engine::GameObject::Create("Customer");
  bump->Setup(customer->transform(), {}, {});
  // The two entries are the customer and the box, which was added in the bump's first frame and
  // now comes second.
  ASSERT_EQ(bump->animateWhileUpgrade.size(), 2u);
  EXPECT_EQ(bump->animateWhileUpgrade[0].get(), customer->transform());
  bump->ignoreAnimation = false;
  // With both lists now empty, this upgrade leaves the two objects as the first one left them,
  // even right after the call that switched them before.
  stuff->StartUpgrade();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(UpgradeAnimationTest, TheEffectsOfTheLevelAndStylePlayOnEveryStyleShownAndAreNeverStopped) {
  auto stuff = MakeStuff(1);
  auto burstGo = Engine::GameObject::Create("Burst");
  auto particles = burstGo->AddComponent<Engine::ParticleSystem>();
  auto burst = burstGo->AddComponent<Core::Effects::ParticleEffect>();
  particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  auto go = Engine::GameObject::Create("Effects");
  go->SetActive(false);
  auto effects = go->AddComponent<Core::Effects::UpgradableEffect>();
  effects->upgradableStuff = stuff;
  // The only entry is for Style_2 and there is none for any style, so Style_1 has nothing to play.
  auto onlyTwo = std::make_shared<Core::Effects::UpgradableEffect::EffectNode>();
  onlyTwo->Style = StyleType::Style_2;
  onlyTwo->Effects = {Ptr<Core::Effects::EffectBase>(burst.get())};
  effects->effects = {Core::UpgradableNode<Core::Effects::UpgradableEffect::EffectNode>(1, {onlyTwo})};
  go->SetActive(true);

  stuff->ChangeVisualStyle(StyleType::Style_1, false);
  EXPECT_FALSE(particles->isPlaying()) << "no entry for Style_1";
  stuff->ChangeVisualStyle(StyleType::Style_2, false);
  EXPECT_TRUE(particles->isPlaying());
  // Going back to a style without an entry starts nothing and also leaves the running effect
  // alone.
  stuff->ChangeVisualStyle(StyleType::Style_1, false);
  Advance(0.5);
  EXPECT_TRUE(particles->isPlaying()) << "nothing stops it";
}

}  // namespace
}  // namespace UpgradeTest
