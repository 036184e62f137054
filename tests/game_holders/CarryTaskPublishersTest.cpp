#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/InteractableItems/ItemHolderAssistantHelper_Input.h"
#include "game/Core/InteractableItems/ItemHolderAssistantHelper_Output.h"
#include "game/Core/InteractableItems/ResponsiveItemHolderAssistantHelper_Input.h"
#include "game/Core/InteractableItems/TaskAdapterSignal.h"
#include "game/Core/Interactions/NeedItemPlace.h"
#include "game/Core/Interactions/TrashCanNeedItemPlace.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::Items::ResponsiveItemHolderAssistantHelper_Input;
using Core::InteractableItems::Items::TaskAdapterSignal;
using Core::Interactions::NeedItemPlace;
using Core::Interactions::TrashCanNeedItemPlace;

namespace {

// A building owner whose build events the test raises.
class Building : public Behaviour, public Core::IBuildedCallbackOwner {
 public:
  // Both accessors return a reference to a public member, so a test raises the event a component
  // subscribed to by invoking that member directly.
  Event<Core::IBuildedCallbackOwner*>& OnBuildComplete() override { return complete; }
  Event<Core::IBuildedCallbackOwner*>& OnBuildImmediately() override { return immediately; }
  Event<Core::IBuildedCallbackOwner*> complete, immediately;
};

// A publisher whose needs the test raises and ends.
class Publisher : public Behaviour, public Core::Interactions::INeedInteraction_Item {
 public:
  Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return done; }
  // Assignment replaces what the caller's vector held instead of adding to it, and the result is
  // false when no need is open.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = open;
    return !tasks.empty();
  }
  Transform* AssistantPoint() const override { return transform(); }
  // A need and its end can come from two separate calls: the same kind gives the same field
  // values, and the tests count on that when they raise done with a fresh task.
  ItemsCarrierTask Task(ItemType kind) { return {Ptr<Core::Interactions::INeedInteraction_Item>(this), nullptr, kind}; }
  Event<ItemsCarrierTask> need, done;
  std::vector<ItemsCarrierTask> open;
};

// Puts components under one site object that also carries the building, and writes their events
// down as words.
class CarryTaskPublishersTest : public TestSupport::WorldTest {
 protected:
  // The site and its building must exist before Add is called, because Add parents each new object
  // to the site.
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "test_soda"});
    TestSupport::DefineItemKind(bun, {.type = ItemType::Bread, .key = "test_bun"});
    site = GameObject::Create("Site");
    building = site->AddComponent<Building>();
  }
  // The handlers append in the order the events are raised. Anything a component raises while it
  // is being woken by Add comes too early to be seen here.
  void Watch(Core::Interactions::INeedInteraction_Item& publisher) {
    publisher.OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { journal.push_back("need " + Kind(t.needItem)); });
    publisher.OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { journal.push_back("done " + Kind(t.needItem)); });
  }
  std::string Kind(ItemType t) const { return t == ItemType::HotDog ? "soda" : t == ItemType::Bread ? "bun" : "other"; }
  // A component added to an inactive child of the site, woken once its fields are set.
  template <class T>
  Ptr<T> Add(const std::string& name, const std::function<void(T&)>& author) {
    // The object is switched off before the component is added, so the component first becomes
    // active after the author callback has set its fields and the parent is in place. Waking it
    // earlier would let it start with an empty holder or without the site above it.
    auto go = GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetParent(site->transform(), false);
    auto c = go->template AddComponent<T>();
    author(*c);
    go->SetActive(true);
    return c;
  }

  // Components are given the addresses of these two, as in itemData = &soda, so they live in the
  // fixture and not in a helper's local scope.
  ItemData soda, bun;
  Ptr<GameObject> site;
  Ptr<Building> building;
  std::vector<std::string> journal;
};

// ---- Filling a holder ----------------------------------------------------------------------

