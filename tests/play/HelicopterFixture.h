#pragma once
// The player's helicopter as a player flies it: the pads, the boarding wait, the flight with the
// stick towards a pad's marker, the tap on its landing button and the way out.
#include <gtest/gtest.h>

#include <string>

#include "VenueFixture.h"
#include "content/Helicopter.h"
#include "engine/input/Input.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"
#include "test_support/PlayerStick.h"

namespace PlayTest {

class HelicopterFixture : public VenueFixture {
 protected:
  using HelicopterController = Core::TrafficSystem::HelicopterController;
  using HelicopterMountSpot = Core::TrafficSystem::HelicopterMountSpot;
  using HelicopterSpotsController = Core::TrafficSystem::HelicopterSpotsController;
  using HelicopterSpot_TargetUIPart = Core::UI::TargetUI::HelicopterSpot_TargetUIPart;

  // The truck is complete, the player is in the city and has the 98 stars the helicopter asks.
  void WriteTruckDoneWithStars() {
    const auto key = [](LocationKey k) { return std::to_string(static_cast<int>(k)); };
    const std::string truck = key(LocationKey::H1_HotDog_Truck);
    store->SetString("UnlockedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"UnlockedBusinesses"})");
    store->SetString("CompletedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"CompletedBusinesses"})");
    store->SetString("LastLocation", R"({"currentValue":)" + key(LocationKey::CT_City) + R"(,"uniqueID":"LastLocation"})");
    store->SetString("CT_building_H1", R"({"isPurchased":true})");
    store->SetString("player_level_data", R"({"level":10,"progress":98})");
  }
  // ... with `money` left and the helicopter still for sale.
  void WriteHelicopterForSale(uint64_t money) {
    WriteTruckDoneWithStars();
    store->SetString("currency_data", R"({"resources":[{"type":1,"value":)" + std::to_string(money) + "}]}");
  }
  // ... and the helicopter bought.
  void WriteHelicopterBought() {
    WriteTruckDoneWithStars();
    store->SetString("CT_Helicopter", R"({"isPurchased":true})");
  }

  HelicopterMountSpot* Pad(const char* id) const {
    return Infrastructure::Services::Service::Get<HelicopterSpotsController>()->GetSpotById(id);
  }
  static HelicopterController* Helicopter() { return Engine::FindObjectOfType<HelicopterController>(true).get(); }
  static bool Parked(const HelicopterMountSpot& pad) { return pad.helicopterCollider->activeInHierarchy(); }
  static bool Offers(const HelicopterMountSpot& pad) { return pad.InteractableArea()->gameObject()->activeInHierarchy(); }
  static HelicopterSpot_TargetUIPart* MarkerOf(const HelicopterMountSpot& pad) {
    auto* markers = Core::UI::Providers::ScreenMarkersUIProvider::Instance;
    return markers ? dynamic_cast<HelicopterSpot_TargetUIPart*>(markers->MarkerOf(pad.HelicopterSpotTarget())) : nullptr;
  }
  // Seated: the hero rides in the helicopter's seat.
  bool Aboard() const { return hero->transform()->parent() == Helicopter()->helicopterSitSpot->transform(); }
  static float Flat(Vector3 a, Vector3 b) {
    a.y = b.y = 0.0f;
    return Engine::Distance(a, b);
  }

  // How the hero gets to a point and stops there; a rider on something that rolls on steers otherwise.
  virtual bool GoTo(const Vector3& point, double maxSeconds) { return WalkTo(*hero, point, maxSeconds); }

  // Walks into the pad's boarding area and stays until the helicopter has climbed and obeys the stick.
  void Board(HelicopterMountSpot& pad) {
    ASSERT_TRUE(Parked(pad));
    ASSERT_TRUE(RunUntil([&] { return Offers(pad); }, 2.0));
    ASSERT_TRUE(GoTo(SpotOf(*pad.InteractableArea()), 60.0));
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

}  // namespace PlayTest
