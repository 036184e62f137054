#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Factory.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "sdk_extensions/CrossPromo/Rotator.h"
#include "sdk_extensions/CrossPromo/UpDownScaler.h"
#include "test_support/WorldFixture.h"

namespace {

namespace CP = Kestrow::OrvantaExternals::CrossPromo;
using CP::CrossPromoEvents;
using CP::CrossPromoManager;

// The window as its template lays it out, over a current game; the clock moves in real time,
// since the window pauses the game's.
class CrossPromoWindowTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CrossPromoManager::ResetForNewRun();
    CP::CrossPromoItem item;
    item.packageName = "com.orvanta.city";
    item.title = "Tycoon City";
    item.description = "Build the city";
    item.reward = 25;
    CrossPromoManager::CurrentCrossPromoItem = item;
    auto root = Engine::UI::CreateUIObject("CrossPromoUI", nullptr);
    root->SetActive(false);
    auto part = [&](const char* name) { return Engine::UI::CreateUIObject(name, root->transform()); };
    window = root->AddComponent<CP::CrossPromoUI>();
    auto animation = root->AddComponent<CP::CrossPromoWindowAnimation>();
    window->windowAnimation = animation;
    window->content = animation->content = part("Content")->AddComponent<Engine::UI::CanvasGroup>();
    window->background = animation->background = part("Background")->AddComponent<Engine::UI::CanvasGroup>();
    window->playNowButton = part("Play")->AddComponent<Engine::UI::Button>();
    window->closeButton = part("Close")->AddComponent<Engine::UI::Button>();
    window->titleText = part("Title")->AddComponent<Engine::UI::Text>();
    window->descriptionText = part("Description")->AddComponent<Engine::UI::Text>();
    window->rewardText = part("Reward")->AddComponent<Engine::UI::Text>();
    window->rewardIconHolder = part("RewardIcon");
    window->getRewardEffect = part("Effect");
    animation->rewardHolder = part("RewardHolder")->AddComponent<Engine::UI::CanvasGroup>();
    animation->panel = Engine::UI::RectOf(*part("Panel"));
    root->SetActive(true);
    Step();
    CrossPromoEvents::OnDownloadButtonClicked.Add([this] { ++clicks; });
  }
  void TearDown() override {
    CrossPromoEvents::OnDownloadButtonClicked.Clear();
    Engine::Time::SetTimeScale(1.0f);
    Engine::AudioListener::SetVolume(1.0f);
    CrossPromoManager::ResetForNewRun();
    WorldTest::TearDown();
  }
  void Shows(float closeAfter) {
    CrossPromoManager::CrossPromoData.showCloseButtonAfterTime = closeAfter;
    CrossPromoEvents::ShowWindowImmediately();
  }
  bool Paused() const { return Engine::Time::timeScale() == 0.0f && Engine::AudioListener::volume() == 0.0f; }
  bool CloseShown() const { return window->closeButton->gameObject()->activeSelf(); }
  float Alpha() const { return window->content->alpha(); }

  Engine::Ptr<CP::CrossPromoUI> window;
  int clicks = 0;
};

TEST_F(CrossPromoWindowTest, AnImmediateShowPausesTheGameAndFadesThePanelInHalfASecondLater) {
  Shows(0.0f);
  Step();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(window->content->gameObject()->activeSelf());
  EXPECT_EQ(window->titleText->text(), "Tycoon City");
  EXPECT_EQ(window->descriptionText->text(), "Build the city");
  EXPECT_EQ(window->rewardText->text(), "+25");
  Advance(0.45);
  EXPECT_EQ(Alpha(), 0.0f);
  Advance(0.2);
  EXPECT_EQ(Alpha(), 1.0f);
  // With no close delay the button comes as the entrance ends.
  Step();
  EXPECT_TRUE(CloseShown());
}

TEST_F(CrossPromoWindowTest, TheCloseButtonWaitsItsDelayAndASecondShowRestartsTheWaitOnce) {
  Shows(2.0f);
  Advance(1.5);
  EXPECT_FALSE(CloseShown());
  Shows(2.0f);
  Advance(1.5);
  // The first wait would have ended at 2.6 s.
  EXPECT_FALSE(CloseShown());
  Advance(1.4);
  EXPECT_TRUE(CloseShown());
  window->closeButton->Press();
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  Advance(0.2);
  EXPECT_FALSE(window->content->gameObject()->activeSelf());
  EXPECT_FALSE(window->background->gameObject()->activeSelf());
}

