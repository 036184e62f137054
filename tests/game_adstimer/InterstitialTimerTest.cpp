#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/devices/AdMediation.h"
#include "engine/ui/RectTransform.h"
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
using Remote = OrvantaSpace::OrvantaRemoteConfig;

// The countdown window over a UI root, the balances and the advert service on the simulated
// mediation, with an interstitial loaded and no start delay.
class InterstitialTimerTest : public TestSupport::WorldTest {
 protected:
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
    timer->OnServiceCreated();
    OrvantaAds::Init();
    ASSERT_TRUE(RunUntil([] { return OrvantaAds::interstitialFetched; }, 5.0));
    currency.OnCurrencyValueAdded.Add([this](CurrencyType type, uint64_t amount, const std::string& place) {
      paid.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + place);
    });
    AdsProvider::OnInterstitialStart.Add([this] { log.push_back("int start"); });
  }
  void TearDown() override {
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
  bool Displayed() const { return timer->spawnedWindow && timer->spawnedWindow->IsDisplayed(); }

  Engine::Ptr<UIRoot> root;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::shared_ptr<AdsProvider> ads;
  std::unique_ptr<InterstitialTimerUIProvider> timer;
  std::vector<std::string> paid;
  std::vector<std::string> log;
};

TEST_F(InterstitialTimerTest, CountsDownThenHidesThenRunsTheCallbackThenPays) {
  const uint64_t before = Money();
  InterstitialTimerUIProvider::Show([&] {
    log.push_back("callback displayed=" + std::to_string(Displayed()) + " paid=" + std::to_string(paid.size()));
  });
  ASSERT_TRUE(timer->spawnedWindow);
  EXPECT_EQ(timer->spawnedWindow->transform()->parent(), root->GetLayer(10));
  EXPECT_TRUE(Displayed());
  EXPECT_EQ(timer->spawnedWindow->SecondsLeft(), 5);
  Advance(2.5);
  EXPECT_TRUE(Displayed());
  EXPECT_EQ(timer->spawnedWindow->SecondsLeft(), 3);
  Advance(2.0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Money(), before);
  Advance(1.0);
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(log, (std::vector<std::string>{"callback displayed=0 paid=0"}));
  EXPECT_EQ(paid, (std::vector<std::string>{std::to_string(static_cast<int>(CurrencyType::BlueMoney)) +
                                            " 100 currency_income_interstitial"}));
  EXPECT_EQ(Money(), before + 100);

  // The window is made once and serves the next interstitial too.
  auto window = timer->spawnedWindow;
  InterstitialTimerUIProvider::Show({});
  EXPECT_EQ(timer->spawnedWindow, window);
  Advance(6.0);
  EXPECT_EQ(Money(), before + 200);
}

TEST_F(InterstitialTimerTest, TheAdvertServiceShowsTheCountdownBeforeTheInterstitial) {
  AdsProvider::ShowInterstitial("unit_place");
  EXPECT_TRUE(Displayed());
  Advance(4.0);
  EXPECT_TRUE(log.empty());
  Advance(1.5);
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(log, (std::vector<std::string>{"int start"}));
  Advance(AdMediation::settings().showSeconds + 2.0);
  EXPECT_FALSE(AdsProvider::isInterstitialRequested);

  ads->remoteData.isInterstitialTimerEnabled = false;
  const uint64_t before = Money();
  AdsProvider::ShowInterstitial("unit_place");
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(Money(), before);
}

TEST_F(InterstitialTimerTest, ASecondShowDuringTheCountdownDoesNothing) {
  int first = 0;
  int second = 0;
  InterstitialTimerUIProvider::Show([&] { ++first; });
  Advance(2.0);
  InterstitialTimerUIProvider::Show([&] { ++second; });
  Advance(2.0);
  EXPECT_TRUE(Displayed());
  Advance(10.0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(InterstitialTimerTest, AWindowGoneMidCountdownStillLetsTheAdvertFollow) {
  AdsProvider::ShowInterstitial("unit_place");
  Advance(2.0);
  Engine::Object::Destroy(timer->spawnedWindow->gameObject());
  Advance(4.0);
  EXPECT_EQ(log, (std::vector<std::string>{"int start"}));
  EXPECT_EQ(paid.size(), 1u);
  Advance(AdMediation::settings().showSeconds + 2.0);
  EXPECT_FALSE(AdsProvider::isInterstitialRequested);

  // The next request makes a fresh window.
  InterstitialTimerUIProvider::Show({});
  EXPECT_TRUE(Displayed());
}

TEST_F(InterstitialTimerTest, TheRewardFollowsTheRemoteSettings) {
  struct Case {
    bool useStatic;
    int staticValue;
    float multiplier;
    CurrencyType costType;
    uint64_t cost;
    CurrencyType type;
    uint64_t value;
  };
  const Case cases[] = {
      {true, 100, 0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 100},
      {true, 250, 0.1f, CurrencyType::Gem, 12345, CurrencyType::BlueMoney, 250},
      {false, 100, 0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 1234},
      {false, 100, 0.5f, CurrencyType::Gem, 7, CurrencyType::Gem, 3},
      // Bad remote values pay nothing rather than wrapping round.
      {true, -5, 0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 0},
      {false, 100, -0.1f, CurrencyType::BlueMoney, 12345, CurrencyType::BlueMoney, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.staticValue) + " " + std::to_string(c.cost) + " x " + std::to_string(c.multiplier));
    ads->remoteData.useStaticInterstitialReward = c.useStatic;
    ads->remoteData.staticInterstitialRewardValue = c.staticValue;
    ads->remoteData.interstitialRewardAreaMultiplier = c.multiplier;
    globalData.saveData->nextSpendAreaCost.SetValue({c.costType, c.cost});
    const auto reward = InterstitialTimerUIProvider::ComputeReward();
    EXPECT_EQ(reward.type, c.type);
    EXPECT_EQ(reward.value, c.value);
  }

  // Paid as computed when the window is shown, even if the cost changes during the countdown.
  ads->remoteData.useStaticInterstitialReward = false;
  ads->remoteData.interstitialRewardAreaMultiplier = 0.1f;
  globalData.saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 12345});
  const uint64_t before = Money();
  InterstitialTimerUIProvider::Show({});
  globalData.saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 99999});
  Advance(6.0);
  EXPECT_EQ(Money(), before + 1234);
}

}  // namespace
