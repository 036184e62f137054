/*
 * Checks the steps that count items put on or taken from holders, the step that fills a shelf
 * through a spawner, and the player item steps. Shelf() and Make() build the holders and items,
 * Listed() puts the step under test in front of a Next step, and the test fills in the step's
 * fields before Run(). Progress is read from the step's own count, from the completion events
 * gathered in raised, and from the journal, where Next logs its start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/ItemSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/PlayerAddFirstItemTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/PlayerAddItemTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/PlayerRemoveLastItemTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderAddItemTask.h"
#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderRemoveItemTask.h"
#include "test_support/GameTestDoubles.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Characters::CharacterType;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Items::ItemSpawner;

// Holds one item kind, box, whose data and template carry the same type value, so that items made
// directly and items made by a spawner are of one kind.
class ItemTasksTest : public TaskKit::TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    box.type = static_cast<ItemType>(150);
    box.itemTemplate = Engine::Template("tasks_box", [](Engine::GameObject& root) {
      root.AddComponent<Item>()->SetType(static_cast<ItemType>(150));
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
    });
    box.icon = std::make_shared<Engine::Rendering::Sprite>();
  }
  Engine::Ptr<ItemHolder> Shelf(int cells, const std::string& name = "Shelf") {
    auto go = Engine::GameObject::Create(name);
    // The object stays off until all slots are listed, so the holder does not become active with a
    // half-built slot list.
    go->SetActive(false);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < cells; ++i) {
      auto cell = Engine::GameObject::Create(name + std::to_string(i));
      cell->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    go->SetActive(true);
    return holder;
  }
  Engine::Ptr<Item> Make() {
    auto item = Engine::Pool::Spawn<Item>(box.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
    item->Init();
    return item;
  }
  Engine::Ptr<TaskKit::ScriptedTask> next;
  // Builds the list Step, Next and returns the first step unconfigured; its fields have to be set
  // before Run(). With done set, the save naming the step is written before the controller is
  // made, which turns the run into a replay. It does not reset raised, so a test that loops does
  // that itself.
  template <class T>
  Engine::Ptr<T> Listed(bool done = false) {
    if (done) Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{{"step"}});
    NewController();
    auto step = AddTask<T>("Step", "step");
    next = AddTask("Next", "next");
    step->OnComplete().Add([this](Core::TaskSystem::TaskBase*) { ++raised; });
    return step;
  }
  // Looks at the last journal line alone, so it turns false again once anything is logged after
  // Next's start.
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }

  ItemData box;
  int raised = 0;
};

// The count is shared by the holders: two items on A and one on B reach the needed 3. With
// isCheckAvailable on, adding the items counts nothing and the three landing events do the
// counting.
TEST_F(ItemTasksTest, AddedItemsAreCountedOverAllHoldersWhenAddedOrWhenLanded) {
  for (bool landed : {true, false}) {
    SCOPED_TRACE(landed);
    FreshStart();
    raised = 0;
    auto a = Shelf(3, "A");
    auto b = Shelf(3, "B");
    auto step = Listed<WaitItemHolderAddItemTask>();
    step->itemHolders = {a, b};
    step->itemCount = 3;
    step->isCheckAvailable = landed;
    Run();
    std::vector<Engine::Ptr<Item>> items{Make(), Make(), Make()};
    a->AddItem(items[0].get());
    b->AddItem(items[1].get());
    a->AddItem(items[2].get());
    EXPECT_EQ(NextStarted(), !landed);
    a->InvokeOnItemAvailable(items[0].get());
    b->InvokeOnItemAvailable(items[1].get());
    // After two landings the count is 2 of 3. The check concerns the landed case alone; in the
    // other one Next has been running since the third AddItem().
    EXPECT_FALSE(landed && NextStarted());
    a->InvokeOnItemAvailable(items[2].get());
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(step->itemCountIndex, 3);
    EXPECT_EQ(raised, 2) << "its own completion and the controller's second call";
    // Neither event keeps a listener, whichever of the two the step had used.
    EXPECT_EQ(a->OnItemAvailable.Count() + a->OnItemAdded.Count(), 0u);
  }
}

TEST_F(ItemTasksTest, RemovedItemsCountByTheirTakerReadJustAfterTheRemoval) {
  // None has two meanings here: as the mask it accepts any taker, even an unrecorded one, and as
  // the taker it means that no owner is set on the item.
  struct Case {
    const char* name;
    CharacterType mask;
    CharacterType taker;  // None: no owner
    bool counted;
  };
  const Case cases[] = {
      {"player mask, player takes", CharacterType::Player, CharacterType::Player, true},
      {"player mask, assistant takes", CharacterType::Player, CharacterType::Assistant, false},
      {"player mask, nobody recorded", CharacterType::Player, CharacterType::None, false},
      {"any taker", CharacterType::None, CharacterType::Assistant, true},
      {"any taker, nobody recorded", CharacterType::None, CharacterType::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto shelf = Shelf(2);
    auto step = Listed<WaitItemHolderRemoveItemTask>();
    step->itemHolders = {shelf};
    step->characterType = c.mask;
    Run();
    auto item = Make();
    shelf->AddItem(item.get());
    auto taker = Engine::GameObject::Create("Taker")->AddComponent<TestSupport::TestCharacter>();
    // The owner is recorded after the removal, so a step that read it inside the removal event
    // would miss it. That is why the count is still 0 right here and changes only after the short
    // wait.
    shelf->RemoveItem(item.get());
    if (c.taker != CharacterType::None) {
      taker->type = c.taker;
      item->SetLastItemOwner(taker.get());
    }
    EXPECT_EQ(step->itemCountIndex, 0);
    Advance(0.1);
    EXPECT_EQ(step->itemCountIndex, c.counted ? 1 : 0);
    EXPECT_EQ(NextStarted(), c.counted);
  }
}

TEST_F(ItemTasksTest, ALateRemovalCheckCountsAfterCompletionAndADestroyedStepChecksNothing) {
  auto shelf = Shelf(3);
  auto step = Listed<WaitItemHolderRemoveItemTask>();
  step->itemHolders = {shelf};
  Run();
  std::vector<Engine::Ptr<Item>> items{Make(), Make(), Make()};
  for (auto& item : items) shelf->AddItem(item.get());
  // Both removals happen before either delayed check has run. One counted removal is enough to
  // complete the step, so the second check arrives when the step is already done, and still raises
  // the count to 2.
  shelf->RemoveItem(items[0].get());
  shelf->RemoveItem(items[1].get());
  Advance(0.1);
  EXPECT_EQ(step->itemCountIndex, 2);
  EXPECT_EQ(raised, 2) << "the second check raises again, to nobody";
  EXPECT_TRUE(NextStarted());

  Restart();
  auto other = Shelf(1);
  NewController();
  auto destroyed = AddTask<WaitItemHolderRemoveItemTask>("Step", "step");
  destroyed->itemHolders = {other};
  Run();
  auto item = Make();
  other->AddItem(item.get());
  other->RemoveItem(item.get());
  int raisedLater = 0;
  // Added while the check is pending, so a completion raised after the destruction would show up
  // in raisedLater.
  destroyed->OnComplete().Add([&](Core::TaskSystem::TaskBase*) { ++raisedLater; });
  Engine::Object::Destroy(controller->gameObject());
  // Lets a frame pass after the destroy request, so the step is gone before the check's delay runs
  // out.
  Step();
  Advance(0.1);
  EXPECT_EQ(raisedLater, 0);
}

TEST_F(ItemTasksTest, ASpawnStepSpawnsAfterItIsSavedAndOnAResumedListOnlyWhenAsked) {
  // items is the number expected on a shelf of three cells: spawning all fills it with 3,
  // otherwise a single item appears. A replay without the flag leaves it at 0.
  struct Case {
    const char* name;
    bool resumed, onReplay, all;
    int items;
  };
  const Case cases[] = {
      {"run, one item", false, false, false, 1},
      {"run, fill", false, false, true, 3},
      {"replay without the flag", true, false, false, 0},
      {"replay with the flag", true, true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto shelf = Shelf(3);
    // Shelf() returns an active object; it is switched off again so that the spawner has its
    // holder and template before it becomes active.
    shelf->gameObject()->SetActive(false);
    auto spawner = shelf->gameObject()->AddComponent<ItemSpawner>();
    spawner->itemsHolder = shelf;
    spawner->itemTemplate = box.itemTemplate;
    shelf->gameObject()->SetActive(true);
    auto step = Listed<ItemSpawnTask>(c.resumed);
    step->itemSpawner = spawner;
    step->itemData = Engine::Ptr<ItemData>(&box);
    step->spawnAllItems = c.all;
    step->spawnInCompleteImmediately = c.onReplay;
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(shelf->ItemCount(), c.items);
  }
}

// Time alone does not move these steps: after a second the first is still current. Each is pushed
// through from outside in list order, and the last one is left waiting, so its id is missing from
// the save.
TEST_F(ItemTasksTest, ThePlayerItemStepsNeverCompleteByThemselves) {
  NewController();
  auto first = AddTask<PlayerAddFirstItemTask>("First", "first");
  auto add = AddTask<PlayerAddItemTask>("Add", "add");
  auto last = AddTask<PlayerRemoveLastItemTask>("Last", "last");
  Run();
  Advance(1.0);
  EXPECT_EQ(controller->CurrentTask(), first.get());
  first->SetNeedFastComplete();
  add->SetNeedFastComplete();
  EXPECT_EQ(controller->CurrentTask(), last.get());
  EXPECT_EQ(Saved(), R"({"completeTasksID":["first","add"]})");
}

}  // namespace
