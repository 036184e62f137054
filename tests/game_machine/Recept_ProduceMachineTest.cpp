#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "test_support/WorldFixture.h"

using namespace Core::Interactable;
using namespace Core::InteractableItems;

namespace {

// A downstream place whose needs the machine answers.
class NeedPlace : public Engine::Behaviour, public INeedInteraction_Item {
 public:
  Engine::Event<ItemsCarrierTask> need, complete;
  std::vector<ItemsCarrierTask> open;
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return complete; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = open;
    return !tasks.empty();
  }
  Engine::Transform* AssistantPoint() const override { return transform(); }
};

class ReceptMachineTest : public TestSupport::WorldTest {
 protected:
  ItemData bun, meat, burger;
  std::vector<std::string> events;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    int n = 0;
    for (ItemData* d : {&bun, &meat, &burger}) {
      d->type = static_cast<ItemType>(100 + n++);
      d->item = Engine::Template("machine_item_" + std::to_string(n), [](Engine::GameObject& root) {
        root.AddComponent<Item>();
        root.AddComponent<Item_DespawnableBehavior>();
      });
    }
  }

  Engine::Ptr<ItemHolder> MakeHolder(const std::string& name, int slots) {
    auto go = Engine::GameObject::Create(name);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < slots; ++i) {
      auto slot = Engine::GameObject::Create(name + "_slot");
      slot->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(slot->AddComponent<ItemSlot>());
    }
    return holder;
  }

  // A machine that makes one burger of one bun and one meat; built inactive so fields are set first.
  Engine::Ptr<Recept_ProduceMachine> MakeMachine(int outputSlots) {
    input = MakeHolder("input", 4);
    output = MakeHolder("output", outputSlots);
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto spawner = go->AddComponent<ItemSpawner>();
    spawner->itemsHolder = output;
    auto m = go->AddComponent<Recept_ProduceMachine>();
    m->output_ItemSpawner = spawner;
    m->inputs = {{input, &bun}, {input, &meat}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&bun, 1}, {&meat, 1}};
    recept->receptOutput = {{&burger, 1}};
    m->possibleRecepts = {recept};
    go->SetActive(true);
    Record(m);
    return m;
  }

  void Record(const Engine::Ptr<Recept_ProduceMachine>& m) {
    auto name = [this](ItemType t) { return t == bun.type ? "bun" : t == meat.type ? "meat" : "burger"; };
    auto holderName = [](ItemHolderBase* h) { return h->gameObject()->name(); };
    for (auto* h : {static_cast<ItemHolderBase*>(input.get()), static_cast<ItemHolderBase*>(output.get())}) {
      h->OnItemAdded.Add([=, this](ItemHolderBase* x, Item* i) { events.push_back(holderName(x) + ".added " + name(i->Type())); });
      h->OnItemRemoved.Add([=, this](ItemHolderBase* x, Item* i) { events.push_back(holderName(x) + ".removed " + name(i->Type())); });
      h->OnLastItemRemoved.Add([=, this](ItemHolderBase* x, Item*) { events.push_back(holderName(x) + ".last"); });
    }
    m->OnInteractionComplete_Item().Add([=, this](ItemsCarrierTask t) { events.push_back("complete " + std::string(name(t.needItem))); });
    m->OnInteractionNeed_Item().Add([=, this](ItemsCarrierTask t) { events.push_back("need " + std::string(name(t.needItem))); });
    m->OnItemSpawned().Add([=, this](IItemSpawner*, ItemType t) { events.push_back("spawned " + std::string(name(t))); });
  }

  // An item flies into the input holder, then lands.
  Engine::Ptr<Item> Drop(ItemData& data, bool land = true) {
    auto item = Engine::Pool::Spawn<Item>(data.item, Engine::Vector3(0.0f), Engine::Quat::identity);
    item->SetItemData(&data);
    input->AddItem(item.get());
    if (land) input->SetItemAvailable(item.get());
    return item;
  }

  Engine::Ptr<ItemHolder> input, output;
};

