// The real game on a phone where an older build left the inventory with a monowheel ride saved
// twice and an item this build does not know. The player, who has bought the truck, walks into a
// speed pick-up with the stick: the offer window shows the owned ride in place of its video, a tap
// pays the boost with one ride, and the other ride and the unknown entry are still saved after the
// game is closed and opened again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RvBoostFixture.h"
#include "content/Offers.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"

namespace PlayTest {
namespace {

using Core::ConsumableItems::ConsumableItemsDataStore;
using Core::ConsumableItems::MonowheelConsumableItem;
using Core::Monowheel::MonowheelService;
using Engine::Devices::AdMediation;
using Engine::Devices::NativeAnswer;

constexpr const char* kOlderInventory =
    R"({"consumableItems":[{"itemID":"monowheel_ride","count":1},{"itemID":"retired_pack","count":3},)"
    R"({"itemID":"monowheel_ride","count":1}]})";
constexpr const char* kAfterOneRide =
    R"({"consumableItems":[{"itemID":"monowheel_ride","count":1},{"itemID":"retired_pack","count":3}]})";

class ConsumableItemsPlayTest : public RvBoostFixture {
 protected:
  static ConsumableItemsDataStore& Inventory() {
    EXPECT_TRUE(ConsumableItemsDataStore::Instance);
    return *ConsumableItemsDataStore::Instance;
  }
  static MonowheelConsumableItem* Ride() {
    for (const auto& item : Inventory().allConsumableItems)
      if (item && item->uniqueID == Content::kMonowheelRideItemId) return dynamic_cast<MonowheelConsumableItem*>(item.get());
    return nullptr;
  }
  std::string SavedInventory() const { return store->GetString(ConsumableItemsDataStore::UniqueID, ""); }
  int64_t SavedRideEnd() const {
    const std::string saved = store->GetString(MonowheelService::Instance->uniqueID, "");
    return saved.empty() ? 0 : Engine::RecordJson::FromJson<MonowheelService::SaveData>(saved).endTime;
  }
  void Reopen() {
    world.reset();
    ResetProcess();
    NewWorld();
    BootToTruck();
  }
  bool KitchenBuilt() const {
    for (const auto& room : Engine::FindObjectsOfType<Core::Room>())
      if (room->gameObject()->name() == "Kitchen") return room->IsUnlocked();
    return false;
  }
};

TEST_F(ConsumableItemsPlayTest, ARideLeftByAnOlderBuildPaysTheSpeedBoostAndEverySavedCountOutlivesTheRun) {
  // No video is ever ready: only the item can pay.
  AdMediation::SetAnswer("LoadRewardedAd", NativeAnswer::Fail());
  // A first run buys the truck, so that its kitchen with the boost spots stands.
  BootToTruck();
  if (HasFatalFailure()) return;
  BuyTheTruck();
  if (HasFatalFailure()) return;
  Advance(1.0);

  // Then the phone holds what the older build left.
  store->SetString(ConsumableItemsDataStore::UniqueID, kOlderInventory);
  Reopen();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(KitchenBuilt());
  MonowheelConsumableItem* ride = Ride();
  ASSERT_TRUE(ride);
  EXPECT_EQ(Inventory().Count(ride), 2u) << "both saved rides are owned";

  // The speed pick-up: the window offers the ride in place of the video.
  ASSERT_TRUE(RunUntil([&] { return !Out<RvSpeedBoost>().empty(); }, 90.0));
  auto speed = Out<RvSpeedBoost>().front();
  auto* monowheel = MonowheelService::Instance;
  ASSERT_TRUE(monowheel);
  const int ridingBefore = monowheel->RemainingSeconds();
  const int64_t endBefore = SavedRideEnd();
  ASSERT_TRUE(WalkInto(*speed, &SpeedWindow));
  auto* window = SpeedWindow();
  EXPECT_EQ(window->monoWheel_ConsumableItem, ride);
  EXPECT_TRUE(window->itemApplyButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->applyButton->gameObject()->activeSelf()) << "no video button";
  EXPECT_EQ(window->timerText->text(), "2:00") << "the ride's time";

  // One tap pays with one ride and grants the boost.
  Tap(window->itemApplyButton.get());
  EXPECT_FALSE(SpeedWindow());
  EXPECT_EQ(Inventory().Count(ride), 1u);
  EXPECT_NEAR(monowheel->RemainingSeconds(), ridingBefore + 120, 2);
  EXPECT_GT(SavedRideEnd(), endBefore) << "the saved end of the ride moves on";
  EXPECT_TRUE(RunUntil([&] { return !speed->IsOut(); }, 1.0));
  EXPECT_EQ(SavedInventory(), kAfterOneRide) << "the ride once, the unknown entry as it was";

  // Closed and opened again, both are still there.
  Reopen();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Inventory().Count(Ride()), 1u);
  ASSERT_EQ(Inventory().UnknownEntries().size(), 1u);
  EXPECT_EQ(Inventory().UnknownEntries()[0].itemID, "retired_pack");
  EXPECT_EQ(Inventory().UnknownEntries()[0].count, 3u);
  EXPECT_EQ(SavedInventory(), kAfterOneRide);
}

}  // namespace
}  // namespace PlayTest