TEST_F(CrossPromoWindowTest, PlayHidesBothButtonsAndReportsTheClick) {
  Shows(0.0f);
  Advance(0.8);
  window->playNowButton->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(CloseShown());
  EXPECT_FALSE(window->playNowButton->gameObject()->activeSelf());
  EXPECT_TRUE(Paused());
}

TEST_F(CrossPromoWindowTest, TheRewardSequenceHidesTheWindowAboutTwoSecondsLater) {
  Shows(0.0f);
  Advance(1.0);
  CrossPromoEvents::ReceiveReward(999);
  Advance(1.2);
  EXPECT_TRUE(window->getRewardEffect->activeSelf());
  EXPECT_FALSE(window->rewardIconHolder->activeSelf());
  EXPECT_TRUE(Paused());
  Advance(0.9);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(window->rewardText->text(), "+25");
  Advance(0.2);
  EXPECT_FALSE(window->content->gameObject()->activeSelf());
}

TEST_F(CrossPromoWindowTest, ARewardWhileHiddenStillRestoresTimeAndVolume) {
  Engine::Time::SetTimeScale(0.25f);
  Engine::AudioListener::SetVolume(0.5f);
  CrossPromoEvents::ReceiveReward(10);
  Advance(2.2);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Engine::AudioListener::volume(), 1.0f);
}

TEST_F(CrossPromoWindowTest, AReturnWithoutInstallHidesOnTheNextFrame) {
  Shows(0.0f);
  Advance(1.0);
  CrossPromoEvents::HideWindow();
  EXPECT_TRUE(Paused());
  Step(2);
  EXPECT_FALSE(Paused());
}

// The hub is static, the window is not: it leaves the hub with its world, so a second world in the
// process never reaches the first one's window.
TEST_F(CrossPromoWindowTest, TheWindowLeavesTheStaticHubWithItsWorld) {
  const Engine::Event<>* hub[] = {&CrossPromoEvents::OnShowWindowWithDelay, &CrossPromoEvents::OnShowWindowImmediately,
                                  &CrossPromoEvents::OnHideWindow};
  for (const auto* e : hub) EXPECT_EQ(e->Count(), 1u);
  EXPECT_EQ(CrossPromoEvents::OnReceiveReward.Count(), 1u);
  NewWorld();
  for (const auto* e : hub) EXPECT_EQ(e->Count(), 0u);
  EXPECT_EQ(CrossPromoEvents::OnReceiveReward.Count(), 0u);
  Shows(0.0f);
  Step();
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "no window paused the new world's game";
}

TEST_F(CrossPromoWindowTest, TheDecorationsTurnAndPulseOnRealTimeWhileTheGameIsPaused) {
  Engine::Time::SetTimeScale(0.0f);
  // Set up inactive, as a template is, so the first cycle uses the authored values.
  auto spinner = Engine::GameObject::Create("Spinner");
  spinner->SetActive(false);
  auto rotator = spinner->AddComponent<CP::Rotator>();
  rotator->axis = {0.0f, 0.0f, 1.0f};
  rotator->time = {2.0f, 2.0f};
  auto pulse = Engine::GameObject::Create("Pulse");
  pulse->SetActive(false);
  pulse->transform()->SetLocalScale(Engine::Vector3(2.0f));
  auto scaler = pulse->AddComponent<CP::UpDownScaler>();
  scaler->scaleTime = 1.0f;
  scaler->randomStartTime = {0.5f, 0.5f};
  spinner->SetActive(true);
  pulse->SetActive(true);
  EXPECT_NEAR(scaler->finishScale.y, 2.1f, 1e-5f);
  Step();
  Advance(1.0);
  EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 180.0f, 5.0f);
  // The first wait is in game time: the paused game holds the pulse back.
  EXPECT_EQ(pulse->transform()->localScale(), Engine::Vector3(2.0f));
  Engine::Time::SetTimeScale(1.0f);
  Advance(1.0);
  EXPECT_NEAR(pulse->transform()->localScale().x, 2.1f, 0.02f);
  Advance(0.5);
  EXPECT_NEAR(pulse->transform()->localScale().x, 2.0f, 0.02f);
  pulse->SetActive(false);
  const Engine::Vector3 held = pulse->transform()->localScale();
  Advance(0.3);
  EXPECT_EQ(pulse->transform()->localScale(), held);
}

}  // namespace
