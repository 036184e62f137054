/*
 * Drives the piggy-bank window, its HUD button and the bought overlay through simulated time,
 * checking texts, fills, scales and active flags at chosen moments. The fixture registers the
 * services with a locator, fills the bank and wakes the provider, and the tests then show UI
 * through the provider's static calls and read back what it spawned. Time moves only through
 * Advance and Step, so a check placed straight after a call covers what that call did
 * synchronously. The second fixture reuses this setup and reaches the overlay through the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankOpenButton.h"
#include "game/Core/UI/PiggyBank/PiggyBankUI.h"
#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"
#include "game/Core/UI/UIProvider/PiggyBankUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "test_support/PiggyBankWindow.h"

namespace {

using Core::UI::PiggyBank::PiggyBankBoughtUI;
using Core::UI::PiggyBank::PiggyBankOpenButton;
using Core::UI::PiggyBank::PiggyBankUI;
using Core::UI::PiggyBank::PiggyBankUIAnimation;
using Core::UI::Providers::PiggyBankUIProvider;
using CurrencyType = Infrastructure::Currencies::CurrencyType;
using Engine::GameObject;
using Engine::Ptr;

// The piggy-bank provider with the test window, a HUD button with its fill and panels, and a bank
// of 250 out of 1000 with 100 gems, among the services the window takes.
class PiggyBankWindowTest : public UITest::UIFixture {
 protected:
  // The locator is initialised before the services are registered, and the bank and both prefabs
  // are set before ManualAwake, so the provider wakes with everything in place. The locator
  // receives raw pointers to the fixture's own members and does not own them.
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    MakeHud({HudPanel::Middle_Left});
    SetOnline(true);
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    for (Infrastructure::Services::IService* s : std::initializer_list<Infrastructure::Services::IService*>{
             &internet, &clock, &globalData, &currency, &bank})
      locator->Register(s);
    TestSupport::SetBank(bank, 250, 1000);
    piggy.piggyBankUIPrefab = TestSupport::PiggyBankWindowTemplate();
    piggy.piggyBankOpenButtonPrefab = Engine::UI::UITemplate("PiggyBankOpenButton", [](GameObject& root) {
      auto button = root.AddComponent<PiggyBankOpenButton>();
      button->openButton = root.AddComponent<Engine::UI::Button>();
      button->openButtonProgressPanel = Engine::UI::CreateUIObject("Progress", root.transform());
      button->openButtonTimerPanel = Engine::UI::CreateUIObject("Timer", root.transform());
      button->openButtonAlertIcon = Engine::UI::CreateUIObject("Alert", root.transform());
      button->buttonProgressBarFill = Engine::UI::CreateUIObject("Fill", root.transform())->AddComponent<Engine::UI::Image>();
      button->buttonPanel = root.transform();
    });
    piggy.ManualAwake();
  }
  // The base fixture tears down while the locator still exists. The locator goes next, before the
  // services it points to are destroyed with the fixture.
  void TearDown() override {
    UIFixture::TearDown();
    locator.reset();
  }
  // No time passes in here, so the returned window is at the very start of its show animation.
  // Tests that need it settled call Advance(2.0) first.
  Ptr<PiggyBankUI> Open() {
    PiggyBankUIProvider::MainUI_Show();
    auto window = piggy.spawnedPiggyBankUI;
    // Outside a chain the provider's queue does not run: the window is shown as its turn would.
    window->Show();
    return window;
  }
  static PiggyBankUIAnimation& Anim(const Ptr<PiggyBankUI>& window) { return *window->Animation(); }
  static float RedAlpha(const Ptr<PiggyBankUI>& window) { return Anim(window).progressBarRed->color().a; }

  // Members are destroyed in reverse order, so the provider goes first and the services outlive
  // it.
  Infrastructure::Services::InternetStatus internet;
  Infrastructure::Services::UserTimeTracker clock;
  Infrastructure::Services::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Core::PiggyBank::PiggyBankController bank;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  PiggyBankUIProvider piggy;
};

TEST_F(PiggyBankWindowTest, APileOfFourCoinsStartsItsCoinsAQuarterSecondApart) {
  auto window = Open();
  const auto& coins = Anim(window).moneyPile;
  ASSERT_EQ(coins.size(), 4u);
  // Just after each start the coin has begun and the next one has not.
  for (size_t i = 0; i < coins.size(); ++i) {
    SCOPED_TRACE(i);
    // The checks fall at 0.05, 0.30, 0.55 and 0.80 s, each 0.05 s after a start at 0, 0.25, 0.50
    // and 0.75 s. Starts closer together would already show the next coin, and later ones would
    // leave the current coin at zero scale.
    Advance(i == 0 ? 0.05 : 0.25);
    EXPECT_GT(coins[i]->localScale().x, 0.0f);
    if (i + 1 < coins.size()) {
      EXPECT_EQ(coins[i + 1]->localScale().x, 0.0f);
    }
  }
}

TEST_F(PiggyBankWindowTest, GetOnABankNotFullFlashesNotCollectedForNineTenthsWhileTheBarKeepsFilling) {
  auto window = Open();
  Advance(2.0);
  auto& anim = Anim(window);
  const std::string shown = SimpleTypeExtentions::FormatToBigNumber(250);
  EXPECT_EQ(anim.progressBarCounter->text(), shown);
  window->getButton->Press();
  EXPECT_EQ(anim.progressBarCounter->text(), "Not collected");
  // Each wait adds to the one before, so the samples fall 0.3, 0.6 and 0.85 s after the press: red
  // fully in, out again, then nearly in for the second time. The tolerance of 0.15 leaves room for
  // the shape of the fade; an even climb over 0.3 s would give 0.83 at the last sample.
  struct Moment {
    double after;
    float redAlpha;
  } moments[] = {{0.3, 1.0f}, {0.3, 0.0f}, {0.25, 0.9f}};
  // The event carries only the amount collected, so the bank's own total is raised first, from 250
  // to 500. The bar must then reach 500 / 1000 = 0.5 while the text still holds the message.
  bank.localSaveData.currentPiggyBankCapacity = 500;
  bank.OnCollected.Invoke(250);
  for (const auto& m : moments) {
    Advance(m.after);
    EXPECT_NEAR(RedAlpha(window), m.redAlpha, 0.15f);
    EXPECT_EQ(anim.progressBarCounter->text(), "Not collected") << "money coming in leaves the message";
  }
  EXPECT_NEAR(anim.progressBarFill->fillAmount(), 0.5f, 1e-6f) << "the bar follows the bank meanwhile";
  // This reaches 0.95 s, just past the message's 0.9 s, and the counter shows the new total of
  // 500, not the 250 it had before the press.
  Advance(0.1);
  EXPECT_EQ(anim.progressBarCounter->text(), SimpleTypeExtentions::FormatToBigNumber(500));
  Advance(0.4);
  EXPECT_NEAR(RedAlpha(window), 0.0f, 1e-3f);
  EXPECT_NEAR(anim.progressBarPanel->localScale().x, 1.0f, 1e-3f);
}

TEST_F(PiggyBankWindowTest, TheFillIsCurrentOverTargetAndEmptyForAZeroTarget) {
  // 250 of 1000 catches a whole-number division, which would give 0. The 0 of 0 case needs its own
  // branch, since a float division would give NaN.
  struct Case {
    uint64_t current, target;
    float fill;
  } cases[] = {{250, 1000, 0.25f}, {1000, 1000, 1.0f}, {0, 0, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    TestSupport::SetBank(bank, c.current, c.target);
    PiggyBankUIProvider::OpenButton_Show(false);
    // The button's fill is given 0.6 s to arrive, because the tolerance of 1e-6 accepts no value
    // on the way.
    Advance(0.6);
    EXPECT_NEAR(piggy.spawnedPiggyBankOpenButton->buttonProgressBarFill->fillAmount(), c.fill, 1e-6f);
    EXPECT_FLOAT_EQ(PiggyBankUIAnimation::Fill(c.current, c.target), c.fill);
  }
}

TEST_F(PiggyBankWindowTest, TheOpenButtonShowsTheFillOrTheTimerAndAlert) {
  for (bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    PiggyBankUIProvider::OpenButton_Show(completed);
    auto& button = *piggy.spawnedPiggyBankOpenButton;
    EXPECT_EQ(button.openButtonProgressPanel->activeSelf(), !completed);
    EXPECT_EQ(button.openButtonTimerPanel->activeSelf(), completed);
    EXPECT_EQ(button.openButtonAlertIcon->activeSelf(), completed);
  }
}

TEST_F(PiggyBankWindowTest, EachCollectionSpawnsACoinEffectThatGoesBackToItsPoolOnceItHasPlayed) {
  PiggyBankUIProvider::OpenButton_Show(false);
  auto& button = *piggy.spawnedPiggyBankOpenButton;
  button.collectedMoneyParticlePoint = Engine::UI::CreateUIObject("Point", button.transform())->transform();
  button.collectedMoneyParticle = Engine::Template("test_collected_money", [](GameObject& effect) {
    auto particles = effect.AddComponent<Engine::ParticleSystem>();
    // A looping system would never finish, and its copy would never return to the pool. With 0.3 s
    // of emission and 0.2 s of particle life, an effect is over well within the 3 s waited below.
    particles->main.loop = false;
    particles->main.duration = 0.3f;
    particles->main.startLifetime = 0.2f;
  });
  // Both events fire with no time between them, so the first copy is still out when the second is
  // needed. That is why two idle copies are expected at the end: they were returned, not
  // destroyed.
  for (int i = 0; i < 2; ++i) bank.OnCollected.Invoke(100);
  EXPECT_EQ(Engine::World::Current().System<Engine::PoolSystem>().SpawnedCount("test_collected_money"), 2) << "one copy a collection";
  Advance(3.0);
  EXPECT_EQ(Engine::World::Current().System<Engine::PoolSystem>().SpawnedCount("test_collected_money"), 0);
  EXPECT_EQ(Engine::World::Current().System<Engine::PoolSystem>().IdleCount("test_collected_money"), 2);
}

TEST_F(PiggyBankWindowTest, AWindowWhoseBankIsGoneHidesAtOnceWithoutSlidingOut) {
  auto window = Open();
  Advance(2.0);
  bank.localSaveData.isGenerated = false;
  int ended = 0;
  // The callback must run inside Hide itself, as no time is advanced before the count is checked.
  // The window is also left with the get button on, the buy button off and the timer panel at zero
  // scale.
  window->Hide([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(window->getButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->buyButton->gameObject()->activeSelf());
  EXPECT_EQ(Anim(window).timerPanel->localScale().x, 0.0f);

  // With a bank of 250 out of 1000 again, the same call has to animate. The counter carries over,
  // so it stays at 1 right after Hide and reaches 2 within 0.6 s.
  TestSupport::SetBank(bank, 250, 1000);
  auto sliding = Open();
  Advance(2.0);
  sliding->Hide([&] { ++ended; });
  EXPECT_EQ(ended, 1) << "a filling bank slides out first";
  Advance(0.6);
  EXPECT_EQ(ended, 2);
}

// ---- The bought overlay.

class PiggyBankBoughtTest : public PiggyBankWindowTest {
 protected:
  Ptr<PiggyBankBoughtUI> Bought(const Ptr<PiggyBankUI>& window) { return window->piggyBankBoughtUI; }
  static std::string Sprite(const Ptr<PiggyBankBoughtUI>& overlay) { return overlay->piggyImage->sprite()->name; }
};

TEST_F(PiggyBankBoughtTest, ThreeTapsShowTwoStagesAndBreakThePigOnTheThird) {
  auto window = Open();
  auto overlay = Bought(window);
  overlay->Show();
  EXPECT_EQ(Sprite(overlay), "stage_0");
  // Taps act at once, with no time advanced between them. The third has no sprite to compare and
  // is recognised by the click catcher switching off.
  for (const char* stage : {"stage_1", "stage_2"}) {
    overlay->clickCatcher->Press();
    EXPECT_EQ(Sprite(overlay), stage);
  }
  overlay->clickCatcher->Press();
  EXPECT_FALSE(overlay->clickCatcher->gameObject()->activeSelf()) << "broken";
}

TEST_F(PiggyBankBoughtTest, WithoutTapsThePigIsTappedEveryOneToOneAndAHalfSecondsAndBreaks) {
  auto overlay = Bought(Open());
  overlay->Show();
  // The first automatic tap falls between 1.0 and 1.5 s, so none has come at 0.95 s. At 1.55 s
  // exactly one has, since a second cannot come before 2.0 s. The third comes by 4.5 s at the
  // latest, inside the 4.55 s reached at the end.
  Advance(0.95);
  EXPECT_EQ(Sprite(overlay), "stage_0");
  Advance(0.6);
  EXPECT_EQ(Sprite(overlay), "stage_1");
  Advance(3.0);
  EXPECT_FALSE(overlay->clickCatcher->gameObject()->activeSelf());
}

TEST_F(PiggyBankBoughtTest, TheBreakCountsUpByHalfTheFinalWaitAndHidesAtItsEnd) {
  // The bank's contents already added, as the service does before the break.
  currency.Add(CurrencyType::BlueMoney, 2000, "test");
  currency.Add(CurrencyType::Gem, 100, "test");
  // Read after the additions, so any starting balance is included and the count must run from this
  // value less 2000 up to this value.
  const uint64_t money = currency.GetValue(CurrencyType::BlueMoney);
  const uint64_t gems = currency.GetValue(CurrencyType::Gem);
  TestSupport::SetBank(bank, 2000, 2000, 100);
  auto window = Open();
  auto overlay = Bought(window);
  // Every time below rests on this wait: the count takes half of it, 1 s, and the hide starts when
  // it ends. The checks fall at 1.05, 1.25, 1.90 and 2.05 s after the break.
  ASSERT_EQ(overlay->waitAfterFinal, 2.0f);
  int hideStarts = 0;
  overlay->OnHideStart.Add([&] { ++hideStarts; });
  overlay->Show();
  for (int i = 0; i < 3; ++i) overlay->clickCatcher->Press();
  EXPECT_EQ(overlay->moneyUI->valueText->text(), SimpleTypeExtentions::FormatToBigNumber(money - 2000)) << "from the balance less the bank";
  EXPECT_EQ(overlay->gemUI->valueText->text(), SimpleTypeExtentions::FormatToBigNumber(gems - 100));
  Advance(1.05);
  EXPECT_EQ(overlay->moneyUI->valueText->text(), SimpleTypeExtentions::FormatToBigNumber(money));
  EXPECT_EQ(overlay->gemUI->valueText->text(), SimpleTypeExtentions::FormatToBigNumber(gems));
  EXPECT_TRUE(overlay->piggyImage->gameObject()->activeSelf());
  Advance(0.2);
  EXPECT_FALSE(overlay->piggyImage->gameObject()->activeSelf()) << "the pig goes at 1.2 s";
  Advance(0.65);
  EXPECT_EQ(hideStarts, 0);
  Advance(0.15);
  EXPECT_EQ(hideStarts, 1) << "the hide comes at 2 s";
}

TEST_F(PiggyBankBoughtTest, ABalanceBelowTheBanksAmountCountsFromZeroNotFromAWrappedNumber) {
  // A bank whose money the store could not add leaves the balance below the bank's amounts.
  TestSupport::SetBank(bank, 1'000'000, 1'000'000, 1'000'000);
  auto overlay = Bought(Open());
  overlay->Show();
  EXPECT_EQ(overlay->moneyUI->valueText->text(), "0");
  for (int i = 0; i < 3; ++i) overlay->clickCatcher->Press();
  EXPECT_EQ(overlay->moneyUI->valueText->text(), "0");
  EXPECT_EQ(overlay->gemUI->valueText->text(), "0");
  // The count still ends on the real balance, not on the bank's amount.
  Advance(1.1);
  EXPECT_EQ(overlay->moneyUI->valueText->text(),
            SimpleTypeExtentions::FormatToBigNumber(currency.GetValue(CurrencyType::BlueMoney)));
}

TEST_F(PiggyBankBoughtTest, ACounterFromOneToThreeThousandStartsAtOneAndEndsExactly) {
  auto overlay = Bought(Open());
  auto host = GameObject::Create("Host")->AddComponent<Core::UI::PiggyBank_CurrencyUI>();
  host->valueText = host->gameObject()->AddComponent<Engine::UI::Text>();
  std::vector<std::string> seen;
  // The routine runs up to its first wait as soon as it is started, so the label can be read
  // before any time passes. The overlay only hosts the coroutine here and is never shown.
  overlay->StartCoroutine(PiggyBankBoughtUI::CountRoutine(host, 1000, 3000, 1.0f));
  seen.push_back(host->valueText->text());
  Advance(0.5);
  const std::string half = host->valueText->text();
  Advance(0.6);
  EXPECT_EQ(seen.front(), SimpleTypeExtentions::FormatToBigNumber(1000));
  // Halfway, an even count from 1000 to 3000 is at about 2000. Comparing just the first digit
  // accepts anything from 2000 to 2999, so the exact frame does not matter.
  EXPECT_EQ(half.substr(0, 1), "2") << half;
  EXPECT_EQ(host->valueText->text(), SimpleTypeExtentions::FormatToBigNumber(3000));
}

TEST_F(PiggyBankBoughtTest, TheOverlaysHideStartRemovesTheWindowAtOnceAndTheButton) {
  TestSupport::SetBank(bank, 1000, 1000);
  PiggyBankUIProvider::MainUI_ShowCompleted();
  auto window = piggy.spawnedPiggyBankUI;
  window->ShowCompleted();
  Advance(2.0);
  window->OnPurchased();
  EXPECT_TRUE(window->getButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->buyButton->gameObject()->activeSelf());
  bank.localSaveData.isGenerated = false;  // the service's own step after the callback
  // This puts a button on the HUD, so that the hide below has one to remove.
  PiggyBankUIProvider::OpenButton_Show(false);
  window->piggyBankBoughtUI->Hide();
  // The provider lets go of the window and the button inside the Hide call. The window object
  // itself is gone only after the next step, when the test's own pointer to it also reads as
  // empty.
  EXPECT_FALSE(piggy.spawnedPiggyBankUI);
  EXPECT_FALSE(piggy.spawnedPiggyBankOpenButton);
  Step();
  EXPECT_FALSE(window);
}

}  // namespace
