/*
 * Runs the rewarded-offer spawners against simulated time and checks when an offer appears, what
 * it pays and when the next one follows. A spawner waits out its delay and queues an offer with a
 * provider; the fixture runs that queued turn at once, so a window or button exists as soon as the
 * spawner asks for it. An answer or the end of the offer's life then starts the wait for the next
 * offer. The checks sit just before and just after each expected moment, so elapsed time adds up
 * across a test and changing one Advance shifts those after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Time.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Businesses/StuffUpgrade.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/RvIdleIncomeSpawner.h"
#include "game/Core/RvPlacements/RvIdleIncomeSpawnerWithRules.h"
#include "game/Core/RvPlacements/RvIncomeBoostSpawner.h"
#include "game/Core/RvPlacements/Rules/UpradableStuffUpgradeRule.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "RvFixture.h"

namespace RvTesting {

using Core::RvPlacements::RvIdleIncomeSpawner;
using Core::RvPlacements::RvIdleIncomeSpawnerWithRules;
using Core::RvPlacements::RvIncomeBoostSpawner;
using Core::UI::Providers::IdleIncomeOfferUIProvider;
using Core::UI::Providers::IncomeBoostOfferUIProvider;
namespace Stats = Core::StatsSystem::Stats;

// The truck's on-screen offers in small: both offer providers with bare popups, whose queued turns
// run at once and whose queue times are written down, and the location's area value (1,000).
class IdleOffersTest : public RvTest {
 protected:
  void SetUp() override {
    RvTest::SetUp();
    idleProvider.rvIdleIncomeUIPrefab = Engine::Template("T/RvIdleIncomeUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::RvIdleIncomeUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->applyButton = Button("Video", window->content.get(), 200.0f, -300.0f);
      window->gemApplyButton = Button("Gems", window->content.get(), -200.0f, -300.0f);
      window->closeButton = Button("Close", window->content.get(), 0.0f, 400.0f);
    });
    boostProvider.rvIncomeUIPrefab = Engine::Template("T/RvIncomeBoostUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::RvIncomeBoostUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      window->closeButton = Button("Close", window->content.get(), 0.0f, 400.0f);
    });
    idleProvider.rvIdleIncomeButtonUIPrefab = Engine::Template("T/RvIdleIncomeButtonUI", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::RvIdleIncomeButtonUI>()->openButton = root.AddComponent<Engine::UI::Button>();
    });
    boostProvider.rvIncomeBoostButtonUIPrefab = Engine::Template("T/RvIncomeBoostButton", [](Engine::GameObject& root) {
      auto button = root.AddComponent<Core::UI::RvIncomeBoostButton>();
      button->openButton = root.AddComponent<Engine::UI::Button>();
      button->incomeTextButton = root.AddComponent<Engine::UI::Text>();
    });
    idleProvider.playerRVBoostStat = &stats;
    idleProvider.AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& entry) {
      shownAt.push_back(Engine::Time::time());
      if (entry.mainAction) entry.mainAction();
    });
    idleProvider.ManualAwake();
    boostProvider.ManualAwake();
    auto areaObject = Engine::GameObject::Create("Progress");
    progress = areaObject->AddComponent<Core::Locations::ProgressManager>();
    // Offers that fall back to the area cost take their base from this area; the table of cases
    // below expects 1,200 for them.
    area.openCost = 1'000;
    area.moneyCasePercent = 1.0f;
    progress->allSpendAreas.Add(&area, Ptr<Core::Businesses::SpendArea>());
    locator->Register(progress.get());
    level = Engine::GameObject::Create("Level")->AddComponent<Core::Stars::PlayerLevelController>();
  }

  void TearDown() override {
    // The registry is static, and IncomeBoostTest registers a builder that captures its fixture,
    // so it is emptied before the fixture goes away.
    Engine::Assets::AssetRegistry::Clear();
    RvTest::TearDown();
  }

  // Sets the times but leaves Init to Start, so a test can fill the income table or the rule list
  // in between.
  template <class Spawner>
  Ptr<Spawner> AddIdle(float startAfter, float cooldown) {
    auto spawner = Engine::GameObject::Create("Spawners")->AddComponent<Spawner>();
    spawner->startAfterTime = startAfter;
    spawner->spawnCooldown = cooldown;
    return spawner;
  }

  // Inits the spawner as its controller would, with the player's level at `stars`.
  template <class Spawner>
  void Start(Spawner& spawner, int stars = 0) {
    // The level controller and the stat are assigned after Init, so the spawner works with the
    // fixture's objects whatever Init put there.
    spawner.Init();
    level->SetCurrentProgress(stars);
    spawner.playerLevelController = level;
    spawner.playerRVBoostStat = &stats;
  }

  Core::UI::RvIdleIncomeUI* IdleWindow() const { return idleProvider.spawnedRvIdleIncomeUI.get(); }
  // Also false before a window has been spawned or after it was removed, so a test need not check
  // for one first.
  bool IdleShown() const { return IdleWindow() && IdleWindow()->isDisplayed; }

  IdleIncomeOfferUIProvider idleProvider;
  IncomeBoostOfferUIProvider boostProvider;
  Ptr<Core::Locations::ProgressManager> progress;
  Core::Businesses::SpendAreaData area;
  Ptr<Core::Stars::PlayerLevelController> level;
  std::vector<float> shownAt;
};

TEST_F(IdleOffersTest, TheOfferPopsUpAfterItsDelayAndTheNextComesACooldownAfterItWasTakenOrRanOut) {
  auto spawner = AddIdle<RvIdleIncomeSpawner>(5.0f, 40.0f);
  spawner->incomeDataTable = {{0, 1'000}};
  Start(*spawner);
  // Set after Start and still counted in the offer: 1,000 x 1.5 = 1,500, so the multiplier is read
  // when the offer is made, not at Init.
  stats.multiplier = 1.5f;
  std::vector<std::string> sources;
  currency.OnCurrencyValueAdded.Add([&](CurrencyType, uint64_t amount, const std::string& place) {
    sources.push_back(place + " " + std::to_string(amount));
  });
  // 4.9 s falls short of the 5 s delay, and 0.2 s more passes it.
  Advance(4.9);
  EXPECT_TRUE(shownAt.empty());
  Advance(0.2);
  ASSERT_EQ(shownAt.size(), 1u);
  ASSERT_TRUE(IdleShown());
  EXPECT_EQ(spawner->totalMoneyAmount, 1'500u);

  // A second call while the offer is up changes nothing; a closed window leaves the offer up.
  spawner->TrySpawnTest();
  EXPECT_EQ(shownAt.size(), 1u);
  IdleWindow()->closeButton->Press();
  EXPECT_TRUE(spawner->isSpawned);
  Advance(10.0 - 0.1 - Engine::Devices::AdMediation::settings().showSeconds - 2.0);

  // Taken at second 10 of its life: the next offer comes a cooldown later, not 50 s plus a cooldown.
  spawner->Enable(true);
  // Enable(true) delivers the successful answer directly, without playing an advert; the payout
  // and the end of the offer are expected by the time it returns.
  const float taken = Engine::Time::time();
  EXPECT_EQ(sources, std::vector<std::string>{"rew_idle_income 1500"});
  EXPECT_FALSE(spawner->isSpawned);
  // This and the next Advance reach 39.8 s and 40.2 s after the offer was taken, on either side of
  // the 40 s cooldown.
  Advance(39.8);
  EXPECT_EQ(shownAt.size(), 1u);
  Advance(0.4);
  ASSERT_EQ(shownAt.size(), 2u);
  EXPECT_NEAR(shownAt[1] - taken, 40.0f, 0.1f);

  // Left alone, the offer goes after its 60 s and the next comes a cooldown after that.
  Advance(59.6);
  // The offer had been up for about 0.2 s before the last Advance, so it is now about 59.8 s into
  // its 60 s; the next 0.4 s runs past the end.
  EXPECT_TRUE(IdleWindow());
  Advance(0.4);
  EXPECT_FALSE(IdleWindow()) << "the offer is removed";
  EXPECT_FALSE(spawner->isSpawned);
  // 60 s of life plus the 40 s cooldown puts the third offer 100 s after the second.
  Advance(40.2);
  ASSERT_EQ(shownAt.size(), 3u);
  EXPECT_NEAR(shownAt[2] - shownAt[1], 100.0f, 0.1f);
  EXPECT_EQ(sources.size(), 1u) << "an unanswered offer pays nothing";
}

TEST_F(IdleOffersTest, AWatchedVideoPaysTheBaseAndTheBonus) {
  auto spawner = AddIdle<RvIdleIncomeSpawner>(1.0f, 100.0f);
  spawner->incomeDataTable = {{0, 2'000}};
  Start(*spawner);
  stats.multiplier = 2.0f;
  Advance(1.1);
  ASSERT_TRUE(IdleShown());
  // The balance is read after the offer appears and before the video. A base of 2,000 and a
  // multiplier of 2 give a bonus of 2,000, hence 4,000 in all.
  const uint64_t before = Money();
  IdleWindow()->applyButton->Press();
  WatchAdvert();
  EXPECT_EQ(Money(), before + 4'000u);
  EXPECT_FALSE(spawner->isSpawned);
}

TEST_F(IdleOffersTest, TheBaseComesFromTheRowsByStarProgressOrTheAreaCostAndTheBonusNeverBelowZero) {
  struct Case {
    const char* name;
    std::vector<RvIdleIncomeSpawner::MoneyData> rows;
    int stars;
    bool fromAreaCost;
    float multiplier;
    uint64_t base, bonus;
  };
  // A row counts once star progress reaches its first number. In the first case 7 stars reach rows
  // 0 and 5 but not 10, so the base is 300 even though the rows are out of order. The bonus is
  // base x multiplier - base: 500 for 1.5, while 0.5 would give -500, which an unsigned amount
  // cannot hold, so 0 is expected.
  const std::vector<Case> cases = {
      {"the highest row reached", {{0, 100}, {10, 5'000}, {5, 300}}, 7, false, 1.0f, 300, 0},
      {"no row reached: the area cost", {{10, 5'000}}, 3, false, 1.0f, 1'200, 0},
      {"an empty table: the area cost", {}, 3, false, 1.0f, 1'200, 0},
      {"the remote switch: the area cost", {{0, 100}}, 3, true, 1.0f, 1'200, 0},
      {"a multiplier below 1", {{0, 1'000}}, 0, false, 0.5f, 1'000, 0},
      {"a multiplier of 1 on 5,000", {{0, 5'000}}, 0, false, 1.0f, 5'000, 0},
      {"a multiplier of 1.5", {{0, 1'000}}, 0, false, 1.5f, 1'000, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->remoteData.isRvIdleIncomeValueDependFromAreaCost = c.fromAreaCost;
    stats.multiplier = c.multiplier;
    // Delays of 1,000 s keep the timer out of the way, so the only offer is the one TrySpawnTest
    // asks for.
    auto spawner = AddIdle<RvIdleIncomeSpawner>(1'000.0f, 1'000.0f);
    spawner->incomeDataTable = c.rows;
    Start(*spawner, c.stars);
    spawner->TrySpawnTest();
    EXPECT_EQ(spawner->incomeAmount, c.base);
    EXPECT_EQ(spawner->bonusMoneyAmount, c.bonus);
    EXPECT_EQ(spawner->totalMoneyAmount, c.base + c.bonus);
    // The step lets the removal take effect before the next case creates its own spawner.
    Engine::Object::Destroy(spawner->gameObject());
    Step();
  }
}

TEST_F(IdleOffersTest, RulesMetLaterThanTwoSecondsAfterInitWaitTheLongerDelay) {
  struct Case {
    const char* name;
    double metAfter;  // negative: met before Init
    double firstOffer;
  };
  // The 5 s is the startAfterTime passed to AddIdle; the 30 s is the spawner's own longer delay.
  // Both count from the moment the rules are met: 1.5 + 5 = 6.5 s, but 2.5 + 30 = 32.5 s, because
  // 2.5 s lies past the 2 s limit.
  const std::vector<Case> cases = {
      {"met at the start", -1.0, 5.0},
      {"met 1.5 s after Init", 1.5, 1.5 + 5.0},
      {"met 2.5 s after Init", 2.5, 2.5 + 30.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is shared by the cases, so without this shownAt[0] would still be the first case's
    // offer.
    shownAt.clear();
    auto spawner = AddIdle<RvIdleIncomeSpawnerWithRules>(5.0f, 100.0f);
    spawner->incomeDataTable = {{0, 100}};
    auto rule = spawner->gameObject()->AddComponent<FlagRule>();
    spawner->rulesToSpawn = {Ptr<Core::RvPlacements::Rules::SpawnRuleBase>(rule.get())};
    // Here the rule has to be done before Start calls Init; the other cases report it later
    // through Complete.
    if (c.metAfter < 0) rule->done = true;
    const float start = Engine::Time::time();
    Start(*spawner);
    if (c.metAfter >= 0) {
      Advance(c.metAfter);
      rule->Complete();
    }
    // 40 s leaves room for the slowest case, which needs 32.5 s.
    ASSERT_TRUE(RunUntil([&] { return !shownAt.empty(); }, 40.0));
    EXPECT_NEAR(shownAt[0] - start, c.firstOffer, 0.1);
    Engine::Object::Destroy(spawner->gameObject());
    Step();
  }
}

// The income boost: a 300 s multiplier of 2 on the player's income, loaded after 1 s.
class IncomeBoostTest : public IdleOffersTest {
 protected:
  void SetUp() override {
    IdleOffersTest::SetUp();
    income.uniqueId = "income";
    // A default of 1 times the modifier's 2 reads 2, well below the maximum of 100, so the cap
    // cannot hide the boost.
    income.defaultStatValue = 1.0f;
    income.maxValue = 100.0f;
    income.Init();
    modifier.Construct(2.0f, Stats::ModifierValueType::Multiply);
    modifier.uniqueID = "rv_income_boost";
    modifier.timeSettings.modifierWorkTimeInSeconds = 300;
    // The loaded asset points at the fixture's own modifier and stat, so tests can watch the boost
    // through income.StatValue().
    Engine::Assets::AssetRegistry::RegisterDataAsset<Stats::StatModifier>("T/income_boost", [this](Stats::StatModifier& asset) {
      asset.modifierToAdd = Ptr<Stats::ModifierBase>(&modifier);
      asset.addToStat = Ptr<Stats::StatBase>(&income);
    });
    world->System<Engine::Assets::AssetSystem>().SetLoadDelay("T/income_boost", 1.0);
    // The base fixture runs queued turns for the idle provider only, so the boost provider gets a
    // handler of its own here.
    boostProvider.AddToChain().Add([](const Core::UI::Providers::IUIChainProvider::AddToChainData& entry) {
      if (entry.mainAction) entry.mainAction();
    });
  }

  Ptr<RvIncomeBoostSpawner> AddBoost(const std::string& address) {
    auto spawner = Engine::GameObject::Create("Boost")->AddComponent<RvIncomeBoostSpawner>();
    spawner->startAfterTime = 60.0f;
    spawner->incomeMultiplierModifierReference = Engine::Assets::AssetReferenceT<Stats::StatModifier>(address);
    return spawner;
  }
  bool Offered() const { return static_cast<bool>(boostProvider.spawnedUI); }
  // Gives the advert's result straight to the window's callback. An offer has to be up, since
  // spawnedUI is used unchecked.
  void Answer(bool success) { boostProvider.spawnedUI->onRvCallback(success); }

  Stats::StatBase income;
  Stats::TimeFloatModifier modifier;
};

TEST_F(IncomeBoostTest, TheNextButtonComesStartAfterTimeAfterTheBoostRanOutOrTheOfferWentUnanswered) {
  auto spawner = AddBoost("T/income_boost");
  spawner->Init();
  // 1 s of loading plus the 60 s delay puts the button at 61 s: 60.9 s is short of it and 61.1 s
  // is past it.
  Advance(60.9);
  EXPECT_FALSE(Offered()) << "the delay counts from the load";
  Advance(0.2);
  ASSERT_TRUE(Offered());

  // Closed, the offer stays; taken, the income carries the boost for its 300 s.
  Answer(false);
  EXPECT_FLOAT_EQ(income.StatValue(), 1.0f);
  Advance(5.0);
  Answer(true);
  EXPECT_FLOAT_EQ(income.StatValue(), 2.0f);
  // 299.5 s is still inside the boost's 300 s; the further 1 s below takes it to 300.5 s, where
  // the income is back at 1.
  Advance(299.5);
  EXPECT_FLOAT_EQ(income.StatValue(), 2.0f);
  Advance(1.0);
  EXPECT_FLOAT_EQ(income.StatValue(), 1.0f);
  boostProvider.spawnedUI->Hide();
  IncomeBoostOfferUIProvider::HideAll();  // what the window does once it has paid
  // 300.5 s have gone since the advert, so this reaches 359.8 s and the next 0.4 s passes 360 s,
  // which is the 300 s boost plus the 60 s delay.
  Advance(59.3);
  EXPECT_FALSE(Offered()) << "no button until 360 s after the advert";
  Advance(0.4);
  ASSERT_TRUE(Offered());

  // Unanswered, the offer goes after its life and the next comes startAfterTime later.
  Advance(59.7);
  // About 59.9 s into the offer's life of 60 s. The following wait is counted from the moment the
  // offer goes, not from when it appeared.
  EXPECT_TRUE(Offered());
  Advance(0.2);
  EXPECT_FALSE(Offered());
  Advance(59.6);
  EXPECT_FALSE(Offered());
  Advance(0.4);
  EXPECT_TRUE(Offered());
}

TEST_F(IncomeBoostTest, AModifierThatDoesNotLoadLeavesTheSpawnerIdle) {
  for (const char* address : {"", "T/missing"}) {
    SCOPED_TRACE(address);
    auto spawner = AddBoost(address);
    spawner->Init();
    // 120 s is far past the 61 s at which a loaded modifier would bring its first button.
    Advance(120.0);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(spawner->incomeMultiplierModifier);
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "names no modifier"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'T/missing' did not load"));
}

TEST_F(RvTest, TheUpgradeRuleIsMetOnceByTheLastUpgradeOfAListedPiece) {
  auto go = Engine::GameObject::Create("Rule");
  // Kept inactive so that the rule's list and subscription are set before it starts.
  go->SetActive(false);
  std::vector<Ptr<Core::UpgradableStuff>> pieces;
  for (int i = 0; i < 3; ++i) pieces.push_back(Engine::GameObject::Create("Piece")->AddComponent<Core::UpgradableStuff>());
  // Raises the piece one level above its default before announcing the build, so a listener finds
  // the upgrade already in place.
  auto build = [](Core::UpgradableStuff& piece) {
    piece.currentUpgrade = std::make_shared<Core::StuffUpgrade>();
    piece.currentUpgrade->level = piece.defaultLevel + 1;
    piece.OnBuildComplete().Invoke(&piece);
  };
  build(*pieces[0]);  // built before the rule starts
  auto rule = go->AddComponent<Core::RvPlacements::Rules::UpradableStuffUpgradeRule>();
  rule->_upgradableStuffs = {pieces[0], pieces[1]};
  int met = 0;
  rule->SubscribeOnRuleComplete(go.get(), [&] { ++met; });
  go->SetActive(true);
  Step();
  // pieces[0] was built before the rule existed, so no event could tell the rule about it;
  // pieces[1] is the one still outstanding.
  EXPECT_FALSE(rule->IsComplete());
  build(*pieces[2]);
  EXPECT_EQ(met, 0) << "a piece the rule does not list";
  build(*pieces[1]);
  EXPECT_EQ(met, 1);
  EXPECT_TRUE(rule->IsComplete());
  pieces[1]->OnBuildComplete().Invoke(pieces[1].get());
  EXPECT_EQ(met, 1) << "reported at most once";

  // A rule whose pieces are all built reports when it starts.
  auto late = Engine::GameObject::Create("Late");
  late->SetActive(false);
  auto done = late->AddComponent<Core::RvPlacements::Rules::UpradableStuffUpgradeRule>();
  done->_upgradableStuffs = {pieces[0]};
  int lateMet = 0;
  done->SubscribeOnRuleComplete(late.get(), [&] { ++lateMet; });
  late->SetActive(true);
  Step();
  // No build was announced after this rule was created, so it must have found pieces[0] upgraded
  // by looking at the piece when it started.
  EXPECT_EQ(lateMet, 1);
}

}  // namespace RvTesting