TEST_F(CarryTaskPublishersTest, AnInputHelperAsksForEveryEmptyCellAndAcceptedKind) {
  auto holder = TestSupport::BuildItemHolder("Shelf", 3);
  holder->SetItemsFilter(std::vector<ItemType>{ItemType::HotDog, ItemType::Bread});
  auto helper = Add<ItemHolderAssistantHelper_Input>("Input", [&](auto& h) { h.itemsHolder = holder; });
  // The author callback sets just the holder, so the helper has found the building above it by
  // itself.
  EXPECT_EQ(building.get(), dynamic_cast<Building*>(helper->callbackOwner));
  Watch(*helper);
  building->complete.Invoke(building.get());
  // Three empty cells times two accepted kinds make 6 needs.
  EXPECT_EQ(6u, journal.size());

  journal.clear();
  // The last argument keeps the item from landing: it is in the holder, but LandItem has to follow
  // before the helper counts it.
  auto first = TestSupport::DropItem(*holder, soda, false);
  EXPECT_TRUE(journal.empty());  // counted once landed
  TestSupport::LandItem(*holder, first.get());
  // A filled cell closes one need per accepted kind, so a soda also ends the need for a bun in
  // that cell.
  EXPECT_EQ((std::vector<std::string>{"done soda", "done bun"}), journal);

  journal.clear();
  holder->RemoveItem(first.get());
  EXPECT_EQ((std::vector<std::string>{"need soda", "need bun"}), journal);  // only the freed cell is new

  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(helper->TryGetNeedItem(tasks));
  // All three cells are empty again, so the query returns 3 x 2 = 6 tasks, although the last
  // removal announced just 2.
  EXPECT_EQ(6u, tasks.size());
  EXPECT_EQ(2u, journal.size());  // queries file silently
}

TEST_F(CarryTaskPublishersTest, AnInputHelperOverAnyKindAsksForNothing) {
  // No filter is set, so there is no listed kind to ask for, however many cells are empty. This
  // test also goes through the immediate build event instead of the complete one.
  auto holder = TestSupport::BuildItemHolder("Shelf", 3);
  auto helper = Add<ItemHolderAssistantHelper_Input>("Input", [&](auto& h) { h.itemsHolder = holder; });
  Watch(*helper);
  building->immediately.Invoke(building.get());
  EXPECT_TRUE(journal.empty());
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(helper->TryGetNeedItem(tasks));
}

TEST_F(CarryTaskPublishersTest, AnInputHelperFedBySpawnersCountsAdditions) {
  auto holder = TestSupport::BuildItemHolder("Shelf", 1);
  holder->SetItemsFilter(ItemType::HotDog);
  // With FromSpawner the addition itself ends the need. The drop below is not landed, yet done
  // follows, whereas the same drop in the default mode leaves the journal empty.
  auto helper = Add<ItemHolderAssistantHelper_Input>("Input", [&](auto& h) {
    h.itemsHolder = holder;
    h.itemAddType = ItemHolderAssistantHelper_Input::ItemAddType::FromSpawner;
  });
  Watch(*helper);
  building->complete.Invoke(building.get());
  TestSupport::DropItem(*holder, soda, false);
  EXPECT_EQ((std::vector<std::string>{"need soda", "done soda"}), journal);
}

TEST_F(CarryTaskPublishersTest, AnOutputHelperOffersEveryKindThatLanded) {
  auto holder = TestSupport::BuildItemHolder("Tray", 2);
  auto helper = Add<ItemHolderAssistantHelper_Output>("Output", [&](auto& h) { h.itemsHolder = holder; });
  Step();
  std::vector<ItemType> spawned;
  helper->OnItemSpawned().Add([&](Core::Interactions::IItemSpawner*, ItemType kind) { spawned.push_back(kind); });
  EXPECT_TRUE(helper->IsEmpty());
  // Landing reports the kind once, and taking the item away again adds no second report.
  auto item = TestSupport::DropItem(*holder, soda);  // lands at once
  holder->RemoveItem(item.get());
  EXPECT_EQ(std::vector<ItemType>{ItemType::HotDog}, spawned);
  // The holder is empty by now, so this collection tells which kinds have landed, not what can be
  // picked up at the moment.
  EXPECT_EQ(1u, helper->SpawnedItem().count(ItemType::HotDog));  // nothing is removed
  EXPECT_EQ(holder.get(), helper->SpawnedItemsHolder());
}

// ---- Stock that follows other needs --------------------------------------------------------

