/*
 * Drives a produce machine through its item holders and need events, then checks what it makes,
 * announces and asks for. The fixture defines three item kinds, builds a machine between an input
 * and an output holder, and writes holder and machine events as text into one shared list that
 * tests compare whole or filter by prefix. A test either drops items, to which the machine reacts
 * by itself, or invokes a need on a small downstream place and reads the carry tasks that follow.
 * MakeMachine has to run before Drop, because it creates the holders Drop uses by default.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Core::Interactable;
using namespace Core::Interactions;
using Core::Characters::Assistants::ItemsCarrierTask;
using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

namespace {

// A downstream place whose needs the machine answers.
class NeedPlace : public Engine::Behaviour, public INeedInteraction_Item {
 public:
  // Pushed and pulled needs are independent here: invoking `need` notifies subscribers, while
  // TryGetNeedItem reports only what a test has put in `open`. A need that was invoked is
  // therefore not found by a query unless it is also listed there.
  Engine::Event<ItemsCarrierTask> need, complete;
  std::vector<ItemsCarrierTask> open;
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return complete; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    // The caller's list is replaced, not extended, so it comes back empty together with the false
    // answer when nothing is open.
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
    // A production check shuffles the recipe list, so a fixed seed keeps the order repeatable from
    // run to run. Tests about the shuffle set their own seeds over this one.
    Engine::Random::InitState(7);
    int n = 0;
    // The counter is raised before use, so bun, meat and burger get the types 100, 101 and 102 and
    // keys ending in 1, 2 and 3. Distinct types matter because filters, tasks and event names tell
    // the kinds apart by type.
    for (ItemData* d : {&bun, &meat, &burger}) {
      ++n;
      TestSupport::DefineItemKind(*d, {.type = static_cast<ItemType>(99 + n), .key = "machine_item_" + std::to_string(n),
                                       .icon = "icon_" + std::to_string(n)});
    }
  }

  static Engine::Ptr<ItemHolder> MakeHolder(const std::string& name, int slots) {
    return TestSupport::BuildItemHolder(name, slots);
  }

  // A machine that makes one burger of one bun and one meat; built inactive so fields are set first
  // (and `configure` may change them) before it wakes.
  Engine::Ptr<Recept_ProduceMachine> MakeMachine(int outputSlots,
                                                 const std::function<void(Recept_ProduceMachine&)>& configure = {}) {
    // Both members are overwritten on each call. A test that builds machines in a loop thus gets
    // empty holders every round, and Drop feeds the newest machine while earlier ones keep their
    // own holders.
    input = MakeHolder("input", 4);
    output = MakeHolder("output", outputSlots);
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto spawner = go->AddComponent<ItemSpawner>();
    spawner->itemsHolder = output;
    auto m = go->AddComponent<Recept_ProduceMachine>();
    m->output_ItemSpawner = spawner;
    // Both kinds enter through one holder, so its filter lists two types and its last-item event
    // comes only after both have been consumed.
    m->inputs = {{input, &bun}, {input, &meat}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&bun, 1}, {&meat, 1}};
    recept->receptOutput = {{&burger, 1}};
    m->possibleRecepts = {recept};
    // Runs after the defaults are in place, so a test can replace the recipe list or just append
    // to it, and can already use the new `input` holder.
    if (configure) configure(*m);
    go->SetActive(true);
    // Recording starts after the machine has woken, so events raised during that first waking are
    // not in the list. Later reactivations are recorded, which is why tests clear the list after
    // them.
    Record(m);
    return m;
  }

  void Record(const Engine::Ptr<Recept_ProduceMachine>& m) {
    // Types other than bun and meat are written as "burger", so a test that adds a fourth kind
    // would have to extend this mapping to read its events correctly.
    auto name = [this](ItemType t) { return t == bun.type ? "bun" : t == meat.type ? "meat" : "burger"; };
    auto holderName = [](ItemHolderBase* h) { return h->gameObject()->name(); };
    // Only the two fixture holders are recorded; an extra holder made by a test stays silent in
    // the list. The handlers copy the two naming lambdas because they outlive this function.
    for (auto* h : {static_cast<ItemHolderBase*>(input.get()), static_cast<ItemHolderBase*>(output.get())}) {
      h->OnItemAdded.Add([=, this](ItemHolderBase* x, Item* i) { events.push_back(holderName(x) + ".added " + name(i->Type())); });
      h->OnItemRemoved.Add([=, this](ItemHolderBase* x, Item* i) { events.push_back(holderName(x) + ".removed " + name(i->Type())); });
      h->OnLastItemRemoved.Add([=, this](ItemHolderBase* x, Item*) { events.push_back(holderName(x) + ".last"); });
    }
    m->OnInteractionComplete_Item().Add([=, this](ItemsCarrierTask t) { events.push_back("complete " + std::string(name(t.needItem))); });
    m->OnInteractionNeed_Item().Add([=, this](ItemsCarrierTask t) { events.push_back("need " + std::string(name(t.needItem))); });
    m->OnItemSpawned().Add([=, this](IItemSpawner*, ItemType t) { events.push_back("spawned " + std::string(name(t))); });
  }

  // Items in the holder's main cells, of any kind.
  static int Held(const ItemHolder& holder) { return static_cast<int>(holder.RealItems().size()); }

  // An item flies into the input holder (or the one given), then lands.
  Engine::Ptr<Item> Drop(ItemData& data, bool land = true, Engine::Ptr<ItemHolder> into = nullptr) {
    // With `land` false the item stays in flight and the test has to land it itself with LandItem.
    return TestSupport::DropItem(into ? *into : *input, data, land);
  }

  // The result is shared, so a test can keep its own pointer and later ask by identity which
  // recipe the machine holds at a given position.
  static std::shared_ptr<Recept_ProduceMachine::ProduceMachineRecept> Recept(
      std::vector<Recept_ProduceMachine::ProduceMachineReceptPart> in,
      std::vector<Recept_ProduceMachine::ProduceMachineReceptPart> out) {
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = std::move(in);
    recept->receptOutput = std::move(out);
    return recept;
  }

  // A bar with its content, icon and hidden red parts; built inactive so the fields are set before it wakes.
  static Engine::Ptr<Core::UI::ProgressBar> MakeBar(const std::string& name) {
    return TestSupport::BuildBar({.name = name, .text = false, .redHidden = true});
  }

  // Keeps the recorded order. Searching backwards from position 0 can match only at the very
  // start, so "spawned" finds "spawned burger" but no event that merely contains the word.
  std::vector<std::string> Matching(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) == 0) found.push_back(e);
    return found;
  }

  // Empty until MakeMachine runs, and Drop dereferences `input` when no other holder is given.
  Engine::Ptr<ItemHolder> input, output;
};

// Landing, not arrival in the holder, completes the recipe: the bun has landed, the meat is still
// flying, and nothing is made until LandItem is called. The whole cycle then runs inside that one
// call, with no time passing.
TEST_F(ReceptMachineTest, LandedInputsBecomeAProductWithEventsInOrder) {
  auto m = MakeMachine(2);
  EXPECT_EQ(input->inputItemsFilter, (std::vector<ItemType>{bun.type, meat.type}));
  EXPECT_TRUE(m->SpawnedItem().contains(burger.type));
  Drop(bun);
  auto flying = Drop(meat, false);
  EXPECT_TRUE(output->IsEmpty()) << "a flying item does not count";
  // Drops the "added" entries of both items, so the comparison below covers only what the landing
  // causes.
  events.clear();
  TestSupport::LandItem(*input, flying.get());
  // The order is a contract for listeners: the delivery is reported complete before the inputs are
  // taken, and the product already sits in the output holder when its spawn is announced.
  EXPECT_EQ(events, (std::vector<std::string>{"complete meat", "input.removed bun", "input.removed meat", "input.last",
                                              "output.added burger", "spawned burger"}));
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_TRUE(input->IsEmpty());
  // Consumed inputs shrink towards 0.1 for half a second, then go back to their pool.
  EXPECT_TRUE(Engine::Pool::IsSpawned(flying->gameObject()));
  // A steady shrink from 1 would stand at 1 - 0.9 * 0.9 = 0.19 after 0.45 s of 0.5 s, inside the
  // band checked below. The next 0.15 s brings the total to 0.6 s, past the end.
  Advance(0.45);
  EXPECT_TRUE(Engine::Pool::IsSpawned(flying->gameObject()));
  const float scale = flying->transform()->localScale().x;
  EXPECT_TRUE(scale > 0.1f && scale < 0.3f) << scale;
  Advance(0.15);
  EXPECT_FALSE(Engine::Pool::IsSpawned(flying->gameObject()));
}

// The first pair becomes a burger that fills the single output slot, so the second pair has to
// wait in the input holder with its recipe complete.
TEST_F(ReceptMachineTest, FullOutputAndIsWorkHoldProductionUntilReleased) {
  auto m = MakeMachine(1);
  Drop(bun);
  Drop(meat);
  ASSERT_EQ(output->GetItemCount(burger.type), 1);
  Drop(bun);
  Drop(meat);
  EXPECT_EQ(Held(*input), 2) << "no room for a second product";
  // The flag goes up before the slot is freed, because taking a product restarts production by
  // itself. With the flag set that restart is refused, and clearing it must start the waiting
  // cycle without another drop.
  m->SetIsWork(true);
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_EQ(Held(*input), 2) << "IsWork stops new cycles";
  m->SetIsWork(false);
  EXPECT_EQ(Held(*input), 0);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
}

// Both recipes want the same inputs, but one makes two burgers for a single slot. Whichever order
// the shuffle gives, only the one-burger recipe may run, and a recipe that does not fit must not
// block the other.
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
  // The machine is already awake, so the new place has to be gathered by hand before the
  // reactivation below can subscribe to it. Tests that set the places through `configure` don't
  // need this step.
  m->InitReceptCheckPlaces();
  m->gameObject()->SetActive(false);  // re-subscribes with the check place
  m->gameObject()->SetActive(true);
  events.clear();
  const ItemsCarrierTask burgerNeed(place.get(), nullptr, burger.type);
  // A need for a product is translated into needs for its ingredients: one burger takes one bun
  // and one meat, so two events follow in the recipe's order.
  place->need.Invoke(burgerNeed);
  EXPECT_EQ(events, (std::vector<std::string>{"need bun", "need meat"}));

  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(m->TryGetNeedItem(tasks)) << "the check place has no open need";
  // Two equal needs are not merged: 2 needs times 2 ingredients give 4 tasks. Only the first pair
  // is compared item by item.
  place->open = {burgerNeed, burgerNeed};
  const std::vector<ItemsCarrierTask> two{{m.get(), input, bun.type}, {m.get(), input, meat.type}};
  ASSERT_TRUE(m->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks.size(), 4u);
  EXPECT_EQ(std::vector<ItemsCarrierTask>(tasks.begin(), tasks.begin() + 2), two);

  // The setting silences events but not queries. The invoked need raises nothing, and the landed
  // bun raises no completion, which leaves the holder's own "added" entry as the only one.
  m->needItemEventSender = EventSenderType::Delegate;
  events.clear();
  place->need.Invoke(burgerNeed);
  Drop(bun);
  EXPECT_TRUE(events.size() == 1 && events[0] == "input.added bun") << "a delegate machine stays silent";
  EXPECT_TRUE(m->TryGetNeedItem(tasks)) << "the pull query is not silenced";

  // The place still has its open needs, so the refusals below come from the disabled component
  // alone.
  m->SetEnabled(false);
  EXPECT_FALSE(m->TryGetReceptCarrierTasks(burgerNeed, tasks));
  EXPECT_FALSE(m->TryGetNeedItem(tasks));
}

// Gives each kind its own holder and bar before the machine wakes, so each filter ends up with a
// single type, unlike the shared holder of the default machine.
TEST_F(ReceptMachineTest, SetUpMapsInputsFiltersHoldersAndShowsRedBarsUntilItemsLand) {
  Engine::Ptr<ItemHolder> second;
  Engine::Ptr<Core::UI::ProgressBar> bunBar, meatBar;
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
    second = MakeHolder("second", 2);
    bunBar = MakeBar("bunBar");
    meatBar = MakeBar("meatBar");
    mm.inputs = {{input, &bun, bunBar}, {second, &meat, meatBar}};
  });
  EXPECT_EQ(m->inputsMap.at(bun.type), input);
  EXPECT_EQ(m->inputsMap.at(meat.type), second);
  EXPECT_EQ(input->inputItemsFilter, std::vector<ItemType>{bun.type});
  EXPECT_EQ(second->inputItemsFilter, std::vector<ItemType>{meat.type});
  for (auto* bar : {bunBar.get(), meatBar.get()}) EXPECT_TRUE(bar->IsShown() && bar->IsRed());
  EXPECT_EQ(bunBar->icon->sprite(), bun.icon);
  EXPECT_EQ(meatBar->icon->sprite(), meat.icon);
  // With no product yet the marker shows the first recipe's first product.
  EXPECT_EQ(m->output_ItemSpawner->ItemMarkerIcon(), burger.icon);

  Drop(bun);
  Advance(0.5);
  EXPECT_FALSE(bunBar->IsShown()) << "a landed item hides its input's bar";
  EXPECT_TRUE(meatBar->IsShown());
  // The meat has to go to the second holder explicitly, since Drop would otherwise use `input`,
  // whose filter accepts only buns. Its landing completes the recipe, which empties both holders
  // and brings both bars back.
  Drop(meat, true, second);
  ASSERT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_TRUE(bunBar->IsShown() && bunBar->IsRed()) << "an emptied input shows its bar again";
  EXPECT_TRUE(meatBar->IsShown() && meatBar->IsRed());

  // The marker follows the output holder's first item, and falls back to the recipe when it empties.
  output->RemoveItem(output->GetFirstItem().get());
  // No recipe of this machine makes meat, so placing one straight into the output shows that the
  // marker reads the holder's content and not the recipe.
  auto foreign = Engine::Pool::Spawn<Item>(meat.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  foreign->SetItemData(&meat);
  output->AddItem(foreign.get());
  EXPECT_EQ(m->output_ItemSpawner->ItemMarkerIcon(), meat.icon);
  output->RemoveItem(foreign.get());
  EXPECT_EQ(m->output_ItemSpawner->ItemMarkerIcon(), burger.icon);
}

// Both recipes are complete after the same two drops, so only the shuffle decides. One seed can
// show just one outcome; the checks after the loop require that each product turned up for at
// least one of the eight seeds.
TEST_F(ReceptMachineTest, EitherOfTwoCompleteRecipesRunsAsTheShuffleChooses) {
  std::vector<ItemType> made;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    // Seeded before the machine is built, so everything it draws in this round follows from this
    // seed and not from the rounds before.
    Engine::Random::InitState(seed);
    auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
      mm.possibleRecepts.push_back(Recept({{&bun, 1}, {&meat, 1}}, {{&meat, 1}}));
    });
    Drop(bun);
    Drop(meat);
    ASSERT_EQ(Held(*output), 1) << "seed " << seed;
    const ItemType product = output->GetFirstItem()->Type();
    EXPECT_EQ(product, m->curWorkRecept->receptOutput.front().item->type) << "seed " << seed;
    made.push_back(product);
  }
  EXPECT_NE(std::find(made.begin(), made.end(), burger.type), made.end());
  EXPECT_NE(std::find(made.begin(), made.end(), meat.type), made.end());
}

// A part with count 0 is met by having none of the item. The meat is dropped first and stays in
// the holder, so the test can also see that the cycle leaves it there.
TEST_F(ReceptMachineTest, InputPartOfCountZeroIsSatisfiedConsumesNothingAndAsksForNothing) {
  auto place = Engine::GameObject::Create("counter")->AddComponent<NeedPlace>();
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
    mm.receptCheckPlaces = {place->gameObject()};
    mm.possibleRecepts = {Recept({{&bun, 1}, {&meat, 0}}, {{&burger, 1}})};
  });
  auto meatItem = Drop(meat);
  EXPECT_TRUE(output->IsEmpty());
  Drop(bun);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_EQ(input->GetItemCount(meat.type), 1) << "the count-0 part consumes nothing";

  const ItemsCarrierTask burgerNeed(place.get(), nullptr, burger.type);
  const std::vector<ItemsCarrierTask> bunOnly{{m.get(), input, bun.type}};
  std::vector<ItemsCarrierTask> tasks;
  // Tasks are issued per counted item: 1 bun and 0 meat give a list of one. The direct query and
  // the pull through the check place must agree on this.
  ASSERT_TRUE(m->TryGetReceptCarrierTasks(burgerNeed, tasks));
  EXPECT_EQ(tasks, bunOnly);
  place->open = {burgerNeed};
  ASSERT_TRUE(m->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks, bunOnly);
}

TEST_F(ReceptMachineTest, ItemSpawnedSenderDecidesWhetherTheMachineAnnouncesProducts) {
  // `announced` covers the cycle's own announcement and the one invoked by hand below: 1 + 1 = 2
  // for Self, and 0 for Delegate, which also silences the direct call.
  struct Case {
    EventSenderType sender;
    size_t announced;
  };
  for (const Case& c : {Case{EventSenderType::Self, 2u}, Case{EventSenderType::Delegate, 0u}}) {
    events.clear();
    auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) { mm.itemSpawnedEventSender = c.sender; });
    Drop(bun);
    Drop(meat);
    EXPECT_EQ(output->GetItemCount(burger.type), 1) << "products are made either way";
    m->InvokeOnItemSpawned(m.get(), burger.type);
    EXPECT_EQ(Matching("spawned burger").size(), c.announced) << static_cast<int>(c.sender);
  }
}

// What lands while the machine is off is kept in the holder but not remembered as an event. It
// counts as stock at the next landing, and its completion is not announced afterwards.
TEST_F(ReceptMachineTest, DisabledOrInactiveMachineIgnoresItsHoldersAndRaisesNoCarryEvents) {
  auto place = Engine::GameObject::Create("counter")->AddComponent<NeedPlace>();
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) { mm.receptCheckPlaces = {place->gameObject()}; });
  const ItemsCarrierTask burgerNeed(place.get(), nullptr, burger.type);
  m->SetEnabled(false);
  events.clear();
  Drop(bun);
  Drop(meat);
  place->need.Invoke(burgerNeed);
  EXPECT_TRUE(output->IsEmpty());
  EXPECT_TRUE(Matching("complete").empty() && Matching("need").empty());

  m->SetEnabled(true);
  EXPECT_TRUE(output->IsEmpty()) << "enabling alone starts no cycle";
  // Any new landing triggers the check. Two buns and one meat are then in stock, one of each is
  // used, and one bun remains.
  Drop(bun);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_EQ(input->GetItemCount(bun.type), 1);
  EXPECT_EQ(Matching("complete"), std::vector<std::string>{"complete bun"});

  // The other way of being off: the component stays enabled while its object is inactive. The
  // place gets an open need first, so a false answer cannot come from a lack of needs.
  m->gameObject()->SetActive(false);
  place->open = {burgerNeed};
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(m->TryGetNeedItem(tasks));
  EXPECT_FALSE(m->TryGetReceptCarrierTasks(burgerNeed, tasks));
  // Raising by hand (as subclasses do) is silenced too.
  events.clear();
  m->InvokeOnInteractionNeed_Item(ItemsCarrierTask(m.get(), input, bun.type));
  m->InvokeOnInteractionComplete_Item(ItemsCarrierTask(m.get(), input, bun.type));
  EXPECT_TRUE(events.empty());
}

// Two recipes make the same product from different inputs, and the last one in the list decides
// what is carried. With the meat recipe last, its count of 2 gives two equal tasks; with the bun
// recipe last there is one.
TEST_F(ReceptMachineTest, CarryTasksFollowTheLastRecipeMakingTheKindInTheCurrentOrder) {
  auto place = Engine::GameObject::Create("counter")->AddComponent<NeedPlace>();
  auto fromBun = Recept({{&bun, 1}}, {{&burger, 1}});
  auto fromMeat = Recept({{&meat, 2}}, {{&burger, 1}});
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
    mm.receptCheckPlaces = {place->gameObject()};
    mm.possibleRecepts = {fromBun, fromMeat};
  });
  const ItemsCarrierTask burgerNeed(place.get(), nullptr, burger.type);
  const ItemsCarrierTask bunTask(m.get(), input, bun.type), meatTask(m.get(), input, meat.type);
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(m->TryGetReceptCarrierTasks(burgerNeed, tasks));
  EXPECT_EQ(tasks, (std::vector<ItemsCarrierTask>{meatTask, meatTask}));
  m->possibleRecepts = {fromMeat, fromBun};
  // The same list is passed again while it still holds two meat tasks, so equality with a single
  // bun task shows that the query starts the list afresh.
  ASSERT_TRUE(m->TryGetReceptCarrierTasks(burgerNeed, tasks));
  EXPECT_EQ(tasks, std::vector<ItemsCarrierTask>{bunTask});
  EXPECT_FALSE(m->TryGetReceptCarrierTasks(ItemsCarrierTask(place.get(), nullptr, bun.type), tasks))
      << "no recipe makes buns";

  // A production check reshuffles the list; pushed and pulled tasks read the order it left.
  std::vector<bool> orders;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    Engine::Random::InitState(seed);
    // The input holder is empty, so the check answers false and consumes nothing, yet it still
    // leaves a new order. That lets the loop repeat it for every seed on one machine.
    EXPECT_FALSE(m->CheckToCanSpawn());
    const bool meatLast = m->possibleRecepts.back() == fromMeat;
    orders.push_back(meatLast);
    const std::vector<std::string> pushed = meatLast ? std::vector<std::string>{"need meat", "need meat"}
                                                     : std::vector<std::string>{"need bun"};
    events.clear();
    place->need.Invoke(burgerNeed);
    EXPECT_EQ(events, pushed) << "seed " << seed;
    // A single open need, so the number of pulled tasks equals the chosen recipe's input count: 2
    // for meat, 1 for bun.
    place->open = {burgerNeed};
    ASSERT_TRUE(m->TryGetNeedItem(tasks));
    EXPECT_EQ(tasks.size(), meatLast ? 2u : 1u) << "seed " << seed;
  }
  EXPECT_TRUE(std::find(orders.begin(), orders.end(), true) != orders.end() &&
              std::find(orders.begin(), orders.end(), false) != orders.end())
      << "the seeds cover both orders";
}

// The flag is set before the drops, as the first pair would otherwise be used at once. Clearing it
// runs both waiting cycles within the one call, leaving 3 - 2 = 1 free slot and the machine not
// busy.
TEST_F(ReceptMachineTest, ClearingIsWorkRunsCycleAfterCycleUntilTheStockRunsOut) {
  auto m = MakeMachine(3);
  m->SetIsWork(true);
  for (int i = 0; i < 2; ++i) {
    Drop(bun);
    Drop(meat);
  }
  EXPECT_TRUE(output->IsEmpty());
  events.clear();
  m->SetIsWork(false);
  EXPECT_EQ(Matching("spawned"), (std::vector<std::string>{"spawned burger", "spawned burger"}));
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_EQ(output->FreeSlotCount(), 1);
  EXPECT_FALSE(m->isBusy);
}

// Room is checked for the whole recipe, not per product. After the first burger is taken, 1 free
// slot is less than 2 and the inputs stay; the second removal makes room and starts the cycle by
// itself.
TEST_F(ReceptMachineTest, RecipeWithTwoProductsWaitsUntilBothSlotsAreFree) {
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
    mm.possibleRecepts = {Recept({{&bun, 1}, {&meat, 1}}, {{&burger, 2}})};
  });
  Drop(bun);
  Drop(meat);
  ASSERT_EQ(output->GetItemCount(burger.type), 2);
  Drop(bun);
  Drop(meat);
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_EQ(Held(*input), 2) << "one free slot is not room for two products";
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_TRUE(input->IsEmpty()) << "the second taken product restarts production at once";
  EXPECT_EQ(output->GetItemCount(burger.type), 2);
}

// Changes go by item and side. The second recipe outputs meat, which keeps its count of 1, while
// its bun input changes along with the first recipe's. The set of spawned kinds depends on the
// kinds and not on the counts.
TEST_F(ReceptMachineTest, CountChangesReachEveryMatchingPartOfEveryRecipe) {
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
    mm.possibleRecepts.push_back(Recept({{&bun, 1}}, {{&meat, 1}}));
  });
  const auto spawnedBefore = m->SpawnedItem();
  m->ChangeInputItemCount(&bun, 2);
  m->ChangeOutputItemCount(&burger, 3);
  for (const auto& recept : m->possibleRecepts) {
    for (const auto& part : recept->receptInput) EXPECT_EQ(part.count, part.item == &bun ? 2 : 1);
    for (const auto& part : recept->receptOutput) EXPECT_EQ(part.count, part.item == &burger ? 3 : 1);
  }
  EXPECT_EQ(m->SpawnedItem(), spawnedBefore);

  std::vector<Recept_ProduceMachine::ProduceMachineReceptPart> parts{{&bun, 1}, {&meat, 1}, {&bun, 4}};
  // The bun appears twice, with 1 and 4; a sum of 0 afterwards shows that the change does not stop
  // at the first match.
  Recept_ProduceMachine::ChangeReceptItemCount(parts, &bun, 0);
  EXPECT_EQ(parts[0].count + parts[2].count, 0);
  EXPECT_EQ(parts[1].count, 1);
}

// Calls the output step directly, without the room check of a normal cycle, so two burgers meet
// one slot. The burger without a slot is neither made nor announced, and the busy flag is cleared
// all the same.
TEST_F(ReceptMachineTest, SpawnOutputMakesOnlyTheProductsThatFindASlot) {
  auto m = MakeMachine(1);
  m->curWorkRecept = Recept({}, {{&burger, 2}});
  m->isBusy = true;
  events.clear();
  m->SpawnOutput();
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_EQ(Matching("spawned"), std::vector<std::string>{"spawned burger"});
  EXPECT_FALSE(m->isBusy);
}

// The plain template carries only an Item component, so despawning has nothing to act on and must
// leave the item spawned. The bun, passed with false, returns to its pool without any time
// passing.
TEST_F(ReceptMachineTest, DespawningLeavesAnItemWithoutADespawnablePartAlone) {
  ItemData plain;
  plain.type = static_cast<ItemType>(150);
  plain.itemTemplate = Engine::Template("machine_plain_item", [](Engine::GameObject& root) { root.AddComponent<Item>(); });
  auto kept = Engine::Pool::Spawn<Item>(plain.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  Recept_ProduceMachine::DespawnItemBehavior(kept.get(), true);
  EXPECT_TRUE(Engine::Pool::IsSpawned(kept->gameObject()));
  auto gone = Engine::Pool::Spawn<Item>(bun.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  gone->Init();
  Recept_ProduceMachine::DespawnItemBehavior(gone.get(), false);
  EXPECT_FALSE(Engine::Pool::IsSpawned(gone->gameObject()));
}

// Sources already in the list keep their place, and those found on the check places are appended.
// The wall has no need interface, so it adds no entry, and validation later removes it from the
// object list too.
TEST_F(ReceptMachineTest, CheckPlacesFoundAtCreationJoinThoseAlreadyHeldAndValidationDropsOthers) {
  auto held = Engine::GameObject::Create("held")->AddComponent<NeedPlace>();
  auto counter = Engine::GameObject::Create("counter")->AddComponent<NeedPlace>();
  auto wall = Engine::GameObject::Create("wall");
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) {
    mm.receptCheckPlaces = {wall, counter->gameObject()};
    mm.receptCheckPlaces_NeedItems = {held};
  });
  ASSERT_EQ(m->receptCheckPlaces_NeedItems.size(), 2u);
  EXPECT_EQ(m->receptCheckPlaces_NeedItems[0], held);
  EXPECT_EQ(m->receptCheckPlaces_NeedItems[1], counter);
  events.clear();
  // The need comes from the source that was listed beforehand, which shows that such entries are
  // subscribed to just like the ones found on check places.
  held->need.Invoke(ItemsCarrierTask(held.get(), nullptr, burger.type));
  EXPECT_EQ(events, (std::vector<std::string>{"need bun", "need meat"}));
  m->ValidateReceptCheckPlaces();
  EXPECT_EQ(m->receptCheckPlaces, std::vector<Engine::Ptr<Engine::GameObject>>{counter->gameObject()});
}

TEST_F(ReceptMachineTest, DestroyedMachineLeavesItsHoldersAndCheckPlacesAlone) {
  auto place = Engine::GameObject::Create("counter")->AddComponent<NeedPlace>();
  auto m = MakeMachine(2, [&](Recept_ProduceMachine& mm) { mm.receptCheckPlaces = {place->gameObject()}; });
  Engine::Object::Destroy(m.get());
  // Destruction takes effect with this step, after which the pointer tests as null. The holders
  // and the place live on, so a subscription left on them would still react to the drops and the
  // need below.
  Step();
  ASSERT_FALSE(m);
  events.clear();
  Drop(bun);
  Drop(meat);
  place->need.Invoke(ItemsCarrierTask(place.get(), nullptr, burger.type));
  EXPECT_TRUE(output->IsEmpty());
  EXPECT_TRUE(Held(*input) == 2 && Matching("need").empty() && Matching("complete").empty());
}

}  // namespace
