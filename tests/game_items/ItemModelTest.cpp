/*
 * Checks the item kinds as text and as numbers, then how an item gathers its parts and how it
 * relates to its data asset. The kind tests go from value to name and back through ToString and
 * TryParseItemType. The model tests build items by hand or from a template: Init collects the
 * parts that later lookups search, and the item's own kind stays separate from the kind in its
 * data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::InteractableItems::IInteractableItemBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::ITakeableBehavior;
using Core::InteractableItems::Items::Item;

// ---- Kinds --------------------------------------------------------------------------------------

struct KindCase {
  ItemType kind;
  int value;
  // The exact bytes ToString must return. Some names hold a two-byte Cyrillic letter where the
  // enumerator has a Latin one, so the text can't be derived from the enumerator's spelling.
  const char* name;
};

// First, last, every Cyrillic one, the ends of a few runs and the kinds of the first business.
const KindCase kKinds[] = {
    {ItemType::None, 0, "None"},
    {ItemType::Any, 1, "Any"},
    {ItemType::ToiletPaper, 10, "ToiletPaper"},
    {ItemType::HotDog, 140, "HotDog"},
    {ItemType::Bread, 150, "Bread"},
    {ItemType::GS_ToiletPaper, 171, "GS_ToiletPaper"},
    {ItemType::Engine, 200, "Engine"},
    {ItemType::Character, 229, "Character"},
    {ItemType::CottonFabric, 244, "\xD0\xA1ottonFabric"},
    {ItemType::CutCottonFabric, 245, "Cut\xD0\xA1ottonFabric"},
    {ItemType::CottonDressWhite, 246, "\xD0\xA1ottonDressWhite"},
    {ItemType::CottonPantsWhite, 247, "\xD0\xA1ottonPantsWhite"},
    {ItemType::CottonTShirtsWhite, 248, "\xD0\xA1ottonTShirtsWhite"},
    {ItemType::CottonDressBlue, 249, "CottonDressBlue"},
    {ItemType::CottonTShirtsRed, 258, "CottonTShirtsRed"},
    {ItemType::CF_SmallItemToParsel, 260, "CF_SmallItemToParsel"},
    {ItemType::Broom, 348, "Broom"},
    {ItemType::CN_EmptyColaGlass, 361, "CN_Empty\xD0\xA1olaGlass"},
    {ItemType::DJ_Vinil_VIP, 532, "DJ_Vinil_VIP"},
    {ItemType::NC_TableGlass, 552, "NC_TableGlass"},
    {ItemType::AP_ReadyCorn, 875, "AP_Ready\xD0\xA1orn"},
    {ItemType::FS_bouquet_seed_3, 1013, "FS_bouquet_seed_3"},
    {ItemType::FS_Watering_Can, 1020, "FS_Watering_Can"},
    {ItemType::UN_Tray_MainDish_Drink, 1152, "UN_Tray_MainDish_Drink"},
    {ItemType::GD_SC_Corpse, 3000, "GD_SC_Corpse"},
    {ItemType::GD_FN_ResurrectionPotion, 3033, "GD_FN_ResurrectionPotion"},
    {ItemType::GD_FN_SkeletonWeapon, 3066, "GD_FN_SkeletonWeapon"},
};

// Ties the three columns of a row together: enumerator to number, enumerator to name, and name
// back to enumerator.
TEST(ItemTypeTest, NamesAndValuesRoundTrip) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.kind), c.value);
    EXPECT_EQ(ToString(c.kind), c.name);
    ItemType parsed = ItemType::Any;
    ASSERT_TRUE(TryParseItemType(c.name, parsed));
    EXPECT_EQ(parsed, c.kind);
  }
}

TEST(ItemTypeTest, ThereAre548KindsAndEveryNameGoesBackToItsValue) {
  int count = 0;
  // The scan starts below zero and runs well past 3066, the highest value in the table above.
  // Adding or removing a kind in this range changes the count at the end, which then has to be
  // updated along with the enum.
  for (int value = -10; value <= 4000; ++value) {
    auto kind = static_cast<ItemType>(value);
    if (!IsDefined(kind)) continue;
    ++count;
    ItemType parsed = ItemType::None;
    // Names must be unique for this to hold: if two kinds shared one, at least one of them would
    // come back as the other.
    ASSERT_TRUE(TryParseItemType(ToString(kind), parsed)) << value;
    EXPECT_EQ(parsed, kind);
  }
  EXPECT_EQ(count, 548);
}

TEST(ItemTypeTest, TheLatinSpellingOfACyrillicNameIsNoKindAndUnknownTextsFail) {
  // Starts from a kind other than None, so that the check after the first failed parse proves the
  // output was reset and not just left alone.
  ItemType parsed = ItemType::Any;
  EXPECT_FALSE(TryParseItemType("CottonFabric", parsed));
  EXPECT_EQ(parsed, ItemType::None);
  EXPECT_FALSE(TryParseItemType("AP_ReadyCorn", parsed));
  EXPECT_FALSE(TryParseItemType("hotdog", parsed)) << "names are case-sensitive";
  EXPECT_FALSE(TryParseItemType("", parsed));
  EXPECT_FALSE(TryParseItemType("12x", parsed));
  // A number that names no kind is written as the number and read back as it.
  EXPECT_EQ(ToString(static_cast<ItemType>(11)), "11");
  // Success therefore doesn't mean the kind is defined: the text of a number passes even when
  // IsDefined would refuse its value. "12x" above fails because the whole text has to be a number.
  ASSERT_TRUE(TryParseItemType("11", parsed));
  EXPECT_EQ(parsed, static_cast<ItemType>(11));
}

// ---- The item and its parts ----------------------------------------------------------------------

// A part that counts its set-ups; two of them on one item show which one a lookup returns.
class CountingPart : public Engine::Behaviour, public IInteractableItemBehavior, public ITakeableBehavior {
 public:
  // Raised by each Init, so it tells a repeated set-up apart from a part that was merely kept in
  // the list.
  int inits = 0;
  Engine::Event<>& OnTake() override { return onTake_; }
  Engine::Event<>& OnRevertTake() override { return onRevertTake_; }
  void Init() override { ++inits; }
  void Take(Engine::Transform*) override {}
  void RevertTake() override {}

 private:
  // Held as members because OnTake and OnRevertTake hand out references to them.
  Engine::Event<> onTake_, onRevertTake_;
};

// The smallest component that can be stored as an item's last owner. The test needs it just to
// have something for Init to clear.
class OwnerStub : public Engine::Behaviour, public Core::Characters::IInteractableObject {
 public:
  Core::Characters::CharacterType Type() const override { return Core::Characters::CharacterType::Player; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
};

class ItemModelTest : public TestSupport::WorldTest {};

TEST_F(ItemModelTest, InitCollectsThePartsInComponentOrderOnceAndSetsEachUpAgain) {
  auto go = Engine::GameObject::Create("cup");
  auto item = go->AddComponent<Item>();
  auto first = go->AddComponent<CountingPart>();
  auto second = go->AddComponent<CountingPart>();

  Engine::Ptr<ITakeableBehavior> takeable;
  // Parts are searched in the list that Init fills, so before the first Init a lookup fails even
  // though both components are already attached.
  EXPECT_FALSE(item->TryGetInteractableItemsBehavior(takeable)) << "never set up: no parts";
  EXPECT_FALSE(takeable);

  auto owner = Engine::GameObject::Create("owner")->AddComponent<OwnerStub>();
  item->lastItemOwner = owner.get();
  item->Init();
  // A second Init stands for the item being reused. It must not gather the parts again, or the
  // list would grow from 2 to 4, yet it has to set up each part once more.
  item->Init();
  EXPECT_EQ(item->interactableItemsBehaviorPartMap.size(), 2u);
  EXPECT_EQ(first->inits, 2);
  EXPECT_EQ(second->inits, 2);
  EXPECT_FALSE(item->LastItemOwner()) << "a reused item forgets its last owner";
  ASSERT_TRUE(item->TryGetInteractableItemsBehavior(takeable));
  // The cast is needed because the part has several bases, and the address of its takeable base
  // may differ from that of the object. Both parts would match; the one added first is returned.
  EXPECT_EQ(takeable.get(), static_cast<ITakeableBehavior*>(first.get())) << "the first listed part wins";
  Engine::Ptr<Core::InteractableItems::ISpawnableBehavior> spawnable;
  // Neither part offers this interface, so a lookup fails on an item that has been set up too.
  EXPECT_FALSE(item->TryGetInteractableItemsBehavior(spawnable));
}

TEST_F(ItemModelTest, HoldersFilterOnTheItemsOwnKindNotOnItsData) {
  ItemData data;
  data.type = ItemType::Character;
  auto go = Engine::GameObject::Create("customer");
  auto item = go->AddComponent<Item>();
  item->SetItemData(&data);
  item->SetType(ItemType::MassageCharacter);  // a carried customer that changed its kind

  auto holderGo = Engine::GameObject::Create("holder");
  auto holder = holderGo->AddComponent<ItemHolder>();
  auto cell = Engine::GameObject::Create("cell");
  cell->transform()->SetParent(holderGo->transform(), false);
  holder->slots.push_back(cell->AddComponent<ItemSlot>());
  holder->AddItem(item.get());
  // Reports the item as landed before the counts are read; the add by itself only starts its way
  // into the holder.
  holder->InvokeOnItemAvailable(item.get());
  EXPECT_EQ(holder->GetItemCount(ItemType::MassageCharacter), 1);
  EXPECT_EQ(holder->GetItemCount(ItemType::Character), 0);
  // Changing the item's kind leaves the data asset as it was, which matters because other items
  // may share that asset.
  EXPECT_EQ(item->ItemData()->Type(), ItemType::Character);
}

TEST_F(ItemModelTest, SetDataToItemWritesTheAssetIntoEveryItemBuiltFromTheTemplate) {
  ItemData none;
  none.SetDataToItem();
  EXPECT_FALSE(none.itemTemplate) << "without a template nothing happens";

  ItemData data;
  data.type = ItemType::HotDog;
  data.lifeCycleType = ItemLifeCycleType::NonAutoRemove;
  data.itemTemplate = Engine::Template("model_hotdog", [](Engine::GameObject& root) {
    // The template sets the kind on its own item, so the kind checked below doesn't show that
    // SetDataToItem copies it; the data pointer does show that the asset was written.
    root.AddComponent<Item>()->SetType(ItemType::HotDog);
  });
  data.SetDataToItem();
  // The template keeps its key when the data is written into it.
  EXPECT_EQ(data.itemTemplate.key(), "model_hotdog");
  auto item = Engine::Pool::Spawn<Item>(data.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  ASSERT_TRUE(item);
  // Items point at the asset itself and not at a copy, so the asset has to outlive the items
  // spawned from the template.
  EXPECT_EQ(item->ItemData(), &data);
  EXPECT_EQ(item->Type(), ItemType::HotDog);
  EXPECT_EQ(data.LifeCycleType(), ItemLifeCycleType::NonAutoRemove);
}

}  // namespace
