/*
 * Checks the text views that show a timer: Init binds a view and draws it at once, and from then
 * on the timer's events redraw it. The views are built in a test world with their text component
 * attached by hand, except where OnValidate is to find it. Expected texts lie one second below the
 * started length, because Start takes the first second.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "game/Helpers/Timer/TimerUIWithOffset.h"

namespace GameTimeTests {
namespace {

using Core::TimerFormater;
using Core::Helpers::Timer;
using Core::Helpers::TimerUI;
using Core::Helpers::TimerUIWithOffset;

class TimerUITest : public TimeTest {
 protected:
  template <class T>
  T& MakeView() {
    auto go = world->CreateGameObject("timer view");
    auto view = go->AddComponent<T>();
    view->timerText = go->AddComponent<Engine::UI::Text>();
    // The text format is derived from the layout at this point, so a test that changes timerFormat
    // afterwards has to derive it again or call SetFormat.
    view->timerTextFormat = TimerFormater::ValidateTimerFormat(view->timerFormat);
    return *view;
  }
  void SetUp() override {
    TimeTest::SetUp();
    owned = std::make_unique<Timer>(MakeOwner());
  }
  void TearDown() override {
    // The timer goes before the base tear-down, while the world that holds its owner still exists.
    owned.reset();
    TimeTest::TearDown();
  }
  std::unique_ptr<Timer> owned;
  Timer& timer() { return *owned; }
};

TEST_F(TimerUITest, FollowsTheBoundTimerOnly) {
  TimerUI& view = MakeView<TimerUI>();
  view.Init(&timer());
  EXPECT_EQ(view.timerText->text(), "00:00:00");
  timer().Start(3605);
  // 3605 s less the first second is 3604, or one hour and four seconds.
  EXPECT_EQ(view.timerText->text(), "01:00:04");

  Timer other(MakeOwner());
  view.Init(&other);
  // The first timer is still running here, so its ticks would change the text had Init not dropped
  // the old binding.
  Advance(2.5);
  EXPECT_EQ(view.timerText->text(), "00:00:00") << "the first timer no longer reaches the view";
  other.Start(65);
  EXPECT_EQ(view.timerText->text(), "00:01:04");
}

TEST_F(TimerUITest, NewFormatKeepsPrefixAndSuffixAndRedraws) {
  TimerUI& view = MakeView<TimerUI>();
  view.timerTextPrefix = "Ends in ";
  view.timerTextSufix = "!";
  view.Init(&timer());
  timer().Start(125);
  view.SetFormat(TimerFormater::TimerFormat::Format_1m_2s);
  // The new layout's default text is wrapped in the prefix and suffix again. The redraw needs no
  // tick: 125 - 1 = 124 s shows as 2m 4s.
  EXPECT_EQ(view.timerTextFormat, "Ends in {1} {2}!");
  EXPECT_EQ(view.timerText->text(), "Ends in 2m 4s!");
  EXPECT_TRUE(view.HasTextCode());
}

TEST_F(TimerUITest, ValidationFindsChildrenAndRebuildsTheFormat) {
  auto root = world->CreateGameObject("timer");
  auto child = world->CreateGameObject("label");
  child->transform()->SetParent(root->transform());
  auto text = child->AddComponent<Engine::UI::Text>();
  auto group = child->AddComponent<Engine::UI::CanvasGroup>();
  auto view = root->AddComponent<TimerUI>();
  view->timerFormat = TimerFormater::TimerFormat::Format_2s;
  view->timerTextSufix = " left";
  // Nothing is assigned by hand here: the label and the canvas group sit on a child, and
  // validation must find both there. Hide and Show then switch that child.
  view->OnValidate();
  EXPECT_EQ(view->timerText.get(), text.get());
  EXPECT_EQ(view->content.get(), group.get());
  EXPECT_EQ(view->timerTextFormat, "{2} left");
  view->Hide();
  EXPECT_FALSE(child->activeSelf());
  view->Show();
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(TimerUITest, OffsetViewAddsItsSeconds) {
  TimerUIWithOffset& view = MakeView<TimerUIWithOffset>();
  view.timerFormat = TimerFormater::TimerFormat::Format_1_22;
  view.timerTextFormat = TimerFormater::ValidateTimerFormat(view.timerFormat);
  view.timeOffset_seconds = 60;
  view.Init(&timer());
  timer().Start(61);
  // 61 - 1 + 60 = 120 s, shown as 2:00; the offset affects the text and not the timer.
  EXPECT_EQ(view.timerText->text(), "2:00");
}

// A crash check: a view whose timer was destroyed first must not reach the dead timer when its
// format changes or when it is destroyed itself (the sanitiser reports any such use after free).
TEST_F(TimerUITest, ViewOutlivingItsTimerNeverTouchesItOnAFormatChangeOrWhenDestroyed) {
  TimerUI& view = MakeView<TimerUI>();
  {
    // The inner scope destroys the timer while the view is still bound to it, so both later calls
    // run with the timer gone.
    Timer shortLived(MakeOwner());
    view.Init(&shortLived);
  }
  view.SetFormat(TimerFormater::TimerFormat::Format_2s);
  Engine::Object::Destroy(view.gameObject());
  Step();
}

}  // namespace
}  // namespace GameTimeTests
