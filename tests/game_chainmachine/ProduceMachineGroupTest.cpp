/*
 * Checks a group that stands between places needing items and the machines that make them, then
 * the shared collection and holder graph used alongside it. MakeGroup wires stub members and
 * places into a group and records what the group announces; members write their starts to the same
 * list, so one sequence shows both. A need travels from a place to the group, which asks a member
 * for carry tasks, books them under that member and passes them on in its own name. A completion
 * removes a booked task and then lets a free member start. The last tests use the collection and
 * the graph without a group.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "test_support/WorldFixture.h"

using namespace Core::Interactable;
using namespace Core::Interactions;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;

namespace {

// The two kinds keep the directions apart: members make the first by default and ask for the
// second to be carried to them.
constexpr ItemType kBun = static_cast<ItemType>(100);
constexpr ItemType kMeat = static_cast<ItemType>(101);

// Lets members, which know nothing of the fixture, write to its event list. It is null outside a
// running test, so it is checked before use.
std::vector<std::string>* g_log = nullptr;

// A downstream place whose needs the group answers.
class CheckPlace : public Engine::Behaviour, public virtual INeedInteraction_Item {
 public:
  Engine::Event<ItemsCarrierTask> need, complete;
  std::vector<ItemsCarrierTask> open;
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return complete; }
  // Overwrites the caller's list, so with nothing open the list comes back empty and the result is
  // false.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = open;
    return !tasks.empty();
  }
  Engine::Transform* AssistantPoint() const override { return transform(); }
};

// A member that answers any downstream need of a kind it makes with one carry task per input holder.
class Member : public Engine::Behaviour, public ISupportGroupProduceMachine {
 public:
  // The group takes in only members with this default; a standard one is passed over.
  GroupProduceMachineLifecycle lifecycle = GroupProduceMachineLifecycle::Group;
  std::vector<Engine::Ptr<ItemHolderBase>> holders;
  std::vector<ItemType> makes{kBun};
  // The defaults make a new member eligible to start. Tests change one flag at a time to block it.
  bool busy = false, full = false, canSpawn = true;
  // A count and not a flag, so that zero proves a standard member was never touched.
  int initialized = 0;
  std::shared_ptr<SharedTweenCollection> tweens;
  std::shared_ptr<SharedSoundCollection> sounds;
  Engine::Event<ItemsCarrierTask> need, complete;
  Engine::Event<> free;

  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return complete; }
  // Reports no needs of its own, so the tasks a group returns must come from
  // TryGetReceptCarrierTasks.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks.clear();
    return false;
  }
  Engine::Transform* AssistantPoint() const override { return transform(); }
  const std::shared_ptr<SharedTweenCollection>& SharedTweens() const override { return tweens; }
  const std::shared_ptr<SharedSoundCollection>& SharedSounds() const override { return sounds; }
  GroupProduceMachineLifecycle Lifecycle() const override { return lifecycle; }
  std::vector<Engine::Ptr<ItemHolderBase>> InputHolders() const override { return holders; }
  bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
  bool IsBusy() const override { return busy; }
  bool IsFull() const override { return full; }
  bool IsCanSpawn() const override { return canSpawn; }
  bool IsStandardLifecycle() const override { return lifecycle == GroupProduceMachineLifecycle::Standard; }
  Engine::Event<>& OnMachineIsFree() override { return free; }
  // Keeps the shared pointers it receives, so a test can check that members hold the group's own
  // collections and not copies.
  void Initialize(std::shared_ptr<SharedTweenCollection> t, std::shared_ptr<SharedSoundCollection> s) override {
    ++initialized;
    tweens = std::move(t);
    sounds = std::move(s);
  }
  // Only records the call. It does not set busy, so a member stays eligible until a test blocks
  // it.
  void ManualStartProduce() override {
    if (g_log) g_log->push_back("start " + gameObject()->name());
  }
  // One need becomes as many tasks as there are input holders, each asking for the input kind and
  // not the kind that was needed. A kind it does not make, or a member without holders, gives
  // false and an empty list.
  bool TryGetReceptCarrierTasks(const ItemsCarrierTask& task, std::vector<ItemsCarrierTask>& tasks) override {
    tasks.clear();
    if (std::find(makes.begin(), makes.end(), task.needItem) == makes.end()) return false;
    for (const auto& h : holders) tasks.emplace_back(Engine::Ptr<INeedInteraction_Item>(this), h, kMeat);
    return !tasks.empty();
  }
};

class ProduceMachineGroupTest : public TestSupport::WorldTest {
 protected:
  std::vector<std::string> events;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    g_log = &events;
  }
  // The pointer is cleared because the list it refers to belongs to this fixture and goes away
  // with it.
  void TearDown() override {
    g_log = nullptr;
    TestSupport::WorldTest::TearDown();
  }

  Engine::Ptr<ItemHolderBase> Holder(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<ItemHolder>();
  }
  Engine::Ptr<Member> MakeMember(const std::string& name, std::vector<Engine::Ptr<ItemHolderBase>> holders,
                                 GroupProduceMachineLifecycle lifecycle = GroupProduceMachineLifecycle::Group) {
    auto m = Engine::GameObject::Create(name)->AddComponent<Member>();
    m->holders = std::move(holders);
    m->lifecycle = lifecycle;
    return m;
  }
  // Built inactive so that the lists are in place when the group wakes.
  Engine::Ptr<ProduceMachineGroup> MakeGroup(const std::vector<Engine::Ptr<Member>>& members,
                                             const std::vector<Engine::Ptr<Engine::GameObject>>& places) {
    auto go = Engine::GameObject::Create("group");
    go->SetActive(false);
    auto g = go->AddComponent<ProduceMachineGroup>();
    for (const auto& m : members) g->produceMachines.push_back(m->gameObject());
    g->receptCheckPlaces = places;
    go->SetActive(true);
    // Subscribed after activation, so anything announced while the group wakes is not recorded.
    // Tests that build several groups add to the same list.
    g->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { events.push_back("need " + Describe(t)); });
    g->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { events.push_back("complete " + Describe(t)); });
    group = g;
    return g;
  }
  // "group" in the result proves that the group has put itself in the member's place as the one in
  // need. The part after the slash names the holder to be filled.
  std::string Describe(const ItemsCarrierTask& t) const {
    std::string place = t.needPlace == Engine::Ptr<INeedInteraction_Item>(group.get()) ? "group" : "other";
    std::string holder = t.targetHolder ? t.targetHolder->gameObject()->name() : "none";
    return place + "/" + holder;
  }
  // Booked tasks per group member, in member order: {2, 1} means two for the first and one for the
  // second.
  std::vector<size_t> Loads() const {
    std::vector<size_t> out;
    for (const auto& e : group->tasksHash) out.push_back(e.tasks.size());
    return out;
  }
  // The holder is left null, since a downstream place only states the kind it wants.
  ItemsCarrierTask Need(const Engine::Ptr<CheckPlace>& place, ItemType kind) const {
    return ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item>(place.get()), nullptr, kind);
  }

  Engine::Ptr<ProduceMachineGroup> group;
};

TEST_F(ProduceMachineGroupTest, SetUpTakesGroupMembersOnlyAndSharesCollections) {
  auto shared = Holder("shared");
  auto a = MakeMember("a", {Holder("a_in"), shared});
  auto standard = MakeMember("standard", {Holder("s_in")}, GroupProduceMachineLifecycle::Standard);
  auto b = MakeMember("b", {shared, Holder("b_in")});
  auto place = Engine::GameObject::Create("place")->AddComponent<CheckPlace>();
  auto bare = Engine::GameObject::Create("bare");
  auto g = MakeGroup({a, standard, b}, {place->gameObject(), bare});
  // Added after the group woke, so it plays no part in the setup checks and serves only the
  // validation calls at the end.
  g->produceMachines.push_back(bare);

  ASSERT_EQ(g->produceMachines_Group.size(), 2u);
  EXPECT_EQ(g->produceMachines_Group[1], Engine::Ptr<ISupportGroupProduceMachine>(b.get()));
  EXPECT_EQ(standard->initialized, 0);
  EXPECT_EQ(a->tweens, g->sharedTweens);
  EXPECT_EQ(b->sounds, g->sharedSounds);
  EXPECT_EQ(Loads(), (std::vector<size_t>{0, 0}));
  // The bare object has no component that can need items, so only the real place is kept.
  ASSERT_EQ(g->receptCheckPlaces_NeedItems.size(), 1u);
  // The shared holder belongs to its first member.
  std::vector<std::string> owners;
  for (const auto& e : g->uniqueInputHolders)
    owners.push_back(e.holder->gameObject()->name() + ":" + dynamic_cast<Member*>(e.member.get())->gameObject()->name());
  EXPECT_EQ(owners, (std::vector<std::string>{"a_in:a", "shared:a", "b_in:b"}));
  std::vector<std::string> graphB;
  // The graph of b still contains the shared holder. Only the list of unique holders assigns it to
  // a alone.
  for (const auto& h : g->holdersHierarchy[1].graph) graphB.push_back(h->gameObject()->name());
  EXPECT_EQ(graphB, (std::vector<std::string>{"shared", "b_in"}));

  g->ValidateProduceMachines();
  g->ValidateReceptCheckPlaces();
  EXPECT_EQ(g->produceMachines.size(), 2u) << "standard and bare objects are removed";
  EXPECT_EQ(g->receptCheckPlaces.size(), 1u);
}

TEST_F(ProduceMachineGroupTest, PullSpreadsTasksOverMembersAndStartsAfresh) {
  auto a = MakeMember("a", {Holder("a_in")});
  auto b = MakeMember("b", {Holder("b_in")});
  auto place = Engine::GameObject::Create("place")->AddComponent<CheckPlace>();
  // Traced with loads for a and b: the first need goes to a {1, 0}, the second to b {1, 1}, the
  // kMeat need to nobody, and the last to a again {2, 1}, because a tie goes to the earlier
  // member.
  place->open = {Need(place, kBun), Need(place, kBun), Need(place, kMeat), Need(place, kBun)};
  auto g = MakeGroup({a, b}, {place->gameObject()});

  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(g->TryGetNeedItem(tasks));
  std::vector<std::string> got;
  for (const auto& t : tasks) got.push_back(Describe(t));
  // Equal loads keep member order; a kind no member makes contributes nothing.
  EXPECT_EQ(got, (std::vector<std::string>{"group/a_in", "group/b_in", "group/a_in"}));
  EXPECT_EQ(Loads(), (std::vector<size_t>{2, 1}));

  // A push goes to the least loaded member, then the next pull forgets it.
  place->need.Invoke(Need(place, kBun));
  EXPECT_EQ(events, (std::vector<std::string>{"need group/b_in"}));
  EXPECT_EQ(Loads(), (std::vector<size_t>{2, 2}));
  // This pull rebuilds the bookings from the open needs instead of adding to {2, 2}, so a single
  // need leaves {1, 0}.
  place->open = {Need(place, kBun)};
  ASSERT_TRUE(g->TryGetNeedItem(tasks));
  EXPECT_EQ(Loads(), (std::vector<size_t>{1, 0}));
  place->open.clear();
  // Having no needs also clears the bookings and the caller's list, which still held the task of
  // the previous pull.
  EXPECT_FALSE(g->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());
  EXPECT_EQ(Loads(), (std::vector<size_t>{0, 0}));

  events.clear();
  place->need.Invoke(Need(place, kMeat));
  EXPECT_TRUE(events.empty()) << "a need no member can serve is dropped";
}

TEST_F(ProduceMachineGroupTest, DeliveryCompletesFirstMembersTaskOfThatKindThenStartsAFreeMember) {
  auto a = MakeMember("a", {Holder("a_in")});
  auto b = MakeMember("b", {Holder("b_in")});
  auto place = Engine::GameObject::Create("place")->AddComponent<CheckPlace>();
  place->open = {Need(place, kBun), Need(place, kBun)};
  auto g = MakeGroup({a, b}, {place->gameObject()});
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(g->TryGetNeedItem(tasks));
  // With a busy, the start that follows the completion has to fall to b.
  a->busy = true;

  // Meat landed in b's input, yet a's task is the one completed and named.
  b->complete.Invoke(ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item>(b.get()), b->holders[0], kMeat));
  // Members are searched in order for a booked task of the delivered kind, and a comes first, so
  // the loads go from {1, 1} to {0, 1}. The completion is announced before the start.
  EXPECT_EQ(events, (std::vector<std::string>{"complete group/a_in", "start b"}));
  EXPECT_EQ(Loads(), (std::vector<size_t>{0, 1}));

  events.clear();
  // Tasks are booked under the input kind, so delivering kBun matches none. The attempt to start a
  // member is made all the same.
  b->complete.Invoke(ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item>(b.get()), b->holders[0], kBun));
  EXPECT_EQ(events, (std::vector<std::string>{"start b"})) << "an unasked kind completes nothing";
  EXPECT_EQ(Loads(), (std::vector<size_t>{0, 1}));
}

TEST_F(ProduceMachineGroupTest, MemberOwningTwoHoldersIsHeardTwicePerCompletion) {
  auto a = MakeMember("a", {Holder("a_main"), Holder("a_side")});
  auto place = Engine::GameObject::Create("place")->AddComponent<CheckPlace>();
  place->open = {Need(place, kBun)};
  auto g = MakeGroup({a}, {place->gameObject()});
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(g->TryGetNeedItem(tasks));
  // A single need gives two tasks, as the member makes one for each of its holders.
  ASSERT_EQ(Loads(), (std::vector<size_t>{2}));
  // Keeps start entries out of the list, so that only completions are compared.
  a->busy = true;
  a->complete.Invoke(ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item>(a.get()), a->holders[1], kMeat));
  // The graph walk tries the main holder first, so both handlings match the tasks in holder order.
  EXPECT_EQ(events, (std::vector<std::string>{"complete group/a_main", "complete group/a_side"}));
  EXPECT_EQ(Loads(), (std::vector<size_t>{0}));
}

TEST_F(ProduceMachineGroupTest, NextMemberIsTheFirstThatIsFreeRoomyActiveAndAbleToSpawn) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*block)(Member&);
  };
  const Case cases[] = {
      {"busy", [](Member& m) { m.busy = true; }},
      {"full", [](Member& m) { m.full = true; }},
      {"cannot spawn", [](Member& m) { m.canSpawn = false; }},
      {"inactive", [](Member& m) { m.gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The world is kept between cases, so each round makes new members and its own group, and only
    // the shared list has to be emptied.
    events.clear();
    auto a = MakeMember("a", {Holder("a_in")});
    auto b = MakeMember("b", {Holder("b_in")});
    auto g = MakeGroup({a, b}, {});
    c.block(*a);
    // The member that raises the event is itself blocked, so the start goes to b: the signal
    // triggers a new search and does not name who starts.
    a->free.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"start b"}));
    c.block(*b);
    events.clear();
    // With both members blocked the search reports failure and starts nobody.
    EXPECT_FALSE(g->SelectNextProduceMachine());
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(ProduceMachineGroupTest, DisabledGroupHearsNothing) {
  auto a = MakeMember("a", {Holder("a_in")});
  auto place = Engine::GameObject::Create("place")->AddComponent<CheckPlace>();
  auto g = MakeGroup({a}, {place->gameObject()});
  g->SetEnabled(false);
  a->free.Invoke();
  // One signal of each sort the group listens to, from a member or a place, must go unheard while
  // it is disabled.
  place->need.Invoke(Need(place, kBun));
  a->complete.Invoke(ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item>(a.get()), a->holders[0], kMeat));
  EXPECT_TRUE(events.empty());
  g->SetEnabled(true);
  a->free.Invoke();
  // Exactly one entry: enabling the group again restores its listening without doubling it.
  EXPECT_EQ(events, (std::vector<std::string>{"start a"}));
  // The point for assistants is the member's transform and not the group's own.
  EXPECT_EQ(g->AssistantPoint(), a->transform());
}

TEST(SmartCollectionTest, SharedValueLivesWhileAnyHolderUsesItAndOnlyASoleHolderDrivesIt) {
  SmartCollection<std::string, int> c;
  int built = 0, released = 0, actions = 0;
  // Returns 41 for the first build and would return 42 for a second, so the value itself shows
  // which build is in use.
  auto make = [&] { return 40 + ++built; };
  auto drop = [&](int& v) { released += v; };
  auto act = [&](int&) { ++actions; };
  c.ConstructValue("ShakeTween", make);
  // The second call for the same key only adds a holder; the factory is not run again.
  c.ConstructValue("ShakeTween", make);
  EXPECT_EQ(built, 1);
  c.DoSafeAction("ShakeTween", act);
  // With two holders the value may not be driven: the action above is silently skipped, and this
  // call gives an empty optional.
  EXPECT_FALSE(c.DoSafeYieldInstruction("ShakeTween", [](int& v) { return v; }).has_value());
  EXPECT_FALSE(c.IsLast("ShakeTween"));
  c.DestructValue("ShakeTween", drop);
  // The first release only lowers the number of holders. The release callback waits for the last
  // one.
  EXPECT_EQ(released, 0);
  c.DoSafeAction("ShakeTween", act);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(c.DoSafeYieldInstruction("ShakeTween", [](int& v) { return v; }), 41);
  c.DestructValue("ShakeTween", drop);
  EXPECT_EQ(released, 41);
  EXPECT_FALSE(c.collection.contains("ShakeTween"));
  c.DestructValue("ShakeTween", drop);
  EXPECT_EQ(released, 41) << "an unknown key is ignored";
  // Driving a key that is gone throws, whereas releasing it a second time was ignored.
  EXPECT_THROW(c.DoSafeAction("ShakeTween", act), std::out_of_range);
}

// Writes only after a frame has passed, so a mark that is set proves that the routine was resumed.
// The target must outlive the routine.
Engine::Routine WaitThenMark(int* value) {
  co_await Engine::NextFrame{};
  *value = 1;
}

TEST_F(ProduceMachineGroupTest, SharedRoutineStartsOnTheRunnerOnlyForASoleHolder) {
  SmartCollection<std::string, int*> c;
  int mark = 0;
  c.ConstructValue("ShakeTween", [&] { return &mark; });
  c.ConstructValue("ShakeTween", [&] { return &mark; });
  // With two holders no routine is started, and the handle that comes back is invalid.
  EXPECT_FALSE(c.DoSafeCoroutine("ShakeTween", [](int* v) { return WaitThenMark(v); }).valid());
  // No release callback is needed here, because another holder remains. This leaves the sole
  // holder that the next call requires.
  c.DestructValue("ShakeTween", nullptr);
  Engine::RoutineHandle h = c.DoSafeCoroutine("ShakeTween", [](int* v) { return WaitThenMark(v); });
  EXPECT_TRUE(h.IsRunning());
  // Two frames are enough for the routine to pass its one-frame wait and end.
  Step(2);
  EXPECT_EQ(mark, 1);
  EXPECT_FALSE(h.IsRunning());
}

TEST(ItemHolderGraphTest, EnumeratorWalksRootThenChildrenOverASnapshot) {
  // This test has no fixture, so it makes its own world before creating objects.
  Engine::World world(TestSupport::TestWorldSettings());
  auto root = Engine::GameObject::Create("root")->AddComponent<ItemHolder>();
  auto child = Engine::GameObject::Create("child")->AddComponent<ItemHolder>();
  ItemHolderGraph graph(Engine::Ptr<ItemHolderBase>(root.get()));
  graph.Children.push_back(Engine::Ptr<ItemHolderBase>(child.get()));

  auto e = graph.GetEnumerator();
  // The enumerator begins before the root, so reading it before the first MoveNext throws, as does
  // reading past the end.
  EXPECT_THROW(e.Current(), InvalidOperationException);
  // Emptied after the enumerator was taken, yet the child is still visited below.
  graph.Children.clear();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), Engine::Ptr<ItemHolderBase>(root.get()));
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), Engine::Ptr<ItemHolderBase>(child.get())) << "a snapshot";
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW(e.Current(), InvalidOperationException);
  // Reset returns to the position before the root, so MoveNext is needed again before reading.
  e.Reset();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), Engine::Ptr<ItemHolderBase>(root.get()));
}

}  // namespace