class ResponsiveTest : public CarryTaskPublishersTest {
 protected:
  // The stock has two cells and lists one kind, which limits how many needs may be announced
  // together. The table stands outside the site and is reached through checkPlaces.
  void SetUp() override {
    CarryTaskPublishersTest::SetUp();
    place = GameObject::Create("Table")->AddComponent<Publisher>();
    stock = TestSupport::BuildItemHolder("Stock", 2);
    stock->SetItemsFilter(ItemType::HotDog);
  }
  // Stock items and filter changes that should be in place when the helper wakes must come before
  // this call.
  Ptr<ResponsiveItemHolderAssistantHelper_Input> Helper() {
    auto helper = Add<ResponsiveItemHolderAssistantHelper_Input>("Stock Helper", [&](auto& h) {
      h.itemsHolder = stock;
      // The second object carries no publisher. OnValidate runs while the helper is still inactive
      // and drops it, which leaves 1 place of the 2.
      h.checkPlaces = {place->gameObject(), GameObject::Create("Nothing")};
      h.OnValidate();
    });
    Watch(*helper);
    return helper;
  }
  Ptr<Publisher> place;
  Ptr<ItemHolder> stock;
};

TEST_F(ResponsiveTest, AnnouncesWithinItsBudgetAndTheRestWait) {
  auto helper = Helper();
  EXPECT_EQ(1u, helper->checkPlaces.size());
  // Three needs meet two free cells: two are announced and the third goes to unpublishedTasks
  // without an event.
  for (int i = 0; i < 3; ++i) place->need.Invoke(place->Task(ItemType::HotDog));
  EXPECT_EQ((std::vector<std::string>{"need soda", "need soda"}), journal);
  EXPECT_EQ(1u, helper->unpublishedTasks.size());

  journal.clear();
  TestSupport::DropItem(*stock, soda);  // lands at once
  // The landed soda ends one announced need, and the waiting one is announced after it. Of the
  // three needs, 1 is now in publishedTasks, 2 are in currentTasks and none waits.
  EXPECT_EQ((std::vector<std::string>{"done soda", "need soda"}), journal);
  EXPECT_EQ(1u, helper->publishedTasks.size());
  EXPECT_EQ(2u, helper->currentTasks.size());
}

TEST_F(ResponsiveTest, ANeedCoveredByStockIsKeptQuietlyAndEndsQuietly) {
  // Dropped before the helper exists, so the soda is already in stock when the need arrives.
  TestSupport::DropItem(*stock, soda);
  auto helper = Helper();
  place->need.Invoke(place->Task(ItemType::HotDog));
  EXPECT_TRUE(journal.empty());
  // One soda in stock covers one need, so the need is recorded without an announcement. Its end
  // then has nothing to withdraw and just removes the record.
  EXPECT_EQ(1u, helper->publishedTasks.size());
  place->done.Invoke(place->Task(ItemType::HotDog));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(helper->publishedTasks.empty());
}

TEST_F(ResponsiveTest, AnUncoveredNeedThatEndsIsWithdrawnAndTheNextWaitingOneAnnounced) {
  auto helper = Helper();
  for (int i = 0; i < 3; ++i) place->need.Invoke(place->Task(ItemType::HotDog));
  journal.clear();
  place->done.Invoke(place->Task(ItemType::HotDog));
  // The withdrawal comes first and makes room for the announcement. Three needs less the ended one
  // leave 2, and both are now open to carriers.
  EXPECT_EQ((std::vector<std::string>{"done soda", "need soda"}), journal);
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(helper->TryGetNeedItem(tasks));
  EXPECT_EQ(2u, tasks.size());
}

TEST_F(ResponsiveTest, OnlyKindsListedInTheStockFilterAreFollowed) {
  // Any is not read as a list of all kinds. A need that is not followed is dropped entirely, so it
  // does not turn up among the waiting ones either.
  stock->SetItemsFilter(ItemType::Any);
  auto helper = Helper();
  place->need.Invoke(place->Task(ItemType::HotDog));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(helper->unpublishedTasks.empty());
}

// ---- Relays, requests and trash ------------------------------------------------------------

TEST_F(CarryTaskPublishersTest, TheAdapterRelaysNothingDuringItsFirstHalfSecond) {
  auto place = GameObject::Create("Table")->AddComponent<Publisher>();
  // The bun is an open need that a query can find, while the soda raised below exists just as an
  // event. That difference shows which of the two survives the quiet period.
  place->open = {place->Task(ItemType::Bread)};
  auto adapter = Add<TaskAdapterSignal>("Adapter", [&](auto& a) { a.subject = place->gameObject(); });
  Watch(*adapter);
  // The subject does have a point of its own, yet the adapter reports none at this stage.
  EXPECT_EQ(nullptr, adapter->AssistantPoint());
  place->need.Invoke(place->Task(ItemType::HotDog));
  // 0.45 s is still inside the half second, and the next 0.1 s brings the total to 0.55 s. The
  // adapter then announces what the subject has open, the bun, and the soda event from the quiet
  // period is lost.
  Advance(0.45);
  EXPECT_TRUE(journal.empty());
  Advance(0.1);
  EXPECT_EQ((std::vector<std::string>{"need bun"}), journal);
  place->need.Invoke(place->Task(ItemType::HotDog));
  EXPECT_EQ("need soda", journal.back());
}

