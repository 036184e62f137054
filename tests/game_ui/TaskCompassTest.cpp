/*
 * Covers two separate things: the compass button, which its provider puts into a HUD panel, and
 * the hint that accompanies the first style choice. The compass tests show, hide and press the
 * button and write down slot animations and haptic pulses. The hint tests send the style
 * provider's static events, first to a hint on its own and then to one inside a real style window.
 * The hint shows only with the remote flag on and no style applied in the save, and it goes at the
 * second pick. Both conditions are therefore set before a hint is made, and a frame must pass
 * before it listens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Businesses/TaskCompassUI.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionTutorial.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/StyleWindow.h"

namespace {

using Core::UI::Providers::StuffVisualSelectionUIProvider;
using Core::UI::Providers::TaskComplassUIProvider;
using Engine::GameObject;
using Panel = Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;

// The compass provider with a template like the shipped one (the button on a child, the slot
// animator on the element), in a HUD panel; each slot animation is written down with its time.
class TaskCompassTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // The compass is placed in the HUD's Down_Left panel, so the HUD has to exist before the first
    // Show.
    MakeHud();
    compasses.taskCompassUIPrefab = Engine::UI::UITemplate("TaskCompassUI", [](GameObject& root) {
      auto compass = root.AddComponent<Core::UI::TaskCompassUI>();
      compass->panelType = Panel::Down_Left;
      root.AddComponent<Core::UI::OnScreenUIPart>();
      auto button = Engine::UI::CreateUIObject("Button", root.transform());
      // Starts switched off, so the first Show has something to grow in. A later Show finds the
      // button on and leaves it alone.
      button->SetActive(false);
      compass->compassButton = button->AddComponent<Engine::UI::Button>();
    });
    compasses.ManualAwake();
  }
  void TearDown() override {
    // Listeners are added with the provider's address as their owner, so one call removes them.
    // The event is static, and the press test's listener refers to a local variable that is gone
    // by now.
    TaskComplassUIProvider::OnTaskCompassPressed.RemoveAll(&compasses);
    UIFixture::TearDown();
  }
  Core::UI::TaskCompassUI* Compass() const { return compasses.spawnedTaskCompassUI.get(); }
  // Listens on the compass that exists now, so it may be called only after a Show and has to be
  // called again for a new compass. Times are cut to three characters: 1.0f is first written as
  // 1.000000 and kept as "1.0".
  void Watch() {
    auto* part = Compass()->OnScreenUIPart();
    part->OnShow.Add([this](Core::UI::OnScreenUIPart*, float t) { slots.push_back("show " + std::to_string(t).substr(0, 3)); }, &compasses);
    part->OnHide.Add([this](Core::UI::OnScreenUIPart*, float t) { slots.push_back("hide " + std::to_string(t).substr(0, 3)); }, &compasses);
  }
  // The total so far, so a test compares it with a count taken beforehand.
  size_t Pulses() const { return world->System<Engine::HapticsService>().pulses().size(); }

  TaskComplassUIProvider compasses;
  std::vector<std::string> slots;
};

TEST_F(TaskCompassTest, ShownOnceItGrowsInHiddenItGoesAndTheNextShowMakesANewOne) {
  TaskComplassUIProvider::TaskCompassUI_Hide();  // nothing to hide
  EXPECT_FALSE(Compass());

  TaskComplassUIProvider::TaskCompassUI_Show();
  ASSERT_TRUE(Compass());
  // Kept to check two things: that a second Show returns the same compass, and that a Hide really
  // destroys it.
  auto first = compasses.spawnedTaskCompassUI;
  EXPECT_TRUE(TaskComplassUIProvider::IsShown());
  EXPECT_EQ(first->transform()->parent(), PanelOf(Panel::Down_Left));
  // Called after the first Show, so the list stays empty unless the second Show animates
  // something.
  Watch();
  TaskComplassUIProvider::TaskCompassUI_Show();
  EXPECT_EQ(compasses.spawnedTaskCompassUI, first) << "one compass";
  EXPECT_TRUE(slots.empty()) << "its button is on already: nothing to grow";

  TaskComplassUIProvider::TaskCompassUI_Hide();
  // The slot takes 1.0 s to close, but the compass itself does not wait for it and is gone after
  // the next frame.
  EXPECT_EQ(slots, std::vector<std::string>{"hide 1.0"});
  Step();  // destroyed at the frame's end
  EXPECT_FALSE(first);
  EXPECT_FALSE(TaskComplassUIProvider::IsShown());

  slots.clear();
  TaskComplassUIProvider::TaskCompassUI_Show();
  ASSERT_TRUE(Compass());
  EXPECT_TRUE(TaskComplassUIProvider::IsShown());
  int compassesInPanel = 0;
  // Looks for the component instead of counting children, since the panel may still hold the
  // closing slot of the first compass.
  for (int i = 0; i < PanelOf(Panel::Down_Left)->childCount(); ++i)
    if (PanelOf(Panel::Down_Left)->GetChild(i)->gameObject()->GetComponent<Core::UI::TaskCompassUI>()) ++compassesInPanel;
  EXPECT_EQ(compassesInPanel, 1) << "the old one's slot may still be closing; only one compass";
}

TEST_F(TaskCompassTest, APressCallsItsListenersAndAlwaysGivesTheSoundAndTheTap) {
  TaskComplassUIProvider::TaskCompassUI_Show();
  const size_t before = Pulses();
  Compass()->compassButton->Press();
  EXPECT_EQ(Pulses(), before + 1) << "no listener: still the tap";

  int pressed = 0;
  TaskComplassUIProvider::OnTaskCompassPressed.Add([&] { ++pressed; }, &compasses);
  Compass()->compassButton->Press();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Pulses(), before + 2);
}

// The hint of a first style choice, on an object that starts once its parts are set.
class StyleHintTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    locator.Init();
    // Only the save service is registered: it holds the count of applied styles that decides
    // whether the hint may show.
    locator.Register(&globalData);
    globalData.OnServiceCreated();
    // A static pointer to a member of this fixture; TearDown clears it so that it does not dangle
    // after the test.
    Infrastructure::Services::UserExperienceData::Instance = &ux;
    ux.remoteData.isPreviewTutorialEnabled = true;
  }
  void TearDown() override {
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    UIFixture::TearDown();
  }
  Engine::Ptr<Core::UI::StuffVisualSelectionTutorial> MakeHint() {
    auto go = GameObject::Create("Hint");
    // Kept inactive while it is put together, as the hint must not start before its content is
    // set.
    go->SetActive(false);
    auto hint = go->AddComponent<Core::UI::StuffVisualSelectionTutorial>();
    auto content = GameObject::Create("Content");
    content->transform()->SetParent(go->transform(), false);
    content->SetActive(false);
    hint->content = content->AddComponent<Engine::UI::CanvasGroup>();
    go->SetActive(true);
    // The hint starts in this frame and only then hears events, so a Start sent earlier would be
    // missed.
    Step();
    return hint;
  }
  // Sent straight to the listeners with no styles and no window: the hint reacts to the
  // announcement, not to what is offered.
  static void Start() { StuffVisualSelectionUIProvider::OnStuffUpgradeStart.Invoke({}, 1); }
  static void Select() { StuffVisualSelectionUIProvider::OnStuffUpgradeSelected.Invoke(StyleType::Style_1); }
  static bool Visible(const Core::UI::StuffVisualSelectionTutorial& hint) {
    // Both parts are needed, because inactive content can still hold a full alpha. The limit of
    // 0.99 leaves room for rounding at the end of the fade.
    return hint.content->gameObject()->activeSelf() && hint.content->alpha() > 0.99f;
  }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Services::UserExperienceData ux;
};

TEST_F(StyleHintTest, ItFadesInAfterTheFirstWindowOpensStaysThroughTheFirstPickAndGoesAtTheSecond) {
  auto hint = MakeHint();
  Start();
  EXPECT_TRUE(hint->content->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(hint->content->alpha(), 0.0f);
  // Ends 0.1 s into the fade, where alpha must still be below 1.
  Advance(Core::UI::StuffVisualSelectionTutorial::kShowDelay + 0.1);
  EXPECT_LT(hint->content->alpha(), 1.0f) << "fades after its delay";
  // Delay + 0.1 s + the whole fade time have now passed, so the fade is over with 0.1 s to spare.
  Advance(Core::UI::StuffVisualSelectionTutorial::kShowTime);
  EXPECT_TRUE(Visible(*hint));

  // The equipment window announces its default style as a pick when it opens, so the first of
  // these events need not be a choice by the player; the second is the one that ends the hint.
  Select();
  Advance(0.2);
  EXPECT_TRUE(Visible(*hint)) << "the first pick leaves it";
  Select();
  Advance(0.2);
  EXPECT_FALSE(hint->content->gameObject()->activeSelf());
  EXPECT_EQ(hint->selectionIndex, 2);

  // Done, it listens to nothing.
  Start();
  Advance(1.0);
  EXPECT_FALSE(hint->content->gameObject()->activeSelf());
}

TEST_F(StyleHintTest, WithTheRemoteFlagOffOrAStyleChosenBeforeItNeverShows) {
  struct Case {
    const char* name;
    bool flag;
    int chosen;
  };
  // Each case breaks one condition and keeps the other, so either must be enough to stop the hint:
  // flag off with 0 choices, then flag on with 1.
  for (const Case& c : {Case{"flag off", false, 0}, Case{"a style chosen before", true, 1}}) {
    SCOPED_TRACE(c.name);
    // Both values are in place before the hint is made, so it finds them whenever it looks.
    ux.remoteData.isPreviewTutorialEnabled = c.flag;
    globalData.saveData->upgradeVisualSelectedCount.SetValue(c.chosen);
    auto hint = MakeHint();
    Start();
    Advance(1.0);
    EXPECT_FALSE(hint->content->gameObject()->activeSelf());
    // Without this the hint of the first case would still exist and could hear the Start of the
    // second.
    Engine::Object::Destroy(hint->gameObject());
    Step();
  }
}

// The style window as the shipped content builds it: one bar a style, the apply button, and the
// hint inside its content, so the hint starts only once the window shows.
class StyleWindowHintTest : public StyleHintTest {
 protected:
  void SetUp() override {
    StyleHintTest::SetUp();
    styles.ManualAwake();
    auto go = GameObject::Create("StyleWindow");
    // Inactive until the bars, the content and the hint are attached, so nothing starts half
    // built.
    go->SetActive(false);
    window = go->AddComponent<Core::UI::StuffVisualSelectionUI>();
    auto content = GameObject::Create("Content");
    content->transform()->SetParent(go->transform(), false);
    window->content = content;
    for (int i = 0; i < 2; ++i)
      window->visualBars.push_back(
          TestSupport::StyleTestBar<Core::UI::StuffVisualBar, Core::UI::RvStuffVisualBar>(content->transform(), i, false));
    auto hintGo = GameObject::Create("Hint");
    hintGo->transform()->SetParent(content->transform(), false);
    hint = hintGo->AddComponent<Core::UI::StuffVisualSelectionTutorial>();
    auto hintContent = GameObject::Create("HintContent");
    hintContent->transform()->SetParent(hintGo->transform(), false);
    hintContent->SetActive(false);
    hint->content = hintContent->AddComponent<Engine::UI::CanvasGroup>();
    go->SetActive(true);
    // Hands the window built here to the provider as its open one, in place of a window spawned
    // from a template.
    styles.spawnedStuffVisualSelectionUI = window;
    Step();
  }
  void TearDown() override {
    // Lets go of the window before the base class takes down the rest.
    styles.spawnedStuffVisualSelectionUI = {};
    StyleHintTest::TearDown();
  }
  // The window opens as its chain turn comes, then announces the start.
  void Open() {
    const std::vector<Core::StuffSettings> offered{{StyleType::Style_1}, {StyleType::Style_2}};
    // The window opens first and the event follows in the same call. The hint inside it has not
    // had a frame to start yet, so it cannot hear this announcement and has to notice the open
    // window when it starts.
    window->StuffUpgradeStart(offered, 1);
    StuffVisualSelectionUIProvider::OnStuffUpgradeStart.Invoke(offered, 1);
  }

  StuffVisualSelectionUIProvider styles;
  Engine::Ptr<Core::UI::StuffVisualSelectionUI> window;
  Engine::Ptr<Core::UI::StuffVisualSelectionTutorial> hint;
};

TEST_F(StyleWindowHintTest, AHintThatStartsWithTheOpenedWindowShowsAlthoughTheStartWasAnnouncedBefore) {
  Open();
  Step();  // the hint starts now, with the window shown
  // The delay and the fade run from the hint's own start, with 0.1 s to spare.
  Advance(Core::UI::StuffVisualSelectionTutorial::kShowDelay + Core::UI::StuffVisualSelectionTutorial::kShowTime + 0.1);
  EXPECT_TRUE(Visible(*hint));
  Select();
  Select();
  Advance(0.2);
  EXPECT_FALSE(hint->content->gameObject()->activeSelf()) << "it still goes at the second pick";
}

TEST_F(StyleWindowHintTest, ApplyingAStyleCountsTheChoiceInTheSave) {
  Open();
  // Stops the test before the bars are indexed if one is absent.
  ASSERT_EQ(window->visualBars.size(), 2u);
  window->visualBars[0]->selectButton->Press();
  window->visualBars[0]->applyButton->Press();
  EXPECT_EQ(globalData.saveData->upgradeVisualSelectedCount.value(), 1);
  // The remote flag is still on, so the count of 1 alone rules the hint out.
  EXPECT_FALSE(Core::UI::StuffVisualSelectionTutorial::IsValid()) << "no later window shows the hint";
}

}  // namespace
