/*
 * Checks the loading overlay's progress bar, texts, dot animation and fade by calling it directly
 * and advancing simulated time. Show makes the overlay opaque and starts the text routine; Hide
 * stops that routine, waits, fades and then reports completion. The last test covers the splash
 * screen, which has its own similar sequence.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"

namespace StartupTest {
namespace {

class LoadingScreenTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    screen = MakeLoadingScreen();
  }
};

TEST_F(LoadingScreenTest, TheBarIsNeverShownEmpty) {
  struct Case {
    float progress;
    float shown;
  };
  // The shown value is 0.15 + 0.85 * progress with progress clamped to 0..1, so 0.5 gives 0.15 +
  // 0.425 = 0.575, and -2 gives the same as 0.
  for (Case c : {Case{0.0f, 0.15f}, Case{1.0f, 1.0f}, Case{0.5f, 0.575f}, Case{-2.0f, 0.15f}, Case{3.0f, 1.0f}}) {
    screen->UpdateProgress(c.progress);
    EXPECT_FLOAT_EQ(screen->slider->value(), c.shown) << c.progress;
  }
  // An update without sizes must clear the text left by an earlier download.
  screen->downloadText->SetText("x");
  screen->UpdateProgress(0.2f);
  EXPECT_EQ(screen->downloadText->text(), "");
}

TEST_F(LoadingScreenTest, TheDownloadTextShowsBothSizesThroughTheFormat) {
  screen->UpdateProgress(0.5f, 999, 1536000);
  // Each size picks its own unit, so bytes and megabytes can stand in the same text.
  EXPECT_EQ(screen->downloadText->text(), "999b/1.5mb");
  screen->SetNoInternetText();
  EXPECT_EQ(screen->downloadText->text(), "Error: No internet!");
}

TEST_F(LoadingScreenTest, TheTextAnimatesAndOnlyOneAnimationRunsUntilHidden) {
  screen->Show();
  EXPECT_EQ(screen->loadingText->text(), "Loading.");
  Engine::RoutineHandle first = screen->loadingTextRoutine;
  screen->Show();
  EXPECT_EQ(screen->loadingTextRoutine, first);
  // A dot is added about every 0.3 s, and after three dots the text returns to one. The checks
  // fall at 0.32, 0.62 and 0.92 s, just after each change.
  Advance(0.32);
  EXPECT_EQ(screen->loadingText->text(), "Loading..");
  Advance(0.3);
  EXPECT_EQ(screen->loadingText->text(), "Loading...");
  Advance(0.3);
  EXPECT_EQ(screen->loadingText->text(), "Loading.");

  screen->Hide();
  // The routine stops as soon as Hide is called, before the fade, so the next Show starts a new
  // one with a different handle.
  EXPECT_FALSE(first.IsRunning());
  screen->Show();
  EXPECT_TRUE(screen->loadingTextRoutine.IsRunning());
  EXPECT_FALSE(screen->loadingTextRoutine == first);
}

TEST_F(LoadingScreenTest, HideFadesOutAfterHalfASecondThenStopsBlockingAndReports) {
  int completed = 0;
  screen->OnComplete.Add([&] { ++completed; });
  screen->Show();
  EXPECT_FLOAT_EQ(screen->content->alpha(), 1.0f);
  EXPECT_TRUE(screen->content->blocksRaycasts());
  screen->Hide();
  // Hide holds for 0.5 s and then fades for 0.5 s. The checks at 0.45, 0.95 and 1.05 s fall before
  // the fade, near its end and just after it; input stays blocked until the fade is complete.
  Advance(0.45);
  EXPECT_FLOAT_EQ(screen->content->alpha(), 1.0f);
  Advance(0.5);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(screen->content->blocksRaycasts());
  Advance(0.1);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(screen->content->alpha(), 0.0f);
  EXPECT_FALSE(screen->content->blocksRaycasts());
  EXPECT_FALSE(screen->content->interactable());
}

TEST_F(LoadingScreenTest, ShowingAgainDuringTheFadeKeepsTheOverlayUp) {
  screen->Show();
  screen->Hide();
  // At 0.7 s the fade is already under way. Show must cancel it, and the further second runs past
  // the moment when it would have ended.
  Advance(0.7);
  screen->Show();
  Advance(1.0);
  EXPECT_FLOAT_EQ(screen->content->alpha(), 1.0f);
  EXPECT_TRUE(screen->IsShown());
}

}  // namespace
}  // namespace StartupTest

#include "game/Infrastructure/Services/SplashScreen.h"

namespace StartupTest {
namespace {

TEST_F(LoadingScreenTest, TheSplashGrowsItsLogosFadesThemAfterASecondAndThenCloses) {
  auto root = Engine::UI::CreateUIObject("Splash");
  auto splash = root->AddComponent<Svc::SplashScreen>();
  auto content = Engine::UI::CreateUIObject("Content", root->transform());
  splash->content = content->AddComponent<Engine::UI::CanvasGroup>();
  auto logos = Engine::UI::CreateUIObject("Logos", content->transform());
  splash->logos = logos->AddComponent<Engine::UI::CanvasGroup>();
  content->SetActive(false);
  bool done = false;
  splash->ShowAndHide([&] { done = true; });
  EXPECT_TRUE(content->activeSelf());
  // Just before one second the logos have grown but are still opaque. By 1.53 s they have faded,
  // the content is inactive and the callback has run.
  Advance(0.98);
  EXPECT_FLOAT_EQ(splash->logos->alpha(), 1.0f);
  EXPECT_GT(logos->transform()->localScale().x, 1.0f);
  Advance(0.55);
  EXPECT_TRUE(done);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_FLOAT_EQ(splash->logos->alpha(), 0.0f);
}

}  // namespace
}  // namespace StartupTest
