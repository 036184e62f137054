/*
 * These tests run the countdown window that precedes an interstitial, both through
 * InterstitialTimerUIProvider::Show and through AdsProvider::ShowInterstitial. A show spawns a
 * window, fixes the reward, counts five seconds of game time, shrinks the content for 0.2 s, runs
 * the callback and then pays into the currency store. The fixture logs payments and advert starts
 * in two lists, which lets the tests check order as well as amounts. Timings in the tests build on
 * that total of about 5.2 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/devices/AdMediation.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/InterstitialTimerUI.h"
#include "game/Core/UI/UIProvider/InterstitialTimerUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/SimulatedAdverts.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::UIRoot;
using Core::UI::Providers::InterstitialTimerUIProvider;
using Engine::Devices::AdMediation;
using Infrastructure::Currencies::CurrencyType;
using Infrastructure::Services::AdsProvider;
using OrvantaSpace::OrvantaAds;

// A window like the shipped one: content that grows and shrinks in 0.2 s, the countdown, the bar
// and the reward.
Engine::Template TimerWindowTemplate() {
  // The content starts inactive at zero scale, so a test can see that showing it switches it on
  // and grows it to scale 1. Both animations last 0.2 s, a figure the waits in the tests depend
  // on.
  return Engine::UI::UITemplate("TestInterstitialTimerUI", [](Engine::GameObject& root) {
    auto window = root.AddComponent<InterstitialTimerUI>();
    auto content = Engine::UI::CreateUIObject("Content", root.transform());
    content->transform()->SetLocalScale(Engine::Vector3(0.0f));
    content->SetActive(false);
    window->content = content->transform();
    window->timerText = Engine::UI::CreateUIObject("Timer", content->transform())->AddComponent<Engine::UI::Text>();
    window->rewardText = Engine::UI::CreateUIObject("Reward", content->transform())->AddComponent<Engine::UI::Text>();
    window->slider = Engine::UI::CreateUIObject("Bar", content->transform())->AddComponent<Engine::UI::Slider>();
    window->showAnimPreset = {Engine::Vector3(1.0f), false, 0.2f, Engine::Tweening::Ease::OutQuad, 0.0f};
    window->hideAnimPreset = {Engine::Vector3(0.0f), false, 0.2f, Engine::Tweening::Ease::InQuad, 0.0f};
  });
}

// The countdown window over a UI root, the balances and the advert service on the simulated
// mediation, with an interstitial loaded and no start delay.
class InterstitialTimerTest : public TestSupport::WorldTest {
 protected:
  // The order matters: the root wakes before the window provider, and the global data and balances
  // are registered by address before the advert service is created. Those two are members of the
  // fixture, so they stay valid until after TearDown has released the locator.
  void SetUp() override {
    WorldTest::SetUp();
    UIRoot::Instance = nullptr;
    TestSupport::PrepareSimulatedAdverts();
    root = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<UIRoot>();
    root->ManualAwake();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    ads = std::make_shared<AdsProvider>();
    ads->OnServiceCreated();
    timer = std::make_unique<InterstitialTimerUIProvider>();
    timer->interstitialTimerUIPrefab = TimerWindowTemplate();
    timer->ManualAwake();
    OrvantaAds::Init();
    ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 5.0));
    // Each payment becomes one string of type number, amount and place, the same form that Paid
    // builds for comparison.
    currency.OnCurrencyValueAdded.Add([this](CurrencyType type, uint64_t amount, const std::string& place) {
      paid.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + place);
    });
    AdsProvider::OnInterstitialStart.Add([this] { log.push_back("int start"); });
  }
  // Time scale and UIRoot::Instance are static, so a paused clock or a pointer to a destroyed root
  // would otherwise carry over into the next test. The provider, the service and the locator are
  // released before the static state is reset.
  void TearDown() override {
    Engine::Time::SetTimeScale(1.0f);
    AdsProvider::OnInterstitialStart.Clear();
    timer.reset();
    ads.reset();
    locator.reset();
    AdsProvider::ResetForNewRun();
    Orvanta::ResetForNewRun();
    UIRoot::Instance = nullptr;
    WorldTest::TearDown();
  }
  uint64_t Money() const { return currency.GetValue(CurrencyType::BlueMoney); }
  Engine::Ptr<InterstitialTimerUI> Window() const { return timer->spawnedInterstitialTimerUI; }
  bool Displayed() const { return Window() && Window()->isDisplayed; }
  // Builds the entry expected in the paid list for an interstitial reward in BlueMoney.
  static std::string Paid(uint64_t amount) {
    return std::to_string(static_cast<int>(CurrencyType::BlueMoney)) + " " + std::to_string(amount) +
           " currency_income_interstitial";
  }

  Engine::Ptr<UIRoot> root;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::shared_ptr<AdsProvider> ads;
  std::unique_ptr<InterstitialTimerUIProvider> timer;
  std::vector<std::string> paid;
  std::vector<std::string> log;
};

TEST_F(InterstitialTimerTest, CountsDownFromFiveToZeroThenShrinksRunsTheCallbackAndThenPays) {
  const uint64_t before = Money();
  const double start = Engine::Time::time();
  InterstitialTimerUIProvider::Show([&] {
    // Taking both values inside the callback proves the order: the window already counts as not
    // displayed, and nothing has been paid yet.
    log.push_back("callback displayed=" + std::to_string(Displayed()) + " paid=" + std::to_string(paid.size()));
  });
  auto window = Window();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->transform()->parent(), root->GetLayer(10));
  EXPECT_TRUE(window->content->gameObject()->activeSelf());
  EXPECT_EQ(window->rewardText->text(), "+100");

  // Every number the player sees, and the bar, frame by frame until the shrink begins.
  std::vector<std::string> shown;
  float lastBar = 0.0f;
  bool barGrows = true;
  double hidingAt = 0.0;
  // The 10 s limit keeps a countdown that never ends from hanging the test. The window pointer is
  // tested on each pass because it turns false once the object is destroyed.
  while (window && window->isDisplayed && Engine::Time::time() - start < 10.0) {
    const std::string text = window->timerText->text();
    // A text is stored only when it differs from the last one, so the many frames showing one
    // number give a single entry.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    barGrows = barGrows && window->slider->value() >= lastBar && window->slider->value() <= 1.0f;
    lastBar = window->slider->value();
    // The scale is also below 1 while the content grows in its first 0.2 s; the one-second
    // condition leaves that phase out, so only the shrink is timed.
    if (hidingAt == 0.0 && window->content->localScale().x < 1.0f && Engine::Time::time() - start > 1.0) {
      hidingAt = Engine::Time::time() - start;
    }
    Step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"AD IN 5", "AD IN 4", "AD IN 3", "AD IN 2", "AD IN 1", "AD IN 0"}));
  EXPECT_TRUE(barGrows);
  EXPECT_NEAR(lastBar, 1.0f, 0.01f);
  EXPECT_GT(hidingAt, 5.0);
  EXPECT_LT(hidingAt, 5.0 + 2.0 / 60.0) << "the shrink starts on the first frame after 5 s";
  // The callback ran at the end of the shrink, before the reward; the window is released.
  EXPECT_EQ(log, (std::vector<std::string>{"callback displayed=0 paid=0"}));
  EXPECT_EQ(paid, (std::vector<std::string>{Paid(100)}));
  EXPECT_EQ(Money(), before + 100);
  // The window object is gone only after one more frame, so its pointers are checked after this
  // step.
  Step();
  EXPECT_FALSE(window);
  EXPECT_FALSE(Window());

  // The next countdown makes a window of its own.
  InterstitialTimerUIProvider::Show({});
  EXPECT_TRUE(Displayed());
  // Six seconds cover the 5 s count and the 0.2 s shrink, so the second reward of 100 has been
  // paid as well.
  Advance(6.0);
  EXPECT_EQ(Money(), before + 200);
}

TEST_F(InterstitialTimerTest, StandsStillWhileTheGameIsPaused) {
  int calls = 0;
  InterstitialTimerUIProvider::Show([&] { ++calls; });
  Advance(1.2);
  Engine::Time::SetTimeScale(0.0f);
  // Thirty seconds at time scale 0 use up none of the countdown: after 1.2 s of play it still
  // reads 4.
  Advance(30.0);
  EXPECT_TRUE(Displayed());
  EXPECT_EQ(Window()->timerText->text(), "AD IN 4");
  EXPECT_EQ(calls, 0);
  Engine::Time::SetTimeScale(1.0f);
  // 1.2 s before the pause and 4.5 s after it make 5.7 s, past the 5.2 s that the window needs.
  Advance(4.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(InterstitialTimerTest, TheAdvertServiceShowsTheCountdownBeforeTheInterstitial) {
  AdsProvider::ShowInterstitial("unit_place");
  EXPECT_TRUE(Displayed());
  Advance(4.0);
  EXPECT_TRUE(log.empty());
  // At 4.0 s the window is still counting and no advert has started; at 5.5 s the shrink is over
  // and the advert is running.
  Advance(1.5);
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(log, (std::vector<std::string>{"int start"}));
  Advance(AdMediation::settings().showSeconds + 2.0);
  EXPECT_FALSE(AdsProvider::isInterstitialRequested);

  // With the timer switched off in the remote data, a request opens no window and adds no money at
  // the time of the call.
  ads->remoteData.isInterstitialTimerEnabled = false;
  const uint64_t before = Money();
  AdsProvider::ShowInterstitial("unit_place");
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(Money(), before);
}

TEST_F(InterstitialTimerTest, ASecondShowDuringTheCountdownOrTheShrinkDoesNothing) {
  int first = 0;
  int second = 0;
  InterstitialTimerUIProvider::Show([&] { ++first; });
  Advance(2.0);
  InterstitialTimerUIProvider::Show([&] { ++second; });
  // 2.0 s and 3.1 s add up to 5.1 s, which lies inside the shrink between 5.0 s and 5.2 s. The
  // window still counts as displayed, so a further show is dropped along with its callback.
  Advance(3.1);
  ASSERT_TRUE(Displayed()) << "shrinking";
  InterstitialTimerUIProvider::Show([&] { ++second; });
  Advance(10.0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(InterstitialTimerTest, AWindowGoneMidCountdownStillLetsTheAdvertFollow) {
  AdsProvider::ShowInterstitial("unit_place");
  Advance(2.0);
  Engine::Object::Destroy(Window()->gameObject());
  // Some 3 s of countdown were left, yet half a second is enough: losing the window runs the
  // callback and pays the reward without waiting for the rest.
  Advance(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"int start"}));
  EXPECT_EQ(paid.size(), 1u);
  Advance(AdMediation::settings().showSeconds + 2.0);
  EXPECT_FALSE(AdsProvider::isInterstitialRequested);

  // The next request makes a fresh window.
  InterstitialTimerUIProvider::Show({});
  EXPECT_TRUE(Displayed());
}

TEST_F(InterstitialTimerTest, TheRewardFollowsTheRemoteSettingsAndIsFixedAtTheShow) {
  // One row holds the remote settings and the next area's cost, followed by the currency, amount
  // and label they must give.
  struct Case {
    bool useStatic;
    int staticValue;
    float multiplier;
    CurrencyType costType;
    uint64_t cost;
    CurrencyType type;
    uint64_t value;
    const char* text;
  };
  // A static reward is paid in BlueMoney even when the cost is in Gem; a share of the cost keeps
  // the cost's currency. Fractions are dropped: 12345 x 0.1 gives 1234, labelled +1.2k, and 7 x
  // 0.5 gives 3.
  const Case cases[] = {
      {true, 100, 0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 100, "+100"},
      {true, 250, 0.1f, CurrencyType::Gem, 12345, CurrencyType::BlueMoney, 250, "+250"},
      {false, 100, 0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 1234, "+1.2k"},
      {false, 100, 0.1f, CurrencyType::BlueMoney, 2345, CurrencyType::BlueMoney, 234, "+234"},
      {false, 100, 0.5f, CurrencyType::Gem, 7, CurrencyType::Gem, 3, "+3"},
      // Bad remote values pay nothing rather than wrapping round.
      {true, -5, 0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 0, "+0"},
      {false, 100, -0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 0, "+0"},
  };
  InterstitialTimerUIProvider::Show({});
  auto window = Window();
  ASSERT_TRUE(window);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.staticValue) + " " + std::to_string(c.cost) + " x " + std::to_string(c.multiplier));
    ads->remoteData.useStaticInterstitialReward = c.useStatic;
    ads->remoteData.staticInterstitialRewardValue = c.staticValue;
    ads->remoteData.interstitialRewardAreaMultiplier = c.multiplier;
    globalData.saveData->nextSpendAreaCost.SetValue({c.costType, c.cost});
    // Calling SetReward on the one open window recomputes amount and label for each row without
    // running a countdown per row.
    window->SetReward();
    EXPECT_EQ(window->moneyReward.type, c.type);
    EXPECT_EQ(window->moneyReward.value, c.value);
    EXPECT_EQ(window->rewardText->text(), c.text);
  }
  // The open countdown has to finish first, since a show during it would be ignored and the part
  // below would test nothing.
  Advance(6.0);

  // Paid as computed when the window is shown, even if the cost changes during the countdown.
  ads->remoteData.useStaticInterstitialReward = false;
  ads->remoteData.interstitialRewardAreaMultiplier = 0.1f;
  globalData.saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 12345});
  const uint64_t before = Money();
  InterstitialTimerUIProvider::Show({});
  // The cost changes after the show. A late calculation would pay 9999 here instead of 1234.
  globalData.saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 99999});
  Advance(6.0);
  EXPECT_EQ(Money(), before + 1234);
}

}  // namespace
