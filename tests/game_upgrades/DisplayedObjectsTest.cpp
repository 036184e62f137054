/*
 * Checks how an upgradable's visual style switches scene objects and lays out item slots.
 * Controllers are assembled on inactive objects, given their per-style data and then enabled,
 * after which style changes and the onStuffDisplayed event drive them. A preview controller undoes
 * its last style, while the controller of the displayed equipment leaves its objects switched. The
 * slot changer fills a holder up to the layout's count and reports what it added and moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StuffFixture.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Businesses/UpgradableStuff_DisplayedObjectsController.h"
#include "game/Core/Businesses/UpgradableStuff_ItemsHolderChanger.h"
#include "game/Core/Businesses/UpgradableStuff_SelectedObjectsEnableController.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace UpgradeTest {
namespace {

using Engine::Ptr;
using Engine::Vector3;
using Data = Core::UpgradableStuff_DisplayedObjectsController::StuffUpgradeStyleData;

class DisplayedObjectsTest : public StuffTest {
 protected:
  // The starting state is explicit because the tests read activeSelf as evidence that a controller
  // switched the object.
  Ptr<Engine::GameObject> Object(const char* name, bool active) {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(active);
    return go;
  }
};

TEST_F(DisplayedObjectsTest, APreviewUndoesTheLastBeforeApplyingAndShowingTheEquipmentUndoesThePreview) {
  auto stuff = MakeStuff(1);
  auto first = Object("First", false), second = Object("Second", false), shared = Object("Shared", false);
  auto go = Engine::GameObject::Create("Previews");
  // Inactive while its fields are filled, so that enabling it finds the stuff and the styles in
  // place.
  go->SetActive(false);
  auto previews = go->AddComponent<Core::UpgradableStuff_SelectedObjectsEnableController>();
  previews->upgradableStuff = stuff;
  // The first list holds objects to show, the second those to hide; the last two stay empty in
  // these tests.
  Data one{StyleType::Style_1, {first, shared}, {}, {}, {}};
  // The object the last style showed is hidden by the new one: revert first, then apply.
  Data two{StyleType::Style_2, {second}, {shared}, {}, {}};
  previews->stuffUpgrades = {{1, {one, two}}};
  go->SetActive(true);

  stuff->ChangeVisualStyle(StyleType::Style_1, false);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(shared->activeSelf());
  stuff->ChangeVisualStyle(StyleType::Style_2, false);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FALSE(shared->activeSelf());
  // Undoing is the opposite switch, not a return to the starting state: shared began inactive, but
  // Style_2 hid it, so withdrawing Style_2 turns it on.
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_FALSE(second->activeSelf()) << "the preview is withdrawn";
  EXPECT_TRUE(shared->activeSelf());
  ASSERT_TRUE(previews->lastStyle);
  EXPECT_EQ(previews->lastStyle->style, StyleType::Style_2) << "the last data is kept";

  // The shown equipment's own controller switches and never switches back.
  auto kept = Object("Kept", false);
  auto shownGo = Engine::GameObject::Create("Shown");
  shownGo->SetActive(false);
  auto shown = shownGo->AddComponent<Core::UpgradableStuff_DisplayedObjectsController>();
  shown->upgradableStuff = stuff;
  shown->stuffUpgrades = {{1, {Data{StyleType::Style_1, {kept}, {}, {}, {}}}}};
  shownGo->SetActive(true);
  // The last previewed style is Style_2, yet the Style_1 entry is the one applied here.
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_TRUE(kept->activeSelf());
  stuff->onStuffDisplayed.Invoke(false);
  EXPECT_TRUE(kept->activeSelf());
}

TEST_F(DisplayedObjectsTest, AHolderGetsTheSlotsItsLayoutNeedsEachAnnouncedAndEverySlotIsMoved) {
  auto stuff = MakeStuff(1, false);
  auto holderGo = Engine::GameObject::Create("Holder");
  auto holder = holderGo->AddComponent<Core::InteractableItems::ItemHolder>();
  // Two slots against a layout of four spots: two have to be created, and the existing two still
  // have to move.
  for (int i = 0; i < 2; ++i)
    holder->slots.push_back(Engine::GameObject::Create("Slot")->AddComponent<Core::InteractableItems::ItemSlot>());
  for (const auto& slot : holder->slots) slot->transform()->SetParent(holderGo->transform(), false);
  auto go = Engine::GameObject::Create("Changer");
  go->SetActive(false);
  auto changer = go->AddComponent<Core::UpgradableStuff_ItemsHolderChanger>();
  changer->upgradableStuff = stuff;
  changer->targetItemsHolder = holder;
  changer->slotPrefab = Engine::Template("T/Slot", [](Engine::GameObject& root) { root.AddComponent<Core::InteractableItems::ItemSlot>(); });
  Core::UpgradableStuff_ItemsHolderChanger::StuffUpgradeStyleData layout{StyleType::Style_1, {}};
  for (int i = 0; i < 4; ++i) {
    auto spot = Engine::GameObject::Create("Spot");
    // Each spot's x equals its index, so slot i is expected at x = i and a swapped order would
    // show.
    spot->transform()->SetPosition(Vector3(static_cast<float>(i), 1.0f, 0.0f));
    layout.itemsSlots.push_back(spot->transform());
  }
  changer->stuffUpgrades = {{1, {layout}}};
  std::vector<Core::InteractableItems::ItemSlot*> added, moved;
  // Both listeners are attached before the changer is enabled and the stuff started, so no
  // announcement can slip by unrecorded.
  changer->OnSlotAdded.Add([&](Core::InteractableItems::ItemSlot* slot) { added.push_back(slot); });
  changer->OnSlotMoved.Add([&](Core::InteractableItems::ItemSlot* slot, Vector3, Engine::Quaternion) { moved.push_back(slot); });
  go->SetActive(true);
  Start(*stuff);

  // The sizes are asserted, not just expected, because the lines below index into these lists.
  ASSERT_EQ(holder->slots.size(), 4u);
  ASSERT_EQ(added.size(), 2u);
  // New slots go behind the existing ones, at indices 2 and 3, and are announced in that order.
  EXPECT_EQ(added[0], holder->slots[2].get());
  EXPECT_EQ(added[1], holder->slots[3].get());
  EXPECT_EQ(added[0]->transform()->parent(), holderGo->transform()) << "beside the existing slots";
  ASSERT_EQ(moved.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(moved[i], holder->slots[i].get());
    EXPECT_FLOAT_EQ(holder->slots[i]->transform()->position().x, static_cast<float>(i));
  }
}

}  // namespace
}  // namespace UpgradeTest
