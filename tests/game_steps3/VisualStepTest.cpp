/*
 * Tests steps that change what the player sees: colours, skins, effects, bars and the state, size
 * or place of objects. A table of cases builds each step through a factory and compares the time
 * to its completion with an expected one. The other tests set up a small scene, start the step
 * through Init, DoNeedInteraction or CompleteImmediately and look at the objects afterwards. No
 * carrier or area takes part. Run does the timing on the unscaled clock, so it also works for a
 * step that has to finish while the game's time stands still.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StepFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeMaterialColor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeSkin_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/DisableTransforms_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/EnableTransforms_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/PlayVfx_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressBarCounterSetCount_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressBarHide_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ProgressBarShow_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ScaleTransforms_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SkinnedMeshChanger_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/StopVfx_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transform_InteractionBehavior.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;

namespace Steps3 {
namespace {

class VisualStepTest : public StepTest {
 protected:
  Ptr<Transform> Item(const std::string& name) { return GameObject::Create(name)->transform(); }
  // Starts the step and returns the unscaled seconds until it completes. If no completion comes
  // within the 4 s limit, at stays -1 and the result is negative, which no expected time matches.
  double Run(InteractionBehaviorBase& step, bool gameTimeStopped = false) {
    // With a scale of zero, a step that waits on game time makes no progress, so only a wait in
    // real time can end.
    if (gameTimeStopped) Time::SetTimeScale(0.0f);
    const double start = Time::unscaledTimeAsDouble();
    double at = -1.0;
    // Added before the start, because some steps complete inside DoNeedInteraction.
    const auto id = step.OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { at = Time::unscaledTimeAsDouble(); });
    step.DoNeedInteraction();
    RunUntil([&] { return at >= 0.0; }, 4.0);
    // The handler refers to a local of this function, so it must go before the return. A later run
    // or completion of the same step would otherwise write to a dead variable.
    step.OnCompleteInteraction.Remove(id);
    // Put back whether or not it was changed, so the rest of the test and a further Run see normal
    // time.
    Time::SetTimeScale(1.0f);
    return at - start;
  }
};

// ---- Completion timings --------------------------------------------------------------------

struct VisualCase {
  std::string name;
  // A factory and not a finished step: the cases are created when the tests are registered, before
  // a fixture has set up its world. It takes the base fixture because VisualTimingTest is declared
  // further down; the factories cast back to it.
  std::function<Ptr<InteractionBehaviorBase>(VisualStepTest&)> make;
  double completeAfter;  // 0: inside the start
  bool realTime;         // runs with the game's time stopped
};

class VisualTimingTest : public VisualStepTest, public ::testing::WithParamInterface<VisualCase> {
 public:
  // NewStep is protected, and the factories are plain lambdas outside the class. This public
  // wrapper gives them a way in.
  template <class T>
  Ptr<T> Make(const std::string& name) {
    return NewStep<T>(name);
  }
};

TEST_P(VisualTimingTest, CompletesAsItsKindSays) {
  const VisualCase c = GetParam();
  auto step = c.make(*this);
  step->Init();
  // Frames move in steps, so a completion may be seen up to one frame of 1/60 s away from the
  // expected time. The small extra absorbs rounding.
  EXPECT_NEAR(c.completeAfter, Run(*step, c.realTime), 1.0 / 60.0 + 1e-6);
}

// Builds one colour row. The lambda copies wait and duration because it runs long after this
// function has returned.
VisualCase Colour(std::string name, bool wait, float duration, double after) {
  return {std::move(name),
          [=](VisualStepTest& t) {
            // The cast holds because the test body passes itself, a VisualTimingTest, to the
            // factory.
            auto step = static_cast<VisualTimingTest&>(t).Make<ChangeMaterialColor_InteractionBehavior>("Colour");
            auto renderer = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
            // The wall gets a material of its own, so the step has a colour to change.
            renderer->SetSharedMaterial(std::make_shared<Rendering::Material>());
            step->renderers = {renderer};
            step->waitCompleteAnimation = wait;
            step->duration = duration;
            return Ptr<InteractionBehaviorBase>(step.get());
          },
          after, false};
}

// The rows leave the lists of objects, effects and bars empty, apart from the colour ones, so the
// times come from the settings and a step with nothing to act on must still complete. For colours,
// waiting takes the 0.5 s duration and not waiting 0.01 s; a duration of 0.01 s gives 0.01 s even
// when waiting.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VisualTimingTest,
    ::testing::Values(
        Colour("ColourWaits", true, 0.5f, 0.5), Colour("ColourNoWait", false, 0.5f, 0.01),
        Colour("ColourTooShortToWait", true, 0.01f, 0.01),
        VisualCase{"EnableAnimated",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<EnableTransforms_InteractionBehavior>("Enable");
                     s->showTime = 0.3f;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.3, false},
        VisualCase{"EnableImmediately",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<EnableTransforms_InteractionBehavior>("Enable");
                     // An immediate enable completes inside the start, while the immediate disable
                     // below is expected after 0.01 s.
                     s->enableImmediately = true;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.0, false},
        VisualCase{"DisableImmediately",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<DisableTransforms_InteractionBehavior>("Disable");
                     s->disableImmediately = true;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.01, false},
        VisualCase{"DisableAnimated",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<DisableTransforms_InteractionBehavior>("Disable");
                     s->hideTime = 0.4f;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.4, false},
        VisualCase{"Scale",
                   [](VisualStepTest& t) {
                     return Ptr<InteractionBehaviorBase>(
                         static_cast<VisualTimingTest&>(t).Make<ScaleTransforms_InteractionBehavior>("Scale").get());
                   },
                   0.01, false},
        VisualCase{"PlayVfxRealTime",
                   [](VisualStepTest& t) {
                     // Runs with game time stopped. If the short wait before completion used game
                     // time, it would not end and Run would give up.
                     return Ptr<InteractionBehaviorBase>(
                         static_cast<VisualTimingTest&>(t).Make<PlayVfx_InteractionBehavior>("Play").get());
                   },
                   0.01, true},
        VisualCase{"StopVfx",
                   [](VisualStepTest& t) {
                     return Ptr<InteractionBehaviorBase>(
                         static_cast<VisualTimingTest&>(t).Make<StopVfx_InteractionBehavior>("Stop").get());
                   },
                   0.0, false},
        VisualCase{"SkinWithoutAnimation",
                   [](VisualStepTest& t) {
                     return Ptr<InteractionBehaviorBase>(
                         static_cast<VisualTimingTest&>(t).Make<ChangeSkin_InteractionBehavior>("Skin").get());
                   },
                   0.0, false},
        VisualCase{"SkinAnimated",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<ChangeSkin_InteractionBehavior>("Skin");
                     // The flag decides whether the time counts: the row above leaves it off and
                     // completes inside the start, this one waits its 0.6 s.
                     s->withAnimation = true;
                     s->changeAnimationTime = 0.6f;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.6, false},
        VisualCase{"DressAnimated",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<SkinnedMeshChanger_InteractionBehavior>("Dress");
                     s->withAnimation = true;
                     s->dressChangeAnimationTime = 0.4f;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.4, false},
        VisualCase{"DressAnimationWithoutTime",
                   [](VisualStepTest& t) {
                     auto s = static_cast<VisualTimingTest&>(t).Make<SkinnedMeshChanger_InteractionBehavior>("Dress");
                     // The animation is asked for but its time keeps the default, and the step is
                     // expected to complete inside the start and not wait.
                     s->withAnimation = true;
                     return Ptr<InteractionBehaviorBase>(s.get());
                   },
                   0.0, false},
        VisualCase{"BarShow",
                   [](VisualStepTest& t) {
                     return Ptr<InteractionBehaviorBase>(
                         static_cast<VisualTimingTest&>(t).Make<ProgressBarShow_InteractionBehavior>("Show").get());
                   },
                   0.0, false},
        VisualCase{"CounterSet",
                   [](VisualStepTest& t) {
                     return Ptr<InteractionBehaviorBase>(
                         static_cast<VisualTimingTest&>(t).Make<ProgressBarCounterSetCount_InteractionBehavior>("Count").get());
                   },
                   0.0, false}),
    [](const auto& info) { return info.param.name; });

// ---- Colours -------------------------------------------------------------------------------

TEST_F(VisualStepTest, ARepeatedColourChangeStartsFromWhereTheOldOneStopped) {
  auto go = GameObject::Create("Wall");
  auto renderer = go->AddComponent<MeshRenderer>();
  auto material = std::make_shared<Rendering::Material>();
  material->SetColor("_Tint", Color(0, 0, 0, 1));
  renderer->SetSharedMaterial(material);
  auto step = NewStep<ChangeMaterialColor_InteractionBehavior>("Paint");
  step->renderers = {renderer};
  // Makes the step write the named property; the checks read the same "_Tint".
  step->useShaderColorName = true;
  step->shaderColorName = "_Tint";
  step->color = Color(1, 1, 1, 1);
  step->duration = 1.0f;
  step->DoNeedInteraction();
  Advance(0.5);
  // Read from the renderer's own material. The wide bounds that follow ask only that the change is
  // under way, whatever curve it uses.
  const float half = renderer->material()->GetColor("_Tint").r;
  EXPECT_GT(half, 0.1f);
  EXPECT_LT(half, 0.9f);
  EXPECT_FLOAT_EQ(0.0f, material->GetColor("_Tint").r) << "the renderer's own copy changes, not the authored material";
  // The new target is the colour the wall began with. A restart that jumped to either end would
  // give 0 or 1 in the next check and not the half-way value.
  step->color = Color(0, 0, 0, 1);
  step->DoNeedInteraction();
  EXPECT_FLOAT_EQ(half, renderer->material()->GetColor("_Tint").r) << "the old tween stops where it is";
  // Slightly more than the 1 s duration, so the second change has ended.
  Advance(1.1);
  EXPECT_FLOAT_EQ(0.0f, renderer->material()->GetColor("_Tint").r);
}

// ---- Showing and hiding --------------------------------------------------------------------

TEST_F(VisualStepTest, ASkippingEnableCompletesAtOnceAndReportsTheEndOfThePopIn) {
  auto item = Item("Sign");
  auto step = NewStep<EnableTransforms_InteractionBehavior>("Enable");
  step->controllItems = {item};
  // Keeps Init from showing the item, so that what follows comes from the run.
  step->enableOnInit = false;
  step->skipComplete = true;
  step->showTime = 0.3f;
  std::vector<std::string> order;
  // Both handlers write to one list, which checks the order of the two events as well as their
  // number.
  step->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { order.push_back("complete"); });
  step->OnSkipCompleteInteraction().Add([&](InteractionBehaviorBase*) { order.push_back("end"); });
  step->Init();
  step->DoNeedInteraction();
  // Checked with no time advanced: completion comes inside the start, while the item is still at
  // scale zero and its pop-in lies ahead.
  EXPECT_EQ(std::vector<std::string>{"complete"}, order);
  EXPECT_EQ(Vector3(0.0f), item->localScale());
  // Past the 0.3 s show time, so the end of the pop-in has been reported.
  Advance(0.35);
  EXPECT_EQ((std::vector<std::string>{"complete", "end"}), order);
  EXPECT_TRUE(item->gameObject()->activeSelf());
}

TEST_F(VisualStepTest, AnAnimatedDisableLeavesObjectsInactiveAtScaleOneForALaterPlainEnable) {
  auto item = Item("Crate");
  auto hide = NewStep<DisableTransforms_InteractionBehavior>("Disable");
  hide->controllItems = {item};
  // Init leaves the crate visible, so the hiding is the work of the animated run.
  hide->disableOnInit = false;
  hide->Init();
  hide->DoNeedInteraction();
  // The hide time keeps its default, which has to fit into these 0.3 s.
  Advance(0.3);
  EXPECT_FALSE(item->gameObject()->activeSelf());
  // The scale is back at one although the object is inactive. The plain enable further down can
  // therefore show it at full size without an animation.
  EXPECT_EQ(Vector3(1.0f), item->localScale());
  auto show = NewStep<EnableTransforms_InteractionBehavior>("Enable");
  show->controllItems = {item};
  show->enableOnInit = false;
  show->enableImmediately = true;
  show->Init();
  show->DoNeedInteraction();
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(Vector3(1.0f), item->localScale());
}

TEST_F(VisualStepTest, LoadingAndSkippingPutObjectsInAKnownState) {
  auto item = Item("Lamp");
  auto show = NewStep<EnableTransforms_InteractionBehavior>("Enable");
  show->controllItems = {item};
  show->enabledScale = Vector3(2.0f);
  auto hide = NewStep<DisableTransforms_InteractionBehavior>("Disable");
  hide->controllItems = {item};
  hide->disabledScale = Vector3(0.5f);
  // The load flag keeps its default, and Init alone hides the item and gives it the disabled
  // scale.
  hide->Init();
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(Vector3(0.5f), item->localScale());
  // Both steps control the same lamp, so the one initialised last decides its state. Swapping the
  // two Init calls would leave it hidden.
  show->Init();
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(Vector3(2.0f), item->localScale());
  // Skipping applies the end state with no time passing and reports a completion.
  hide->CompleteImmediately();
  EXPECT_FALSE(item->gameObject()->activeSelf());
  show->CompleteImmediately();
  EXPECT_EQ(Vector3(2.0f), item->localScale());
  // The two skips are counted, the two Init calls are not.
  EXPECT_EQ(2, completions);
}

TEST_F(VisualStepTest, ScalingChildrenLeavesTheTargetAndAChildlessTargetUnchanged) {
  auto parent = Item("Shelf");
  auto child = Item("Box");
  child->SetParent(parent.get(), false);
  auto lonely = Item("Lonely");
  auto step = NewStep<ScaleTransforms_InteractionBehavior>("Scale");
  // With the last value set, an entry scales the children and not the target. The shelf keeps 1
  // while its box gets 3, and the target without children has nothing to change.
  step->scales = {{parent, Vector3(3.0f), true}, {lonely, Vector3(3.0f), true}};
  step->DoNeedInteraction();
  EXPECT_EQ(Vector3(1.0f), parent->localScale());
  EXPECT_EQ(Vector3(3.0f), child->localScale());
  EXPECT_EQ(Vector3(1.0f), lonely->localScale());
}

// ---- Moving and turning --------------------------------------------------------------------

TEST_F(VisualStepTest, AnAnimatedPositionAndAScaleAtOnceCompleteAfterThePosition) {
  auto item = Item("Cart");
  auto step = NewStep<Transform_InteractionBehavior>("Move");
  step->target = item;
  // Each kind of change has its own switch; a value whose switch is off is left alone.
  step->isPosition = true;
  step->position.Value = Vector3(4, 0, 0);
  step->position.Animated = true;
  step->position.Time = 2.0f;
  step->isScale = true;
  step->scale.Value = Vector3(1.0f);
  step->scale.Relative = true;
  // The position takes 2 s and the scale is set at once. The step completes with its animated
  // part, not with the first change that is done.
  EXPECT_NEAR(2.0, Run(*step), 1.0 / 60.0 + 1e-6);
  // One plus one gives two. A relative scale that multiplied would have stayed at one.
  EXPECT_EQ(Vector3(2.0f), item->localScale()) << "relative: added at once";
  EXPECT_NEAR(4.0f, item->position().x, 1e-4f);

  step->position.Animated = false;
  // The value is still 4, so the second run goes from 4 to 8.
  step->position.Relative = true;
  // Switched off, since another relative run would add one more and make the scale three.
  step->isScale = false;
  step->isRotation = true;
  step->rotation.Value = Vector3(0, 90, 0);
  step->rotation.Relative = true;
  // The clock does not move within the call, so the difference is practically zero. The tight
  // tolerance rules out even one frame of waiting.
  EXPECT_NEAR(0.0, Run(*step), 1e-9) << "nothing animated: at once";
  EXPECT_NEAR(8.0f, item->position().x, 1e-4f);
  EXPECT_NEAR(90.0f, item->eulerAngles().y, 1e-3f);
}

// ---- Bars ----------------------------------------------------------------------------------

TEST_F(VisualStepTest, AFullCounterShowsTheCompleteColourAndTheCheckMark) {
  auto counter = TestSupport::BuildBar<Core::UI::ProgressBarCounter>({.name = "Counter"});
  auto textGo = GameObject::Create("CounterText");
  textGo->transform()->SetParent(counter->transform(), false);
  counter->counterText = textGo->AddComponent<UI::Text>();
  counter->checkMark = GameObject::Create("Check")->AddComponent<UI::Image>();
  // Starts inactive, so a visible check mark later can only come from the step.
  counter->checkMark->gameObject()->SetActive(false);
  // The step reads both numbers from this storage when it runs, so the test changes the count here
  // and not on the step.
  auto storage = GameObject::Create("Storage")->AddComponent<ProgressCounterStorage>();
  storage->maxCount = 3;
  storage->currentCount = 2;
  auto step = NewStep<ProgressBarCounterSetCount_InteractionBehavior>("Count");
  step->counter = counter;
  step->counterStorage = storage;
  step->DoNeedInteraction();
  // Two of three: the text is written, but the mark stays off because the count is below the
  // maximum.
  EXPECT_EQ("2/3", counter->counterText->text());
  EXPECT_FALSE(counter->checkMark->gameObject()->activeSelf());
  storage->currentCount = 3;
  // Skipping updates the bar as a run does. With 3 of 3 the mark appears and the text takes the
  // complete colour.
  step->CompleteImmediately();
  EXPECT_EQ("3/3", counter->counterText->text());
  EXPECT_TRUE(counter->checkMark->gameObject()->activeSelf());
  EXPECT_EQ(counter->counterCompleteColor, counter->counterText->color());
}

TEST_F(VisualStepTest, BarsAreShownAndHiddenOnLoadAndOnRun) {
  auto bar = TestSupport::BuildBar({.name = "Bar"});
  auto hide = NewStep<ProgressBarHide_InteractionBehavior>("Hide");
  hide->progressBar = bar;
  // Without an animation the content can be checked directly after the call.
  hide->hideImmediately = true;
  auto show = NewStep<ProgressBarShow_InteractionBehavior>("Show");
  show->progressBar = bar;
  show->showOnInit = true;
  // Loading shows the bar but reports no completion, which matters for the count at the end.
  show->Init();
  Advance(0.5);
  EXPECT_TRUE(bar->content->gameObject()->activeSelf());
  hide->DoNeedInteraction();
  EXPECT_FALSE(bar->content->gameObject()->activeSelf());
  // The step still has its own progressBar set, but with this source it looks for the customer's
  // bar.
  show->getProgressBarFrom = ProgressBarGetter::Actor;  // no served customer: nothing shown
  show->DoNeedInteraction();
  EXPECT_FALSE(bar->content->gameObject()->activeSelf());
  // One from the hide and one from the show that found no bar: a missing bar does not hold up the
  // sequence of steps.
  EXPECT_EQ(2, completions);
}

}  // namespace
}  // namespace Steps3
