#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/devices/AdCalls.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/Devices.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Engine::Devices;

namespace {

// What the game reads in its frames: the stick, and every new press of the pointer.
class GameInput : public Behaviour {
 public:
  void Update() override {
    if (VirtualInput::GetAxis2D() != Vector2(0.0f)) ++stickFrames;
    if (Input::PrimaryPointerDown()) ++presses;
  }
  int stickFrames = 0;
  int presses = 0;
};

class AdMediationTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Devices::ResetForNewRun();
    GameObject::Create("Joystick")->AddComponent<VirtualJoystick>();
    game = GameObject::Create("Game")->AddComponent<GameInput>();
    heard.clear();
    for (auto* kind : {&AdMediation::Interstitial(), &AdMediation::Rewarded()}) {
      kind->OnAdDisplayedEvent.Add([this](const std::string&, const AdInfo&) { heard.push_back("displayed"); });
      kind->OnAdReceivedRewardEvent.Add([this](const std::string&, const AdInfo&) { heard.push_back("reward"); });
      kind->OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { heard.push_back("hidden"); });
    }
  }
  void TearDown() override {
    Devices::ResetForNewRun();
    WorldTest::TearDown();
  }
  void Tap(Vector2 at) {
    InputInjector(*world).Tap(at);
    Step(2);
  }
  // The game's reads over a few frames of a held stick and a tap in the screen's middle.
  void PlayAFewFrames() {
    game->stickFrames = game->presses = 0;
    InputInjector(*world).SetJoystick({0.0f, 1.0f});
    Tap({540.0f, 960.0f});
    Step(3);
  }

  Ptr<GameInput> game;
  std::vector<std::string> heard;
};

TEST_F(AdMediationTest, AFullScreenAdvertTakesEveryTouchUntilATapOnItsCloseButtonOnceItsVideoHasPlayed) {
  struct Case {
    const char* name;
    bool rewarded;
    std::vector<std::string> heard;
  };
  for (const Case& c : {Case{"interstitial", false, {"displayed", "hidden"}},
                        Case{"rewarded video", true, {"displayed", "reward", "hidden"}}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.rewarded) {
      AdMediation::LoadRewardedAd("rew");
      ASSERT_TRUE(RunUntil([] { return AdMediation::IsRewardedAdReady("rew"); }, 5.0));
    } else {
      AdMediation::LoadInterstitial("int");
      ASSERT_TRUE(RunUntil([] { return AdMediation::IsInterstitialReady("int"); }, 5.0));
    }
    PlayAFewFrames();
    EXPECT_GT(game->stickFrames, 0) << "before the advert the game reads the stick";
    EXPECT_EQ(game->presses, 1);

    if (c.rewarded)
      AdMediation::ShowRewardedAd("rew", "placement");
    else
      AdMediation::ShowInterstitial("int", "placement");
    Step(2);
    ASSERT_TRUE(AdMediation::FullScreenShowing());
    EXPECT_FALSE(AdMediation::CloseButton()) << "no close button while the video plays";
    PlayAFewFrames();
    EXPECT_EQ(game->stickFrames, 0);
    EXPECT_EQ(game->presses, 0);

    // The video has played: the button shows in the top right corner; a tap beside it or on
    // where it will be does nothing, the advert waits.
    Advance(AdMediation::settings().showSeconds + 5.0);
    ASSERT_TRUE(AdMediation::FullScreenShowing());
    const auto button = AdMediation::CloseButton();
    ASSERT_TRUE(button);
    EXPECT_GT(button->center().x, 540.0f);
    EXPECT_GT(button->center().y, 960.0f);
    Tap(button->center() - Vector2(button->width, 0.0f));
    EXPECT_TRUE(AdMediation::FullScreenShowing());
    EXPECT_EQ(heard, std::vector<std::string>{"displayed"});
    PlayAFewFrames();
    EXPECT_EQ(game->stickFrames, 0);
    EXPECT_EQ(game->presses, 0);

    Tap(button->center());
    EXPECT_FALSE(AdMediation::FullScreenShowing());
    EXPECT_FALSE(AdMediation::CloseButton());
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(game->presses, 0) << "the closing tap was the advert's";
    PlayAFewFrames();
    EXPECT_GT(game->stickFrames, 0) << "after the close the game reads the stick again";
    EXPECT_EQ(game->presses, 1);
  }
}

TEST_F(AdMediationTest, AViewerSteeredForTestsClosesTheAdvertOnceItsVideoHasPlayed) {
  AdMediation::settings().viewerClosesAfterSeconds = 0.0;
  AdMediation::LoadInterstitial("int");
  ASSERT_TRUE(RunUntil([] { return AdMediation::IsInterstitialReady("int"); }, 5.0));
  AdMediation::ShowInterstitial("int", "placement");
  Step(2);
  ASSERT_TRUE(AdMediation::FullScreenShowing());
  EXPECT_TRUE(RunUntil([] { return !AdMediation::FullScreenShowing(); }, AdMediation::settings().showSeconds + 0.5));
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "hidden"}));
}

}  // namespace
