/*
 * Tests three short-lived warnings: two shown at a given position, with a minimum gap between
 * shows, and one shown for a target transform, which more money takes down early. Static Show
 * calls reach the fixture's providers, Advance moves the clock, and the tests read the providers'
 * public fields to see what happened. Times in the tests are chosen so that one cause at a time
 * can explain a warning's end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarning.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "UIFixture.h"

namespace {

using Core::UI::Providers::NoInternetWarningUIProvider;
using Core::UI::Providers::NoRvAvailableWarningUIProvider;
using Core::UI::Providers::NotEnoughMoneyWarningUIProvider;
using Infrastructure::Currencies::CurrencyType;

// One template serves both tap warnings because they share the content, showTime and hideTime
// fields. The time at full size is left to the widget; it is the 1.5 s in the cycle sum used
// further down.
template <class Warning>
Engine::Template TapTemplate(const char* name) {
  return Engine::Template(name, [](Engine::GameObject& root) {
    auto warning = root.AddComponent<Warning>();
    warning->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
    warning->showTime = 0.25f;
    warning->hideTime = 0.25f;
  });
}

class WarningsTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    internet.noInternetWarningPrefab = TapTemplate<NoInternetWarning>("test_no_internet");
    internet.ManualAwake();
    video.noRvAvailableWarningPrefab = TapTemplate<NoRvAvailableWarning>("test_no_video");
    video.ManualAwake();
  }
  void TearDown() override {
    // The providers are members of this fixture, so the statics must not go on pointing at them
    // once it is destroyed.
    NoInternetWarningUIProvider::Instance = nullptr;
    NoRvAvailableWarningUIProvider::Instance = nullptr;
    UIFixture::TearDown();
  }
  NoInternetWarningUIProvider internet;
  NoRvAvailableWarningUIProvider video;
};

TEST_F(WarningsTest, EachTapWarningTakesAShowOnlyStrictlyMoreThanTwoSecondsAfterItsLastOne) {
  // Moves the clock past the two-second gap before the first show.
  Advance(3.0);
  const float first = Engine::Time::time();
  ASSERT_GE(first, 1.0f);
  NoInternetWarningUIProvider::Show(Engine::Vector3(1, 2, 0));
  NoRvAvailableWarningUIProvider::Show(Engine::Vector3(3, 4, 0));
  EXPECT_EQ(first, internet.lastDisplayTime);
  EXPECT_EQ(first, video.lastDisplayTime) << "each provider keeps its own clock";

  struct Case {
    float at;  // seconds after the first accepted show
    bool taken;
  } cases[] = {{1.0f, false}, {2.0f, false}, {2.5f, true}};
  for (const auto& c : cases) {
    // The last show `at` seconds ago by the game clock (exact in single precision for these values).
    const float now = Engine::Time::time();
    // The last show is moved back instead of waiting. An accepted Show writes the current time
    // into lastDisplayTime, a refused one leaves now minus `at`, so equality with now tells them
    // apart. A gap of exactly 2.0 is refused, which fixes the comparison as strict.
    internet.lastDisplayTime = now - c.at;
    NoInternetWarningUIProvider::Show(Engine::Vector3(5, 5, 0));
    EXPECT_EQ(c.taken, internet.lastDisplayTime == now) << c.at << " s after";
  }
}

TEST_F(WarningsTest, AShowDuringARunningCycleKeepsTheNewWarningItsFullTimeAtItsFullSize) {
  Advance(3.0);
  NoInternetWarningUIProvider::Show(Engine::Vector3(1, 2, 0));
  auto widget = internet.spawnedNoInternetWarning;
  ASSERT_TRUE(widget);
  const Engine::Vector3 full = widget->defaultScale;
  // A cycle of 0.5 + 1.5 + 0.5 s outlasts the 2 s between shows.
  widget->showTime = 0.5f;
  widget->hideTime = 0.5f;
  // By the sum above, growth ends at 0.5 s and the full-size stay at 2.0 s, so 2.2 s is inside the
  // shrink. It is also more than two seconds after the first show, so the next one is accepted.
  Advance(2.2);  // grown, shown, now shrinking
  NoInternetWarningUIProvider::Show(Engine::Vector3(7, 8, 0));
  EXPECT_EQ(widget.get(), internet.spawnedNoInternetWarning.get()) << "the live widget is moved";
  EXPECT_EQ(Engine::Vector3(7, 8, 0), widget->content->position());
  // This is 2.8 s after the first show, past the 2.5 s at which its cycle would have ended, and
  // 0.6 s into the second, whose growth takes 0.5 s.
  Advance(0.6);
  EXPECT_TRUE(NoInternetWarningUIProvider::IsShown()) << "the earlier cycle's end no longer despawns it";
  EXPECT_LT(Engine::Distance(widget->content->localScale(), full), 1e-4f) << "grown to its full size again";
  // Now 2.6 s after the second show, just past its own 2.5 s cycle.
  Advance(2.0);
  EXPECT_FALSE(NoInternetWarningUIProvider::IsShown());
}

class NotEnoughMoneyTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    locator.Init();
    locator.Register(&currency);
    currency.OnServiceCreated();
    ux.remoteData.isNotEnoughMoneyWarningEnabled = true;
    Infrastructure::Services::UserExperienceData::Instance = &ux;
    provider.prefabUI = Engine::Template("test_not_enough_money", [](Engine::GameObject& root) {
      auto widget = root.AddComponent<NotEnoughMoneyWarning>();
      widget->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
      // Starts inactive, so finding it active later proves that the show switched it on.
      widget->content->gameObject()->SetActive(false);
    });
    provider.ManualAwake();
    // Start runs once the currency store is registered and the switch is published, so both are
    // there for the provider to use.
    provider.ManualStart();
    // These events are static and the lambdas capture this fixture, so TearDown has to remove
    // them.
    shown = NotEnoughMoneyWarningUIProvider::OnWarningShow.Add([this] { events.push_back("show"); });
    hidden = NotEnoughMoneyWarningUIProvider::OnWarningHide.Add([this] { events.push_back("hide"); });
    target = Engine::GameObject::Create("Hero");
  }
  void TearDown() override {
    NotEnoughMoneyWarningUIProvider::OnWarningShow.Remove(shown);
    NotEnoughMoneyWarningUIProvider::OnWarningHide.Remove(hidden);
    NotEnoughMoneyWarningUIProvider::Instance = nullptr;
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    // A failed ASSERT can leave a test while the game is paused; without this the next one would
    // begin with game time stopped.
    Engine::Time::SetTimeScale(1.0f);
    UIFixture::TearDown();
  }
  // Stays true during the shrink, when the warning is on its way out but its object still exists.
  bool Live() const { return static_cast<bool>(provider.spawnedUI); }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Infrastructure::Services::UserExperienceData ux;
  NotEnoughMoneyWarningUIProvider provider;
  Engine::Ptr<Engine::GameObject> target;
  std::vector<std::string> events;
  Engine::SubscriptionId shown = 0, hidden = 0;
};

TEST_F(NotEnoughMoneyTest, TheSwitchOffShowsNothingAndRaisesNothing) {
  ux.remoteData.isNotEnoughMoneyWarningEnabled = false;
  NotEnoughMoneyWarningUIProvider::Show(target->transform());
  EXPECT_FALSE(Live());
  EXPECT_TRUE(events.empty());
}

TEST_F(NotEnoughMoneyTest, ItHidesItselfTwoSecondsOfGameTimeLaterButStaysWhileTheGameIsPaused) {
  NotEnoughMoneyWarningUIProvider::Show(target->transform());
  ASSERT_TRUE(Live());
  EXPECT_TRUE(provider.spawnedUI->content->gameObject()->activeSelf());
  Engine::Time::SetTimeScale(0.0f);
  // Five seconds would be more than enough for the two-second hide if paused time counted.
  Advance(5.0);
  EXPECT_TRUE(NotEnoughMoneyWarningUIProvider::IsShowed()) << "paused: no self-hide";
  Engine::Time::SetTimeScale(1.0f);
  Advance(1.9);
  EXPECT_TRUE(NotEnoughMoneyWarningUIProvider::IsShowed());
  // Game time since the show is now 1.9 + 0.2 = 2.1 s, so the self-hide has begun.
  Advance(0.2);
  EXPECT_TRUE(Live()) << "shrinking";
  NotEnoughMoneyWarningUIProvider::Show(target->transform());
  EXPECT_EQ((std::vector<std::string>{"show", "show"}), events) << "a show during the shrink is ignored yet raised";
  // The shrink ends on its original schedule: the ignored show neither restarts it nor adds a
  // second hide event.
  Advance(0.6);
  EXPECT_FALSE(Live());
  EXPECT_EQ((std::vector<std::string>{"show", "show", "hide"}), events);
}

TEST_F(NotEnoughMoneyTest, MainMoneyTakesItDownEarlyAndGemsDoNot) {
  NotEnoughMoneyWarningUIProvider::Show(target->transform());
  Advance(0.5);
  currency.Add(CurrencyType::Gem, 5, "test");
  // Longer than the shrink, which is over within 0.55 s below, so a hide started by the gems would
  // be complete by now.
  Advance(0.6);
  EXPECT_TRUE(NotEnoughMoneyWarningUIProvider::IsShowed());
  currency.Add(CurrencyType::BlueMoney, 5, "test");
  EXPECT_TRUE(Live()) << "the shrink has started";
  // The total is 0.5 + 0.6 + 0.55 = 1.65 s, still short of the self-hide at 2 s, so the money must
  // be what removed it.
  Advance(0.55);
  EXPECT_FALSE(Live());
  EXPECT_EQ((std::vector<std::string>{"show", "hide"}), events);
}

}  // namespace
