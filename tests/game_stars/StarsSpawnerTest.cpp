/*
 * Drives a StarsSpawner through simulated time and checks when its stars leave, where they arrive
 * and how the HUD counter turns landings into level progress. The fixture listens to the static
 * star-moved event and records a snapshot of each arrival, which tests compare with the points and
 * timings chosen in SetUp. Sounds are read back from the log, bursts and glows from the pool's
 * spawn counts. The last two tests add a StarsUIProvider, fed first by the spawner through that
 * event and then by direct calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StarsFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Factory.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Stars/Star.h"
#include "game/Core/Stars/StarsSpawner.h"
#include "game/Core/UI/HUD/StarsUIProvider.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace GameStarsTests {
namespace {

using Core::Stars::Star;
using Core::Stars::StarsSpawner;
using Infrastructure::GameStates::UIEventsProvider;

// A spawner at (0, 0, 0) under an upgradable stuff and a builder, with patterns for one star
// and for three, and one of four stars that has only two points. Stars move 0.5 s, 0.2 s apart.
class StarsSpawnerTest : public StarsTest {
 protected:
  void SetUp() override {
    StarsTest::SetUp();
    audio = std::make_unique<Infrastructure::Services::AudioService>();
    locator->Register(audio.get());
    auto stuff = Engine::GameObject::Create("Stuff");
    upgradable = stuff->AddComponent<Core::UpgradableStuff>();
    builder = stuff->AddComponent<Core::StuffBuilder>();
    builder->starsCount = 1;
    auto go = Engine::GameObject::Create("StarsSpawner");
    // The object stays inactive until its parent, templates, timings and patterns are set, so the
    // spawner first wakes with everything in place and can find the stuff and the builder above
    // it.
    go->SetActive(false);
    go->transform()->SetParent(stuff->transform(), false);
    spawner = go->AddComponent<StarsSpawner>();
    spawner->starPrefab = Engine::Template("Star", [](Engine::GameObject& root) {
      root.SetName("Star");
      root.AddComponent<Star>()->glowVfxPrefab = Engine::Template("StarGlow", [](Engine::GameObject& glow) {
        glow.AddComponent<Engine::ParticleSystem>();
      });
    });
    spawner->spawnVfxPrefab = Engine::Template("StarsBurst", [](Engine::GameObject& vfx) {
      vfx.AddComponent<Engine::ParticleSystem>();
    });
    spawner->moveTime = 0.5f;
    spawner->delayBetweenStars = 0.2f;
    spawner->startScale = Engine::Vector3(0.0f);
    spawner->targetScale = Engine::Vector3(2.0f);
    spawner->positionPatterns = {Pattern(1), Pattern(3), Pattern(4, 2)};
    go->SetActive(true);
    // The event is static and the handler captures this, so the id is kept for TearDown. A handler
    // left behind would write into a destroyed fixture when a later test moves a star.
    starMoved = UIEventsProvider::OnStarMovedToUI().Add([this](Star* star) {
      arrivals.push_back({static_cast<float>(world->time().time), star->transform()->position(), star->transform()->localScale()});
    });
  }
  void TearDown() override {
    UIEventsProvider::OnStarMovedToUI().Remove(starMoved);
    audio.reset();
    StarsTest::TearDown();
  }
  // With points left at -1 the pattern gets one point per star. The x coordinate names the pattern
  // and y the star's turn: Pattern(3) gives (3, 1, 0), (3, 2, 0) and (3, 3, 0), so an arrival
  // position shows which point was used.
  StarsSpawner::PositionPattern Pattern(int stars, int points = -1) {
    StarsSpawner::PositionPattern pattern{stars, {}};
    for (int i = 0; i < (points < 0 ? stars : points); ++i) {
      auto point = Engine::GameObject::Create("Point");
      point->transform()->SetPosition(Engine::Vector3(static_cast<float>(stars), 1.0f + static_cast<float>(i), 0.0f));
      pattern.points.push_back(point->transform());
    }
    return pattern;
  }
  int Stars() const { return static_cast<int>(world->FindObjectsOfType<Star>().size()); }
  int Bursts() const { return world->System<Engine::PoolSystem>().SpawnedCount("StarsBurst"); }
  // No sound is set up under these keys, so a request to play one leaves a "not found" entry, and
  // counting those entries counts the requests. The count covers the time since the log was last
  // cleared.
  int Sounds(const char* key) const {
    int n = 0;
    for (const auto& e : log.entries()) n += e.text.find(std::string("Sound ") + key + " not found") != std::string::npos;
    return n;
  }

  // Values are copied when the event fires, because the star itself may be despawned before a test
  // looks at the record.
  struct Arrival {
    float time;
    Engine::Vector3 position, scale;
  };
  std::unique_ptr<Infrastructure::Services::AudioService> audio;
  Engine::Ptr<Core::UpgradableStuff> upgradable;
  Engine::Ptr<Core::StuffBuilder> builder;
  Engine::Ptr<StarsSpawner> spawner;
  std::vector<Arrival> arrivals;
  Engine::SubscriptionId starMoved = 0;
};

TEST_F(StarsSpawnerTest, EachStarLeavesInTurnForItsOwnPoint) {
  const float start = static_cast<float>(world->time().time);
  spawner->Spawn(3);
  EXPECT_EQ(Stars(), 1) << "the first star leaves at once";
  EXPECT_EQ(Bursts(), 1);
  EXPECT_EQ(Sounds("Stuff_Upgrade_Complete_1"), 1);
  // Departures are due at 0, 0.2 and 0.4 s, so the checks at 0.21 and 0.41 s fall just after the
  // second and third.
  Advance(0.21);
  EXPECT_EQ(Stars(), 2);
  Advance(0.2);
  EXPECT_EQ(Stars(), 3);
  Advance(1.0);
  ASSERT_EQ(arrivals.size(), 3u);
  for (size_t i = 0; i < arrivals.size(); ++i) {
    // Star i leaves at 0.2 * i and travels for 0.5 s, giving arrivals near 0.5, 0.7 and 0.9 s. The
    // tolerance allows for time advancing in whole steps.
    EXPECT_NEAR(arrivals[i].time - start, 0.5f + 0.2f * static_cast<float>(i), 0.02f) << i;
    EXPECT_EQ(arrivals[i].position, Engine::Vector3(3.0f, 1.0f + static_cast<float>(i), 0.0f)) << i;
  }
  EXPECT_EQ(Bursts(), 1) << "one burst per call";
  EXPECT_EQ(Sounds("Stuff_Upgrade_Complete_1"), 1);
  EXPECT_EQ(world->System<Engine::PoolSystem>().SpawnedCount("StarGlow"), 3) << "each arrival lights its glow";
}

TEST_F(StarsSpawnerTest, CountsWithoutAPointForEveryStarSpawnOnlyThePlacedOnes) {
  struct Case {
    int count, stars;
    bool logged;
  };
  // Four stars with two points place two and log the shortfall; five have no pattern, so none is
  // placed and that is logged too. Zero and negative counts place nothing and log nothing.
  const Case cases[] = {{0, 0, false}, {1, 1, false}, {4, 2, true}, {5, 0, true}, {-2, 0, false}};
  int calls = 0;
  for (const Case& c : cases) {
    log.Clear();
    // Clearing the log and the previous case's stars makes those counts start from zero. The burst
    // count is not reset, so it is compared with the running number of calls.
    for (auto& star : world->FindObjectsOfType<Star>()) Engine::Object::Destroy(star->gameObject());
    Step();
    spawner->Spawn(c.count);
    ++calls;
    Advance(1.0);
    EXPECT_EQ(Stars(), c.stars) << c.count;
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "the rest are credited at the next start or location load"), c.logged)
        << c.count;
    EXPECT_EQ(Sounds("Stuff_Upgrade_Complete_1"), 1) << "the burst plays whatever the count";
    EXPECT_EQ(Bursts(), calls);
  }
}

// The upgrade event carries its own star count, while the build event takes it from the builder's
// starsCount of 1: 3 + 1 = 4. No counter exists here, so arrived stars stay in the world and the
// totals add up.
TEST_F(StarsSpawnerTest, UpgradesAndBuildsOfTheStuffAboveSpawnTheirStars) {
  EXPECT_EQ(spawner->upgradableStuff, upgradable);
  EXPECT_EQ(spawner->stuffBuilder, builder);
  upgradable->onUpgradeComplete.Invoke(3);
  Advance(1.0);
  EXPECT_EQ(Stars(), 3);
  builder->OnBuildComplete().Invoke(builder.get());
  Advance(1.0);
  EXPECT_EQ(Stars(), 4) << "the builder's one star";
  Engine::Object::Destroy(spawner->gameObject());
  Step();
  upgradable->onUpgradeComplete.Invoke(1);
  Advance(1.0);
  EXPECT_EQ(Stars(), 4) << "a destroyed spawner listens no more";
}

// The HUD counter with its icon and the flying star's template, flying 0.4 s after a 0.1 s wait.
Engine::Ptr<Core::UI::StarsUIProvider> MakeCounter(Core::Stars::PlayerLevelController* levels) {
  auto canvas = Engine::UI::CreateCanvas("HUD");
  auto counter = Engine::UI::CreateUIObject("StarsCounter", canvas->transform())->AddComponent<Core::UI::StarsUIProvider>();
  counter->starIcon = Engine::UI::CreateUIObject("StarIcon", counter->transform())->transform();
  counter->starsCounter = counter->transform();
  counter->starUIPrefab = Engine::UI::UITemplate("FlyingStar", [](Engine::GameObject&) {});
  counter->SetPlayerLevelController(levels);
  // From the call to MoveStarToUI a star needs 0.1 + 0.4 = 0.5 s to be credited; the checkpoints
  // in the tests below rest on this sum.
  counter->delay = 0.1f;
  counter->moveTime = 0.4f;
  counter->targetScale = 2.0f;
  return counter;
}

// HUD stars in flight are children of the counter beside its icon, so a child with another name
// than the icon's counts as one.
int FlyingStars(const Core::UI::StarsUIProvider& counter) {
  int n = 0;
  for (int i = 0; i < counter.transform()->childCount(); ++i) n += counter.transform()->GetChild(i)->gameObject()->name() != "StarIcon";
  return n;
}

TEST_F(StarsSpawnerTest, TheHudCounterCreditsEachStarThatLandsInIt) {
  InitPlayer();
  // The points wait in the buffer, and each landing moves one of them into the current progress,
  // so the buffer is filled before the stars are spawned.
  levels->AddProgressToBuffer(3);
  auto counter = MakeCounter(levels.get());
  spawner->Spawn(3);
  Advance(0.55);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(Stars(), 3) << "the first star is on its way to the counter";
  EXPECT_EQ(levels->CurrentProgress(), 0);
  // Now at about 1.05 s: the first star arrived at 0.5 s and was credited near 1.0 s, while the
  // other two are due near 1.2 and 1.4 s.
  Advance(0.5);
  EXPECT_EQ(levels->CurrentProgress(), 1);
  EXPECT_EQ(Buffer(), 2);
  EXPECT_EQ(Sounds("UI_Star_Collected"), 1);
  Advance(1.0);
  EXPECT_EQ(Stars(), 0) << "landed stars are despawned";
  EXPECT_EQ(levels->CurrentProgress(), 3);
  EXPECT_EQ(Buffer(), 0);
  EXPECT_EQ(levelsRaised, std::vector<int>{2}) << "the third landing ends level 1";
  EXPECT_EQ(Sounds("UI_Star_Collected"), 3);
  EXPECT_EQ(FlyingStars(*counter), 0) << "the HUD stars go as they land";
}

TEST_F(StarsSpawnerTest, StarsReportedTogetherFlyAtOnceEachCreditingOnePointAndPunchingTheCounterFromRest) {
  InitPlayer();
  levels->AddProgressToBuffer(2);
  auto counter = MakeCounter(levels.get());
  std::vector<Engine::Ptr<Star>> stars;
  for (float x : {1.0f, -1.0f}) {
    auto go = Engine::GameObject::Create("Star");
    go->transform()->SetPosition(Engine::Vector3(x, 0.0f, 0.0f));
    stars.push_back(go->AddComponent<Star>());
  }
  // Calling the counter directly hands over both stars in the same step, which the spawner's 0.2 s
  // spacing would not do.
  for (auto& star : stars) counter->MoveStarToUI(star.get());
  EXPECT_TRUE(stars[0]->gameObject()->activeSelf()) << "each waits its delay first";
  // At 0.2 s the 0.1 s wait is over, so the world stars are hidden and their HUD stars are in
  // flight. Both land near 0.5 s, before the next check at 0.6 s.
  Advance(0.2);
  EXPECT_FALSE(stars[0]->gameObject()->activeSelf());
  EXPECT_FALSE(stars[1]->gameObject()->activeSelf());
  EXPECT_EQ(FlyingStars(*counter), 2) << "both fly at once";
  EXPECT_EQ(levels->CurrentProgress(), 0);
  Advance(0.4);
  EXPECT_EQ(levels->CurrentProgress(), 2) << "one point a star";
  EXPECT_EQ(FlyingStars(*counter), 0);
  EXPECT_FALSE(stars[0]) << "the world stars are despawned";
  EXPECT_FALSE(stars[1]);
  // Both landings punch the scale at nearly the same time. If the second punch took the
  // half-punched scale as its rest, the counter and icon would settle at a size other than 1.
  Advance(1.0);
  EXPECT_NEAR(counter->transform()->localScale().x, 1.0f, 1e-4f) << "the second punch starts from rest and ends there";
  EXPECT_NEAR(counter->starIcon->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace GameStarsTests
