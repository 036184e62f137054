/*
 * Runs tutorial steps by hand and checks which overlay each puts on screen and when it reports
 * itself complete. NewStep ties each step to one shared counter, so the expected numbers run on
 * through a test. The steps for the cover, the title, the drag hint and the plain unmask complete
 * as they start, and their overlay lives on in a provider without them. The safe show and the hide
 * wait complete only once their target exists or the overlay has been removed. The unmask overlay
 * belongs to a static provider, so a test hides it and lets time pass before it checks the next
 * case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/HintTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/ScreenSwitchTasks.h"
#include "game/Core/TaskSystem/Tasks/UI_Task/UnmaskTasks.h"
#include "game/Core/UI/Tutorial/BlackScreenUI.h"
#include "game/Core/UI/Tutorial/CityUI.h"
#include "game/Core/UI/Tutorial/DragToMoveTutorialUI.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Core/UI/Tutorial/UnmaskTargetProvider.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::UI::Providers::TutorialUIProvider;
using Core::UI::Providers::TutorialUnmaskUIProvider;
using Engine::GameObject;

// Gives its transform only once the test says it exists.
class LateTarget : public Core::UI::UnmaskTargetProvider {
 public:
  // Counts failed looks as well, so the tests can read the polling pace from asked.
  Engine::Transform* GetTarget() override {
    ++asked;
    return ready ? transform() : nullptr;
  }
  bool ready = false;
  int asked = 0;
};

// Steps run by hand, each counting its completions.
class TutorialOverlayTasksTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // Only the drag hint gets a template here. The cover and the title come up without one too,
    // and a test that needs their content sets the templates itself.
    tutorial.dragToMoveTutorialUIPrefab = Engine::UI::UITemplate("DragToMoveTutorialUI", [](GameObject& root) {
      auto hint = root.AddComponent<Core::TaskSystem::DragToMoveTutorialUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      hint->content = content->AddComponent<Engine::UI::CanvasGroup>();
      content->SetActive(false);
      hint->tutorialHand = Engine::UI::CreateUIObject("Hand", content->transform())->transform();
      hint->fadeTime = 0.5f;
    });
    tutorial.ManualAwake();
  }
  void TearDown() override {
    // The stick's position is shared between injectors, so this fresh one can release what a test
    // pushed, and no later test starts with the stick held.
    Engine::InputInjector().ReleaseJoystick();
    // A static pointer to the provider in this fixture, cleared before that provider is destroyed.
    TutorialUIProvider::Instance = nullptr;
    UIFixture::TearDown();
  }
  // Returns a step that is initialised but not started. The handler is attached before Init, so no
  // completion is missed, and the object lives on until a test destroys it.
  template <class T>
  Engine::Ptr<T> NewStep(const std::string& name = "Step") {
    auto step = GameObject::Create(name)->AddComponent<T>();
    step->OnComplete().Add([this](Core::TaskSystem::TaskBase*) { ++completions; });
    step->Init();
    return step;
  }

  TutorialUIProvider tutorial;
  int completions = 0;
};

TEST_F(TutorialOverlayTasksTest, TheBlackScreenAndTheCityTitleAreSwitchedAndCompleteAtOnce) {
  auto cover = NewStep<BlackScreenUIActiveTask>();
  cover->StartTask();
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(tutorial.spawnedBlackScreenUI);
  // A second handle, to tell the provider letting go of the cover from the cover being destroyed.
  auto shown = tutorial.spawnedBlackScreenUI;
  EXPECT_TRUE(shown->gameObject()->activeSelf());
  // A second start completes again, bringing the counter to 2, but keeps the cover that is already
  // there; the uncovering step then makes it 3.
  cover->StartTask();
  EXPECT_EQ(tutorial.spawnedBlackScreenUI.get(), shown.get()) << "made once";

  auto uncover = NewStep<BlackScreenUIActiveTask>();
  uncover->isActive = false;
  uncover->StartTask();
  EXPECT_EQ(completions, 3);
  Advance(0.45);
  EXPECT_TRUE(tutorial.spawnedBlackScreenUI) << "it fades for 0.5 s";
  // 0.45 + 0.1 = 0.55 s, past the fade: the provider has let go of the cover, and the object
  // itself follows with the next frame.
  Advance(0.1);
  EXPECT_FALSE(tutorial.spawnedBlackScreenUI);
  Step();
  EXPECT_FALSE(shown);
  // Hiding with no cover on screen still completes, or the list of steps would be stuck here.
  uncover->StartTask();  // nothing left to hide
  EXPECT_EQ(completions, 4);

  // The title types for 0.5 s, stays 1.5 s, then hides itself and fades for 0.5 s.
  auto title = NewStep<CityTutorialUIActiveTask>();
  title->StartTask();
  EXPECT_EQ(completions, 5);
  ASSERT_TRUE(tutorial.spawnedCityUI);
  EXPECT_TRUE(tutorial.spawnedCityUI->IsShowed());
  // Typing and holding take 0.5 + 1.5 = 2.0 s. At 1.95 s the title still counts as shown, and at
  // 2.05 s it has begun to hide.
  Advance(1.95);
  EXPECT_TRUE(tutorial.spawnedCityUI->IsShowed());
  Advance(0.1);
  ASSERT_TRUE(tutorial.spawnedCityUI);
  EXPECT_FALSE(tutorial.spawnedCityUI->IsShowed()) << "fading";
  // 2.55 s in all, past the end of the fade at 2.5 s.
  Advance(0.5);
  EXPECT_FALSE(tutorial.spawnedCityUI);

  // Hidden by a step before its own hide.
  title->StartTask();
  auto untitle = NewStep<CityTutorialUIActiveTask>();
  untitle->isActive = false;
  untitle->StartTask();
  // The fade of the early hide lasts 0.5 s, so the title is gone well before its own hide would
  // fall due at 2.0 s.
  Advance(0.55);
  EXPECT_FALSE(tutorial.spawnedCityUI);
  // Passes that moment, at 3.55 s in all, to show that the late hide neither fails nor brings the
  // title back.
  Advance(3.0);
  EXPECT_FALSE(tutorial.spawnedCityUI) << "the title's own hide finds nothing";
}

// With their templates: the cover is opaque at once and fades out before it goes; the title types
// its text in, holds it and fades out; both are laid out under the overlays' draw order.
TEST_F(TutorialOverlayTasksTest, TheCoverAndTheTitleFromTheirTemplatesFadeAndTypeAsAuthored) {
  // Set before the first Show, so that the overlays are built from these templates.
  tutorial.blackScreenUIPrefab = Engine::UI::UITemplate("BlackScreenUI", [](GameObject& root) {
    auto cover = root.AddComponent<Core::UI::BlackScreenUI>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    content->SetActive(false);
    cover->content = content->AddComponent<Engine::UI::CanvasGroup>();
  });
  tutorial.cityUIPrefab = Engine::UI::UITemplate("CityUI", [](GameObject& root) {
    auto title = root.AddComponent<Core::UI::CityUI>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    content->SetActive(false);
    title->content = content->AddComponent<Engine::UI::CanvasGroup>();
    title->text = Engine::UI::CreateUIObject("Title", content->transform())->AddComponent<Engine::UI::Text>();
    title->text->SetText("Welcome");
  });

  TutorialUIProvider::BlackScreenUI_Show();
  auto cover = tutorial.spawnedBlackScreenUI;
  ASSERT_TRUE(cover && cover->content);
  EXPECT_TRUE(cover->content->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(cover->content->alpha(), 1.0f) << "opaque at once";
  EXPECT_NE(cover->transform()->parent(), nullptr) << "laid out under the UI root";
  TutorialUIProvider::BlackScreenUI_Hide();
  // Half of the 0.5 s fade. The wide bounds of 0.2 and 0.8 ask only that the fade is under way,
  // not for an exact curve.
  Advance(0.25);
  EXPECT_GT(cover->content->alpha(), 0.2f);
  EXPECT_LT(cover->content->alpha(), 0.8f) << "half way through its fade";
  Advance(0.3);
  Step();
  EXPECT_FALSE(cover) << "gone after the fade";

  TutorialUIProvider::CityUI_Show();
  auto title = tutorial.spawnedCityUI;
  ASSERT_TRUE(title && title->text);
  // The template already holds "Welcome"; showing the title empties the text and then types it
  // back in.
  EXPECT_EQ(title->text->text(), "") << "typed from nothing";
  Advance(0.6);
  EXPECT_EQ(title->text->text(), "Welcome");
  EXPECT_FLOAT_EQ(title->content->alpha(), 1.0f);
  // 0.6 + 1.5 = 2.1 s, just after the title starts to hide at 2.0 s; the next wait reaches 2.65 s,
  // past the end of its fade.
  Advance(1.5);
  EXPECT_FALSE(title->IsShowed()) << "hiding after 0.5 s of typing and 1.5 s on screen";
  Advance(0.55);
  Step();
  EXPECT_FALSE(title) << "faded out and gone";
}

TEST_F(TutorialOverlayTasksTest, TheDragHintGoesOnlyWhenTheStickIsPushedHalfWayAfterTheStepsEnd) {
  auto drag = NewStep<DragToMoveTutorialTask>();
  drag->StartTask();
  EXPECT_EQ(completions, 1) << "without waiting for input";
  ASSERT_TRUE(tutorial.spawnedDragToMoveTutorialUI);
  // The step goes before the stick moves, so what hides the hint must not depend on the step's
  // object.
  Engine::Object::Destroy(drag->gameObject());
  Engine::InputInjector injector;
  injector.SetJoystick({0.45f, 0.0f});
  Advance(1.0);
  EXPECT_TRUE(tutorial.spawnedDragToMoveTutorialUI) << "below half the stick";
  // Exactly 0.5 is enough, so the limit itself counts as pushed.
  injector.SetJoystick({0.5f, 0.0f});
  Advance(1.0);
  EXPECT_FALSE(tutorial.spawnedDragToMoveTutorialUI) << "hidden and faded out, with its step long gone";
}

TEST_F(TutorialOverlayTasksTest, TheOverlayIsShownAtStartAndOnAResumedListOnlyWhenAsked) {
  auto target = GameObject::Create("Button");
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replayed when asked" : "not replayed");
    auto show = NewStep<ShowTutorialUnmaskTask>();
    show->settings.target = target->transform();
    // Off, a step passed over by immediate completion leaves no overlay; on, it shows the overlay
    // again.
    show->useCompleteImmediately = replay;
    show->CompleteTaskImmediately();
    EXPECT_EQ(TutorialUnmaskUIProvider::Window() != nullptr, replay);
    // Called in both passes; the wait lets a shown overlay go, so the next pass starts with none.
    TutorialUnmaskUIProvider::Hide();
    Advance(2.0);
  }
  // Forgets the completions of the loop above, so the counts below start from 0.
  completions = 0;
  auto show = NewStep<ShowTutorialUnmaskTask>();
  show->StartTask();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(TutorialUnmaskUIProvider::Window());
  auto hide = NewStep<HideTutorialUnmaskTask>();
  hide->StartTask();
  EXPECT_EQ(completions, 2);
  Advance(2.0);
  EXPECT_FALSE(TutorialUnmaskUIProvider::Window());
}

TEST_F(TutorialOverlayTasksTest, TheSafeShowPollsEveryFifthOfASecondUntilItsTargetExists) {
  // The provider is a component on its own object and starts with no target to give.
  auto button = GameObject::Create("Button")->AddComponent<LateTarget>();
  auto show = NewStep<SafeShowTutorialUnmask>();
  show->settings.withTargetProvider = true;
  show->settings.targetProvider = button;
  show->StartTask();
  EXPECT_EQ(button->asked, 1) << "the first look is inside the start";
  EXPECT_EQ(completions, 0);
  Advance(0.18);
  EXPECT_EQ(button->asked, 1);
  // 0.18 + 0.02 reaches 0.2 s, the polling interval, and brings the second look.
  Advance(0.02);
  EXPECT_EQ(button->asked, 2);
  Advance(0.2);
  EXPECT_EQ(button->asked, 3);
  // Nothing tells the step about this; it finds out at its next look, which is why no window is up
  // yet.
  button->ready = true;
  EXPECT_FALSE(TutorialUnmaskUIProvider::Window());
  Advance(0.2);
  EXPECT_EQ(completions, 1) << "on the first look that finds it";
  EXPECT_TRUE(TutorialUnmaskUIProvider::Window());
  // Five more intervals: once the target is found, the step neither completes again nor goes on
  // looking for it.
  Advance(1.0);
  EXPECT_EQ(completions, 1);
  TutorialUnmaskUIProvider::Hide();
  Advance(2.0);

  // Immediate completion shows it without waiting; a step whose object goes stops looking.
  auto replayed = NewStep<SafeShowTutorialUnmask>();
  // No target is set here, so the overlay can appear only because the step does not wait for one.
  replayed->useCompleteImmediately = true;
  replayed->CompleteTaskImmediately();
  EXPECT_TRUE(TutorialUnmaskUIProvider::Window());
  TutorialUnmaskUIProvider::Hide();
  Advance(2.0);
  // Takes the target away again, so the next step is still polling when it is destroyed.
  button->ready = false;
  auto waiting = NewStep<SafeShowTutorialUnmask>();
  waiting->settings.withTargetProvider = true;
  waiting->settings.targetProvider = button;
  waiting->StartTask();
  // Read after the start, which has already looked once. The second after the destruction would
  // hold five more looks if the polling went on.
  const int asked = button->asked;
  Engine::Object::Destroy(waiting->gameObject());
  Advance(1.0);
  EXPECT_EQ(button->asked, asked);
}

TEST_F(TutorialOverlayTasksTest, TheHideWaitCompletesAtStartWithoutAnOverlayOrOnceItIsRemoved) {
  auto wait = NewStep<WaitHideTutorialUnmaskTask>();
  wait->StartTask();
  EXPECT_EQ(completions, 1) << "nothing on screen";
  // Completing at the start must leave no listener behind on the static event.
  EXPECT_EQ(TutorialUnmaskUIProvider::OnHide.Count(), 0u);

  TutorialUnmaskUIProvider::Show({});
  wait = NewStep<WaitHideTutorialUnmaskTask>();
  wait->StartTask();
  EXPECT_EQ(completions, 1);
  // Hide only begins the removal; the step waits for OnHide, which comes when the overlay is gone.
  TutorialUnmaskUIProvider::Hide();
  EXPECT_EQ(completions, 1) << "not before it is removed";
  Advance(2.0);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(TutorialUnmaskUIProvider::OnHide.Count(), 0u);

  TutorialUnmaskUIProvider::Show({});
  wait = NewStep<WaitHideTutorialUnmaskTask>();
  wait->StartTask();
  // Ends the step while the overlay is still up. It has to take its listener off itself, or the
  // static event would later call a step that no longer exists.
  wait->ManualOnDestroy();
  EXPECT_EQ(TutorialUnmaskUIProvider::OnHide.Count(), 0u);
}

}  // namespace
