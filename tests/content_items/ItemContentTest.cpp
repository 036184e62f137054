#include <gtest/gtest.h>

#include "content/Items.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/Item.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::InteractableItems::Items::Item;

class ItemContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    static bool registered = false;
    if (!registered) Content::RegisterItemTemplates();
    registered = true;
  }
};

TEST_F(ItemContentTest, HotDogsAndBreadSpawnAsTheirKindWithTheirDataAndTheFourParts) {
  for (ItemData* data : {&Content::HotDogItemData(), &Content::BreadItemData()}) {
    SCOPED_TRACE(ToString(data->Type()));
    auto item = Engine::Pool::Spawn<Item>(data->itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
    ASSERT_TRUE(item);
    item->Init();
    EXPECT_EQ(item->Type(), data->Type());
    EXPECT_EQ(item->ItemData(), data);
    EXPECT_TRUE(data->icon);
    EXPECT_GT(item->Bounds()->localScale().y, 0.0f) << "the height in a stack";
    Engine::Ptr<Core::InteractableItems::ISpawnableBehavior> spawnable;
    Engine::Ptr<Core::InteractableItems::IDespawnableBehavior> despawnable;
    Engine::Ptr<Core::InteractableItems::ITransferableBehavior> transferable;
    Engine::Ptr<Core::InteractableItems::ITakeableBehavior> takeable;
    EXPECT_TRUE(item->TryGetInteractableItemsBehavior(spawnable));
    EXPECT_TRUE(item->TryGetInteractableItemsBehavior(despawnable));
    EXPECT_TRUE(item->TryGetInteractableItemsBehavior(transferable));
    EXPECT_TRUE(item->TryGetInteractableItemsBehavior(takeable));
  }
  EXPECT_EQ(Content::HotDogItemData().Type(), ItemType::HotDog);
  EXPECT_EQ(Content::BreadItemData().Type(), ItemType::Bread);
}

}  // namespace
