// The real game for a player whose level offers the helicopter: the player walks into its for-sale
// area and buys it (confetti, the helicopter and both pads switched on), walks onto the parked
// helicopter's pad, boards after the wait and flies with the stick while both pads' markers tell
// their distances, taps the second island's landing button and is let out there, which is where
// the player and the helicopter are when the game opens again; and flies back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HelicopterFixture.h"
#include "app/autopilot/Autopilot.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterPurshaseHelp.h"

namespace PlayTest {
namespace {

class HelicopterPlayTest : public HelicopterFixture {
 protected:
  std::string Saved(const char* key) const { return store->GetString(key); }
  static std::string Json(const char* key, const std::string& value) {
    return std::string(R"({"currentValue":)") + value + R"(,"uniqueID":")" + key + "\"}";
  }
};

TEST_F(HelicopterPlayTest, BoughtItFliesToTheOtherIslandWhereTheNextRunStartsAndFliesBack) {
  WriteHelicopterForSale(5000);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto* building = Svc::Service::Get<Core::Businesses::CityBusinessPlacement>()->GetBusinessBuilding(LocationKey::Helicopter);
  ASSERT_TRUE(building);
  ASSERT_TRUE(building->spendingArea->gameObject()->activeInHierarchy()) << "offered at 98 stars";
  EXPECT_FALSE(building->locationLoadTrigger) << "nothing to enter";
  auto* a = Pad(Content::kHelicopterPadA);
  auto* b = Pad(Content::kHelicopterPadB);
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(Helicopter()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(a->gameObject()->activeInHierarchy());

  // The purchase.
  auto confetti = building->GetComponentInChildren<Core::TrafficSystem::HelicopterPurshaseHelp>(true);
  ASSERT_TRUE(confetti);
  ASSERT_TRUE(WalkTo(*hero, SpotOf(*building->spendingArea), 60.0));
  ASSERT_TRUE(RunUntil([&] { return building->IsPurchased(); }, 30.0));
  EXPECT_TRUE(Helicopter()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(a->gameObject()->activeInHierarchy() && b->gameObject()->activeInHierarchy());
  Advance(confetti->vfxMaxDelay + 0.1);
  for (const auto* group : {&confetti->leftConfettiVfx, &confetti->rightConfettiVfx, &confetti->centerConfettiVfx})
    for (const auto& vfx : *group) EXPECT_TRUE(vfx->isPlaying());
  SettleAfterPurchase();
  EXPECT_TRUE(Parked(*a)) << "the helicopter stands on the first island's pad";
  EXPECT_FALSE(Parked(*b));
  EXPECT_FALSE(Offers(*b));

  // Aboard and up; both pads' markers tell how far they are.
  Board(*a);
  ASSERT_FALSE(HasFatalFailure());
  Step(2);
  for (const HelicopterMountSpot* pad : {a, b}) {
    SCOPED_TRACE(pad->UniqueID());
    auto* marker = MarkerOf(*pad);
    ASSERT_TRUE(marker);
    const float distance = Flat(hero->transform()->position(), pad->HelicopterSpotTarget()->transform()->position());
    EXPECT_EQ(marker->distanceText->text(), std::to_string(static_cast<int>(std::ceil(distance))) + "m");
    EXPECT_EQ(marker->nameText->text(), pad->HelicopterSpotTarget()->TargetName());
  }
  FlyAndLandAt(*b);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Saved("PlayerIsland"), Json("PlayerIsland", "5"));
  EXPECT_LT(Engine::Distance(Save().playerSpawnpoint.value(), b->playerSpawnpoint->transform()->position()), 0.01f);
  EXPECT_NE(Saved("PlayerSpawnpoint").find("uniqueID\":\"PlayerSpawnpoint"), std::string::npos);

  // Closed and opened again: on the second island, beside the helicopter parked at its pad.
  Reopen(0.0, false, LocationKey::CT_City);
  ASSERT_FALSE(HasFatalFailure());
  a = Pad(Content::kHelicopterPadA);
  b = Pad(Content::kHelicopterPadB);
  EXPECT_LT(Flat(hero->transform()->position(), b->playerSpawnpoint->transform()->position()), 1.0f);
  EXPECT_TRUE(Parked(*b));
  EXPECT_FALSE(Parked(*a));
  EXPECT_LT(Flat(Helicopter()->transform()->position(), b->helicopterSpot->position()), 0.1f);

  Board(*b);
  ASSERT_FALSE(HasFatalFailure());
  FlyAndLandAt(*a);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Saved("PlayerIsland"), Json("PlayerIsland", "0"));
}

// Bought, the helicopter is tried once by the autopilot: it boards at the first island's pad, flies
// with the stick towards the other island's, lands there with the marker's button, and flies back.
TEST_F(HelicopterPlayTest, TheAutopilotFliesTheBoughtHelicopterToTheOtherIslandAndBack) {
  WriteHelicopterBought();
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0});
  std::vector<std::string> said;
  pilot.print = [&said](const std::string& line) { said.push_back(line); };
  auto all = [&said] {
    std::string text;
    for (const auto& line : said) text += line + "\n";
    return text;
  };
  ASSERT_TRUE(Play(pilot, [&] { return Saved("PlayerIsland") == Json("PlayerIsland", "5"); }, 600.0)) << all();
  // Back on the first island once the hero has stepped out there.
  const auto outAtA = [&said] {
    return std::find(said.begin(), said.end(), "is out of the helicopter at HelicopterSpot_Island_A") != said.end();
  };
  ASSERT_TRUE(Play(pilot, [&] { return Saved("PlayerIsland") == Json("PlayerIsland", "0") && outAtA(); }, 600.0)) << all();
  for (const char* line : {"taps land at HelicopterSpot_Island_B", "is out of the helicopter at HelicopterSpot_Island_B",
                           "taps land at HelicopterSpot_Island_A", "is out of the helicopter at HelicopterSpot_Island_A"})
    EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line << "\n" << all();
  // Tried once: it does not board again.
  const size_t boardings = std::count_if(said.begin(), said.end(), [](const std::string& l) { return l.rfind("target: board", 0) == 0; });
  Play(pilot, [] { return false; }, 120.0);
  EXPECT_EQ(std::count_if(said.begin(), said.end(), [](const std::string& l) { return l.rfind("target: board", 0) == 0; }),
            static_cast<long>(boardings));
}

}  // namespace
}  // namespace PlayTest
