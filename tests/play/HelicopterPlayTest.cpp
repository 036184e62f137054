// The real game for a player whose level offers the helicopter: the player walks into its for-sale
// area and buys it (confetti, the helicopter and both pads switched on), walks onto the parked
// helicopter's pad, boards after the wait and flies with the stick while both pads' markers tell
// their distances, taps the second island's landing button and is let out there, which is where
// the player and the helicopter are when the game opens again; and flies back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VenueFixture.h"
#include "content/Helicopter.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterPurshaseHelp.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"

namespace PlayTest {
namespace {

using Core::TrafficSystem::HelicopterController;
using Core::TrafficSystem::HelicopterMountSpot;
using Core::TrafficSystem::HelicopterSpotsController;
using Core::UI::TargetUI::HelicopterSpot_TargetUIPart;

class HelicopterPlayTest : public VenueFixture {
 protected:
  // The truck is complete and the player has the 98 stars the helicopter asks, with `money` left.
  void WriteHelicopterForSale(uint64_t money) {
    const auto key = [](LocationKey k) { return std::to_string(static_cast<int>(k)); };
    const std::string truck = key(LocationKey::H1_HotDog_Truck);
    store->SetString("UnlockedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"UnlockedBusinesses"})");
    store->SetString("CompletedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"CompletedBusinesses"})");
    store->SetString("LastLocation", R"({"currentValue":)" + key(LocationKey::CT_City) + R"(,"uniqueID":"LastLocation"})");
    store->SetString("CT_building_H1", R"({"isPurchased":true})");
    store->SetString("player_level_data", R"({"level":10,"progress":98})");
    store->SetString("currency_data", R"({"resources":[{"type":1,"value":)" + std::to_string(money) + "}]}");
  }

  HelicopterMountSpot* Pad(const char* id) const { return Svc::Service::Get<HelicopterSpotsController>()->GetSpotById(id); }
  static HelicopterController* Helicopter() { return Engine::FindObjectOfType<HelicopterController>(true).get(); }
  static bool Parked(const HelicopterMountSpot& pad) { return pad.helicopterCollider->activeInHierarchy(); }
  static bool Offers(const HelicopterMountSpot& pad) { return pad.InteractableArea()->gameObject()->activeInHierarchy(); }
  static HelicopterSpot_TargetUIPart* MarkerOf(const HelicopterMountSpot& pad) {
    auto* markers = Core::UI::Providers::ScreenMarkersUIProvider::Instance;
    return markers ? dynamic_cast<HelicopterSpot_TargetUIPart*>(markers->MarkerOf(pad.HelicopterSpotTarget())) : nullptr;
  }
  // Seated: the hero rides in the helicopter's seat.
  bool Aboard() const { return hero->transform()->parent() == Helicopter()->helicopterSitSpot->transform(); }
  std::string Saved(const char* key) const { return store->GetString(key); }
  static std::string Json(const char* key, const std::string& value) {
    return std::string(R"({"currentValue":)") + value + R"(,"uniqueID":")" + key + "\"}";
  }
  static float Flat(Vector3 a, Vector3 b) {
    a.y = b.y = 0.0f;
    return Engine::Distance(a, b);
  }

  // Walks into the pad's boarding area and stays until the helicopter has climbed and obeys the stick.
  void Board(HelicopterMountSpot& pad) {
    ASSERT_TRUE(Parked(pad));
    ASSERT_TRUE(RunUntil([&] { return Offers(pad); }, 2.0));
    ASSERT_TRUE(WalkTo(*hero, SpotOf(*pad.InteractableArea()), 60.0));
    const double stoodAt = Engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return Aboard(); }, 10.0)) << "the hero gets in";
    EXPECT_GE(Engine::Time::time() - stoodAt, pad.waitTimeToMount - 0.5) << "after the boarding wait";
    const float ground = Helicopter()->transform()->position().y;
    ASSERT_TRUE(RunUntil([&] { return Helicopter()->IsControlled; }, 30.0)) << "it rises and hands over to the stick";
    EXPECT_GT(Helicopter()->transform()->position().y, ground + 10.0f);
    EXPECT_FALSE(Parked(pad));
  }

  // Flies with the stick towards the pad until its marker turns into the landing button, taps it,
  // and waits until the player is out on the pad with the helicopter parked there.
  void FlyAndLandAt(HelicopterMountSpot& destination) {
    Engine::InputInjector stick(*world);
    // The markers come once the climb's sequence has ended.
    ASSERT_TRUE(RunUntil([&] { return MarkerOf(destination) != nullptr; }, 3.0));
    auto* marker = MarkerOf(destination);
    const float before = Flat(Helicopter()->transform()->position(), destination.transform()->position());
    ASSERT_TRUE(RunUntil(
        [&] {
          const Vector3 to = destination.transform()->position() - Helicopter()->transform()->position();
          stick.SetJoystick(TestSupport::StickToward(Engine::Normalized(Vector3(to.x, 0.0f, to.z))));
          return Flat(Helicopter()->transform()->position(), destination.transform()->position()) < 9.0f;
        },
        60.0))
        << "the stick flies it up to the pad, where it coasts on";
    stick.ReleaseJoystick();
    // Hovering, the marker settles on the pad and turns into its landing button.
    ASSERT_TRUE(RunUntil([&] { return marker->landButton->isActiveAndEnabled() && marker->canvasGroup->interactable(); }, 10.0));
    EXPECT_LT(Flat(Helicopter()->transform()->position(), destination.transform()->position()), before - 10.0f)
        << "the stick flew it nearer";
    Tap(marker->landButton.get());
    EXPECT_FALSE(MarkerOf(destination)) << "the markers go as the landing starts";
    EXPECT_FALSE(Helicopter()->IsControlled) << "it flies itself there";
    ASSERT_TRUE(RunUntil([&] { return !Aboard() && hero->IsWork(); }, 90.0)) << "the player is let out";
    EXPECT_TRUE(Parked(destination));
    EXPECT_LT(Flat(Helicopter()->transform()->position(), destination.helicopterSpot->position()), 2.0f);
    EXPECT_LT(Flat(hero->transform()->position(), destination.transform()->position()), 8.0f);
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

}  // namespace
}  // namespace PlayTest
