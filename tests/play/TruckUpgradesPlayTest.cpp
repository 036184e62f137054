// The real game from a fresh phone in the hot dog truck, played with the stick: while the balance
// covers what an open area still costs, the area shines; the player pays the truck, the second
// table and then the first table's upgrade, whose style is picked with taps. The upgrade brings the
// customers of the table's new seat and bumps the table with its shake and burst. The shop is not
// unlocked yet, so no area ever offers to finish for gems.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TruckFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/ShinyBuyAreaOnHasMoney.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Businesses/Upgrade_ActorSpawner.h"
#include "game/Core/Effects/ShakeEffect.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Businesses/CompleteSpendAreaUIProvider.h"

namespace PlayTest {
namespace {

using GemPanel = Core::UI::Providers::CompleteSpendAreaUIProvider;

class TruckUpgradesPlayTest : public TruckFixture {
 protected:
  // The shine of each open area against the balance, at every change of the main money: what the
  // change makes of each area is noted at once and compared once the change is over (an area that
  // opened meanwhile hears of it after this watch).
  void WatchShine() {
    money->OnCurrencyValueChanged.Add([this](CurrencyType type, uint64_t balance, const std::string&) {
      EXPECT_FALSE(GemPanel::IsShown()) << "no gem offer while the shop is locked";
      if (type != CurrencyType::BlueMoney) return;
      for (const auto& area : areas) {
        if (!area || !area->IsEnabled() || !area->gameObject()->activeInHierarchy()) continue;
        auto cue = area->GetComponentInChildren<Core::Businesses::ShinyBuyAreaOnHasMoney>(true);
        if (cue && cue->particleSystem) expected[cue->particleSystem.get()] = {area->ID(), balance >= area->RemainValue()};
      }
      if (check.IsActive()) return;
      check = Engine::Tweening::DOVirtual::DelayedCall(0.0f, [this] {
        for (const auto& [shine, want] : expected) {
          EXPECT_EQ(shine->isEmitting(), want.second) << want.first;
          (want.second ? shone : dark) += 1;
        }
        expected.clear();
      });
    });
  }
  std::map<Engine::ParticleSystem*, std::pair<std::string, bool>> expected;
  Engine::Tweening::Tween check;
  int shone = 0;
  int dark = 0;
};

TEST_F(TruckUpgradesPlayTest, OpenAreasShineWhileTheBalanceCoversThemAndAPaidUpgradeBringsItsCustomersAndBumpsTheTable) {
  Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
  BootToTruck();
  ASSERT_EQ(areas.size(), 7u);
  for (const auto& area : areas) ASSERT_TRUE(area);
  WatchShine();
  EXPECT_FALSE(Core::Shop::ShopController::IsShopEnabled);

  // The truck and the second table, paid from what the first table earns.
  PayArea(*areas[0], 30.0);
  PayArea(*areas[1], 300.0);
  EXPECT_GT(shone, 0) << "an area shone once the balance covered it";
  EXPECT_GT(dark, 0) << "and stayed dark while it did not";

  // The first table's upgrade: its parts, as the scene laid them out.
  auto stuff = Named<Core::UpgradableStuff>("Table_1");
  auto bump = Named<Core::OnStuffUpgradeBehavior>("Table_1");
  auto shake = Named<Core::Effects::ShakeEffect>("Table_1 Sign");
  auto burst = Named<Engine::ParticleSystem>("Table_1 UpgradeBurst");
  auto scaffold = Named<Engine::Transform>("Table_1 Scaffold");
  auto spawner = Named<Core::Upgrade_ActorSpawner>("Table_1 Upgrade Customers");
  auto newSeat = Named<Core::Interactable::InteractablePlace>("Table_1 Seat_2 Seat");
  ASSERT_TRUE(stuff && bump && shake && burst && scaffold && spawner && newSeat);
  ASSERT_EQ(stuff->CurrentUpgrade()->level, 1);
  EXPECT_FALSE(newSeat->gameObject()->activeInHierarchy());
  int bumps = 0, shakes = 0, bursts = 0, scaffolded = 0;
  stuff->onVisualChanged.Add([&](StyleType) {
    bumps += bump->animSequence.IsActive();
    scaffolded += scaffold->gameObject()->activeSelf();
    if (stuff->CurrentUpgrade()->level != 2) return;
    shakes += shake->shakeTween.IsActive();
    bursts += burst->isPlaying();
  });
  int arrivals = 0;
  spawner->OnActorSpawned().Add([&](Core::Characters::ICharacter*) { ++arrivals; });

  PayArea(*areas[4], 300.0);
  EXPECT_EQ(stuff->CurrentUpgrade()->level, 2);
  EXPECT_GT(bumps, 0) << "every style shown bumps the table";
  EXPECT_EQ(scaffolded, bumps - 1) << "the scaffold stands from the upgrade's start, after its first preview";
  EXPECT_FALSE(scaffold->gameObject()->activeSelf()) << "and goes with its end";
  EXPECT_GT(shakes, 0);
  EXPECT_GT(bursts, 0);
  EXPECT_TRUE(newSeat->gameObject()->activeInHierarchy()) << "the upgraded table has its second seat";
  EXPECT_TRUE(RunUntil([&] { return arrivals > 0; }, 5.0)) << "customers come for it";
  EXPECT_TRUE(RunUntil([&] { return newSeat->ActorsHolder()->AvailableSlotsCount() < 2; }, 5.0))
      << "and take its places";
  EXPECT_FALSE(Core::Shop::ShopController::IsShopEnabled);
  EXPECT_FALSE(GemPanel::IsShown());
}

}  // namespace
}  // namespace PlayTest