TEST_F(CarryTaskPublishersTest, ANeedItemPlaceClosesTheLatestNeedPerLandedItem) {
  auto holder = TestSupport::BuildItemHolder("Rack", 3);
  // The rack takes any kind, so buns can land although the place asks for soda.
  holder->SetItemsFilter(ItemType::Any);
  auto place = Add<NeedItemPlace>("Tyres", [&](auto& p) {
    p.itemHolder = holder;
    p.itemData = &soda;
  });
  Step();
  Watch(*place);
  place->InvokeNeedItemTask();
  place->InvokeNeedItemTask();
  // Three landings meet two open needs, so the third adds nothing. The done entries name the kind
  // that was asked for, not the bun that landed.
  for (int i = 0; i < 3; ++i) TestSupport::DropItem(*holder, bun);  // each lands at once
  EXPECT_EQ((std::vector<std::string>{"need soda", "need soda", "done soda", "done soda"}), journal);
}

class TrashTest : public CarryTaskPublishersTest {
 protected:
  // Creates the can first, then the place. The can is null until this has run, so it must come
  // before Destroyed.
  Ptr<TrashCanNeedItemPlace> Place(TrashCanNeedItemPlace::RegenerateTaskMode mode) {
    can = GameObject::Create("Can")->AddComponent<Core::Interactable::TrashCan>();
    auto place = Add<TrashCanNeedItemPlace>("Trash Need", [&](auto& p) {
      p.needItems = {&soda, &bun};
      p.regenerateTaskMode = mode;
    });
    Watch(*place);
    return place;
  }
  // Raises the can's event by hand with a real item, which a fresh one-cell holder provides on
  // each call.
  void Destroyed(ItemData& kind) {
    auto holder = TestSupport::BuildItemHolder("Bag", 1);
    holder->SetItemsFilter(ItemType::Any);
    can->OnItemDestroyed.Invoke(TestSupport::DropItem(*holder, kind).get());
  }
  Ptr<Core::Interactable::TrashCan> can;
};

TEST_F(TrashTest, OneAtATimeTheEmptiedSetStartsAgain) {
  auto place = Place(TrashCanNeedItemPlace::RegenerateTaskMode::Complete_One);
  // The place has no open set until it is queried, so a destroyed item has nothing to complete.
  Destroyed(soda);  // not yet queried: nothing
  EXPECT_TRUE(journal.empty());
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(place->TryGetNeedItem(tasks));
  EXPECT_EQ(2u, tasks.size());
  Destroyed(soda);
  EXPECT_EQ((std::vector<std::string>{"done soda"}), journal);
  // The soda left the bun open, so nothing restarted. The bun empties the set, and both kinds are
  // asked for again in the order of needItems.
  Destroyed(bun);
  EXPECT_EQ((std::vector<std::string>{"done soda", "done bun", "need soda", "need bun"}), journal);
}

TEST_F(TrashTest, AllAtOnceOneItemCompletesTheSet) {
  auto place = Place(TrashCanNeedItemPlace::RegenerateTaskMode::Complete_All);
  std::vector<ItemsCarrierTask> tasks;
  place->TryGetNeedItem(tasks);
  Destroyed(bun);
  // One destroyed bun ends the soda need as well, and the new set follows at once.
  EXPECT_EQ((std::vector<std::string>{"done soda", "done bun", "need soda", "need bun"}), journal);
}

TEST_F(TrashTest, EveryQueryAddsAFurtherSet) {
  auto place = Place(TrashCanNeedItemPlace::RegenerateTaskMode::Complete_One);
  std::vector<ItemsCarrierTask> tasks;
  place->TryGetNeedItem(tasks);
  place->TryGetNeedItem(tasks);
  // Two queries at two kinds each give 4 tasks, and none of them is announced by an event.
  EXPECT_EQ(4u, tasks.size());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