TEST_F(ReceptMachineTest, LandedInputsBecomeAProductWithEventsInOrder) {
  auto m = MakeMachine(2);
  EXPECT_EQ(input->inputItemsFilter, (std::vector<ItemType>{bun.type, meat.type}));
  EXPECT_TRUE(m->SpawnedItem().contains(burger.type));
  Drop(bun);
  auto flying = Drop(meat, false);
  EXPECT_TRUE(output->IsEmpty()) << "a flying item does not count";
  events.clear();
  input->SetItemAvailable(flying.get());
  EXPECT_EQ(events, (std::vector<std::string>{"complete meat", "input.removed bun", "input.removed meat", "input.last",
                                              "output.added burger", "spawned burger"}));
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_TRUE(input->IsEmpty());
  // Consumed inputs shrink for half a second, then go back to their pool.
  EXPECT_TRUE(Engine::Pool::IsSpawned(flying->gameObject()));
  Advance(0.6);
  EXPECT_FALSE(Engine::Pool::IsSpawned(flying->gameObject()));
}

TEST_F(ReceptMachineTest, FullOutputAndIsWorkHoldProductionUntilReleased) {
  auto m = MakeMachine(1);
  Drop(bun);
  Drop(meat);
  ASSERT_EQ(output->GetItemCount(burger.type), 1);
  Drop(bun);
  Drop(meat);
  EXPECT_EQ(input->GetItemCount(ItemType::Any), 2) << "no room for a second product";
  m->SetIsWork(true);
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_EQ(input->GetItemCount(ItemType::Any), 2) << "IsWork stops new cycles";
  m->SetIsWork(false);
  EXPECT_EQ(input->GetItemCount(ItemType::Any), 0);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
}

TEST_F(ReceptMachineTest, RecipeWhoseProductsDoNotFitIsSkippedForOneThatFits) {
  auto m = MakeMachine(1);
  auto big = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
  big->receptInput = {{&bun, 1}, {&meat, 1}};
  big->receptOutput = {{&burger, 2}};
  m->possibleRecepts.push_back(big);
  Drop(bun);
  Drop(meat);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_NE(m->curWorkRecept, big);
}

TEST_F(ReceptMachineTest, CarryTasksFollowCheckPlacesAndSenderSettings) {
  auto m = MakeMachine(2);
  auto place = Engine::GameObject::Create("counter")->AddComponent<NeedPlace>();
  m->receptCheckPlaces = {place->gameObject()};
  m->InitReceptCheckPlaces();
  m->gameObject()->SetActive(false);  // re-subscribes with the check place
  m->gameObject()->SetActive(true);
  events.clear();
  const ItemsCarrierTask burgerNeed(place.get(), nullptr, burger.type);
  place->need.Invoke(burgerNeed);
  EXPECT_EQ(events, (std::vector<std::string>{"need bun", "need meat"}));

  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(m->TryGetNeedItem(tasks)) << "the check place has no open need";
  place->open = {burgerNeed, burgerNeed};
  const std::vector<ItemsCarrierTask> two{{m.get(), input, bun.type}, {m.get(), input, meat.type}};
  ASSERT_TRUE(m->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks.size(), 4u);
  EXPECT_EQ(std::vector<ItemsCarrierTask>(tasks.begin(), tasks.begin() + 2), two);

  m->needItemEventSender = EventSenderType::Delegate;
  events.clear();
  place->need.Invoke(burgerNeed);
  Drop(bun);
  EXPECT_TRUE(events.size() == 1 && events[0] == "input.added bun") << "a delegate machine stays silent";
  EXPECT_TRUE(m->TryGetNeedItem(tasks)) << "the pull query is not silenced";

  m->SetEnabled(false);
  EXPECT_FALSE(m->TryGetReceptCarrierTasks(burgerNeed, tasks));
  EXPECT_FALSE(m->TryGetNeedItem(tasks));
}

}  // namespace
