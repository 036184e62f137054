// The inventory lists every consumable item the content makes: a saved count of an item it does
// not list could never load into its item.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/ContentAssets.h"
#include "content/Offers.h"
#include "content/RvBoosts.h"
#include "content/Services.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/DemandEnergyConsumableItem.h"
#include "game/Core/ConsumableItems/MonowheelConsumableItem.h"
#include "game/Core/ConsumableItems/UpdatableMoneyConsumableItem.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

namespace CI = Core::ConsumableItems;

class ConsumableItemsContentTest : public TestSupport::WorldTest {};

TEST_F(ConsumableItemsContentTest, TheInventoryListsEveryConsumableItemTheContentMakesEachUnderItsOwnId) {
  // What the boot and main queues and the boot scene's providers make.
  Content::ServiceLocatorAsset();
  Content::ChainedOfferUIProviders();
  Content::OfferUIProviders();
  Content::RvBoostUIProviders();
  auto& assets = Content::ContentAssets::Current();
  auto& inventory = assets.Get<CI::ConsumableItemsDataStore>("ConsumableItemsDataStore");

  CI::ConsumableItemsDataStore search;
  search.FindAllConsumableItems(assets.All());
  ASSERT_FALSE(search.allConsumableItems.empty());
  for (const auto& item : search.allConsumableItems) {
    EXPECT_NE(std::find(inventory.allConsumableItems.begin(), inventory.allConsumableItems.end(), item),
              inventory.allConsumableItems.end())
        << item->name() << " is not listed";
  }
  EXPECT_EQ(inventory.allConsumableItems.size(), search.allConsumableItems.size()) << "nothing listed twice or from elsewhere";

  std::set<std::string> ids;
  for (const auto& item : inventory.allConsumableItems) {
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->uniqueID.empty()) << item->name();
    EXPECT_TRUE(ids.insert(item->uniqueID).second) << item->uniqueID << " is the id of two items";
  }
  auto listed = [&](const char* id) {
    for (const auto& item : inventory.allConsumableItems)
      if (item->uniqueID == id) return item.get();
    return static_cast<CI::ConsumableItem*>(nullptr);
  };
  EXPECT_TRUE(dynamic_cast<CI::UpdatableMoneyConsumableItem*>(listed(Content::kUpdatableMoneyItemId)));
  EXPECT_TRUE(dynamic_cast<CI::DemandEnergyConsumableItem*>(listed(Content::kEnergyPackItemId)));
  auto* ride = dynamic_cast<CI::MonowheelConsumableItem*>(listed(Content::kMonowheelRideItemId));
  ASSERT_TRUE(ride);
  EXPECT_GT(ride->Duration_seconds(), 0.0f);
  EXPECT_TRUE(listed("newbie_money") && listed("newbie_gems"));
}

}  // namespace
