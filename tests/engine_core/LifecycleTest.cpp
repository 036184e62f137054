/*
 * Checks when component callbacks run and in what order. Recorders write "id.Callback" lines to a
 * shared journal, and the tests compare that journal after stepping frames or changing state. A
 * component goes through Awake and OnEnable once its object is active, Start before its first
 * update, then the per-frame phases, and OnDisable and OnDestroy at the end. Activation,
 * reparenting, destruction, execution order and scene loading each bend that path in a way the
 * tests pin down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using CoreTests::Journal;
using CoreTests::Recorder;
using Strings = std::vector<std::string>;

namespace {

class LifecycleTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The journal is shared between tests, so it is emptied here, after the base set-up has run,
    // to start from nothing.
    Journal().clear();
  }
  // The order of steps matters. The object is deactivated and parented before the component is
  // added, so an inactive one does not awake here. For an active one, Awake and OnEnable run
  // before the id is set, and the journal is cleared at the end to drop those lines. Tests using
  // this helper thus see only what happens later.
  Ptr<Recorder> Make(const std::string& id, Transform* parent = nullptr, bool active = true) {
    auto go = GameObject::Create(id);
    if (!active) go->SetActive(false);
    if (parent) go->transform()->SetParent(parent, false);
    auto r = go->AddComponent<Recorder>();
    r->id = id;
    Journal().clear();
    return r;
  }
};

TEST_F(LifecycleTest, AddingToActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
  auto go = GameObject::Create("a");
  auto r = go->AddComponent<Recorder>();
  r->id = "a";
  // Updates are recorded only on request, which keeps the journals of the other tests down to the
  // state changes they check.
  r->recordUpdates = true;
  // Awake and OnEnable ran inside AddComponent, before the id was set.
  EXPECT_EQ(Journal(), (Strings{"r.Awake", "r.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (Strings{"a.Start", "a.Update", "a.LateUpdate"}));
  Journal().clear();
  // A second frame shows that Start is not repeated.
  Step();
  EXPECT_EQ(Journal(), (Strings{"a.Update", "a.LateUpdate"}));
}

// Components that define only some phases, in one execution order: each phase keeps registration
// order among those that define it, through frames and a disable and enable.
struct OnlyUpdate : Behaviour {
  std::string id;
  void Update() override { Journal().push_back(id + ".Update"); }
};
struct OnlyLate : Behaviour {
  std::string id;
  void LateUpdate() override { Journal().push_back(id + ".LateUpdate"); }
};

TEST_F(LifecycleTest, EachPhaseCallsOnlyWhatDefinesItInRegistrationOrder) {
  auto go = GameObject::Create("host");
  auto a = go->AddComponent<OnlyUpdate>();
  a->id = "a";
  auto b = go->AddComponent<OnlyLate>();
  b->id = "b";
  auto c = go->AddComponent<Recorder>();
  c->id = "c";
  c->recordUpdates = true;
  auto d = go->AddComponent<OnlyUpdate>();
  d->id = "d";
  // One frame is spent so that Start, which c would record, is out of the way before the frames
  // being compared.
  Step();
  Journal().clear();
  for (int i = 0; i < 2; ++i) Step();
  EXPECT_EQ(Journal(), (Strings{"a.Update", "c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate",
                                "a.Update", "c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate"}));
  // Disabling takes a out of the update list and enabling adds it at the end, so "a, c, d" becomes
  // "c, d, a". The late phase has no a in it and keeps its order.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (Strings{"c.Update", "d.Update", "a.Update", "b.LateUpdate", "c.LateUpdate"}))
      << "enabled again, it updates after those that stayed";
}

// A component that is idle is passed over; woken, it updates in its old place, in the same pass
// when one before it wakes it, and it stays idle through a disable and enable.
struct Idler : OnlyUpdate {
  using Behaviour::SetUpdateIdle;
  // The component to wake from this one's Update; left empty, nothing is woken.
  Ptr<Idler> wakes;
  void Update() override {
    OnlyUpdate::Update();
    if (wakes) wakes->SetUpdateIdle(false);
  }
};

TEST_F(LifecycleTest, IdleUpdateIsPassedOverAndKeepsItsPlace) {
  auto go = GameObject::Create("host");
  auto make = [&](const char* id) {
    auto idler = go->AddComponent<Idler>();
    idler->id = id;
    return idler;
  };
  auto a = make("a"), b = make("b"), c = make("c");
  b->SetUpdateIdle(true);
  auto frame = [&] {
    Journal().clear();
    Step();
    return Journal();
  };
  // The result is dropped: this frame only gets the components past their start before the order
  // is compared.
  frame();
  EXPECT_EQ(frame(), (Strings{"a.Update", "c.Update"}));
  b->SetUpdateIdle(false);
  EXPECT_EQ(frame(), (Strings{"a.Update", "b.Update", "c.Update"}));
  b->SetUpdateIdle(true);
  // Re-enabling sends b to the end of the list, as it would for a busy component, but leaves it
  // idle. That is why b comes after c in the last check.
  b->SetEnabled(false);
  b->SetEnabled(true);
  EXPECT_EQ(frame(), (Strings{"a.Update", "c.Update"})) << "enabled again, still idle";
  b->SetUpdateIdle(false);
  // a updates before c, so waking c from a's Update is early enough for c to run in that same
  // frame.
  a->wakes = c;
  c->SetUpdateIdle(true);
  EXPECT_EQ(frame(), (Strings{"a.Update", "c.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectRunsNothingUntilFirstActivated) {
  auto r = Make("a", nullptr, false);
  r->recordUpdates = true;
  // Three frames pass without even Awake, which is held back until the object is first active.
  Step(3);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(r->awoken());
  r->gameObject()->SetActive(true);
  EXPECT_EQ(Journal(), (Strings{"a.Awake", "a.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (Strings{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ReactivationEnablesAgainButNeverAwakesOrStartsTwice) {
  auto r = Make("a");
  Step();
  Journal().clear();
  // Off and on again within one frame still gives both callbacks at once; the step that follows
  // adds no second Start.
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(Journal(), (Strings{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  auto go = GameObject::Create("a");
  go->SetActive(false);
  auto r = go->AddComponent<Recorder>();
  r->id = "a";
  // Disabled while the object is still inactive, so that activation meets a component that is
  // already off: it gets Awake but no OnEnable.
  r->SetEnabled(false);
  go->SetActive(true);
  Step();
  EXPECT_EQ(Journal(), (Strings{"a.Awake"}));
  Journal().clear();
  r->SetEnabled(true);
  Step();
  // OnEnable comes from SetEnabled itself, while the long-delayed Start waits for the next frame.
  EXPECT_EQ(Journal(), (Strings{"a.OnEnable", "a.Start"}));
}

TEST_F(LifecycleTest, DeactivatingAnAncestorDisablesTheWholeSubtreeParentFirst) {
  auto parent = Make("p");
  auto child = Make("c", parent->transform());
  auto grandchild = Make("g", child->transform());
  Step();
  Journal().clear();
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(Journal(), (Strings{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  EXPECT_FALSE(grandchild->gameObject()->activeInHierarchy());
  // The grandchild's own flag is untouched; only the state derived from its ancestors has changed.
  EXPECT_TRUE(grandchild->gameObject()->activeSelf());
  EXPECT_FALSE(grandchild->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ChildInactiveSelfStaysInactiveWhenParentActivates) {
  auto parent = Make("p", nullptr, false);
  auto child = Make("c", parent->transform(), false);
  parent->gameObject()->SetActive(true);
  // The child is missing altogether, Awake included, because its own flag still keeps it inactive.
  EXPECT_EQ(Journal(), (Strings{"p.Awake", "p.OnEnable"}));
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  auto inactive = Make("i", nullptr, false);
  auto r = Make("a");
  r->transform()->SetParent(inactive->transform());
  // Only the moved component reports. The one on the inactive parent was never awake and has
  // nothing to disable.
  EXPECT_EQ(Journal(), (Strings{"a.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto r = Make("a");
  Step();
  Journal().clear();
  Object::Destroy(r->gameObject());
  EXPECT_TRUE(static_cast<bool>(r)) << "still present until the frame ends";
  Step();
  // The reference itself turns empty once the object is gone; nothing in the test resets it.
  EXPECT_FALSE(static_cast<bool>(r));
  EXPECT_EQ(Journal(), (Strings{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateDestroysChildrenAndEveryReferenceReadsAbsent) {
  auto parent = Make("p");
  auto child = Make("c", parent->transform());
  // A second reference, to the object and not its component, to show that both kinds notice the
  // destruction.
  Ptr<GameObject> childObject(child->gameObject());
  Object::DestroyImmediate(parent->gameObject());
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_FALSE(childObject);
  EXPECT_TRUE(childObject == nullptr);
  EXPECT_THROW(childObject->name(), MissingReferenceException);
  // The whole subtree is disabled before any of it gets OnDestroy, so the callbacks do not
  // alternate object by object.
  EXPECT_EQ(Journal(), (Strings{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

// A destroy callback that moves a child elsewhere (a pooled sound handed back to its pool) does
// not save it: the child goes with its old parent, and its new parent no longer lists it.
struct HandsChildAway : Behaviour {
  Transform* child = nullptr;
  // Left null, it makes the child a root instead, which one of the tests below uses.
  Transform* elsewhere = nullptr;
  void OnDestroy() override { child->SetParent(elsewhere, false); }
};
TEST_F(LifecycleTest, AChildMovedAwayByADestroyCallbackGoesWithItsParentAndLeavesNoTrace) {
  auto keeper = GameObject::Create("keeper");
  auto parent = GameObject::Create("parent");
  auto child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform(), false);
  auto mover = parent->AddComponent<HandsChildAway>();
  mover->child = child->transform();
  mover->elsewhere = keeper->transform();
  Ptr<GameObject> childObject(child.get());
  Object::Destroy(parent.get());
  Step();
  EXPECT_FALSE(childObject);
  // The move did happen during the callback, so a count of 0 means the new parent was cleaned up
  // as well.
  EXPECT_EQ(keeper->transform()->childCount(), 0);
  Object::DestroyImmediate(keeper.get());
}
TEST_F(LifecycleTest, AChildMadeARootByADestroyCallbackGoesWithItsParentAndLeavesNoRoot) {
  auto parent = GameObject::Create("parent");
  auto child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform(), false);
  auto mover = parent->AddComponent<HandsChildAway>();
  // elsewhere is not set, so the callback detaches the child to the top level, and the scene's
  // root list is what must not keep it.
  mover->child = child->transform();
  Ptr<GameObject> childObject(child.get());
  Object::Destroy(parent.get());
  Step();
  EXPECT_FALSE(childObject);
  for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) EXPECT_NE(root->name(), "child");
}

TEST_F(LifecycleTest, AnObjectDestroyedBeforeItsFirstStartIsPassedOverSafely) {
  auto gone = Make("gone");
  // Its Start is pending when it is destroyed. The next frame has to drop that entry and still
  // reach kept.
  gone->order = 5;
  auto kept = Make("kept");
  Object::DestroyImmediate(gone->gameObject());
  Step();
  EXPECT_EQ(Journal(), (Strings{"gone.OnDisable", "gone.OnDestroy", "kept.Start"}));
}

TEST_F(LifecycleTest, NeverActivatedObjectGetsNoDestroyCallback) {
  auto r = Make("a", nullptr, false);
  // Awake never ran, so there is no OnDisable or OnDestroy to pair with it.
  Object::DestroyImmediate(r->gameObject());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesScaledTime) {
  auto r = Make("a");
  Object::Destroy(r->gameObject(), 0.5f);
  // 0.45 is short of the 0.5 delay, and the further 0.1 brings the total to 0.55, past it.
  Advance(0.45);
  EXPECT_TRUE(static_cast<bool>(r));
  Advance(0.1);
  EXPECT_FALSE(static_cast<bool>(r));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  auto r = Make("a");
  Ptr<GameObject> go(r->gameObject());
  // The argument is the component, not its object, so the object survives and merely no longer
  // finds a Recorder.
  Object::Destroy(r.get());
  Step();
  EXPECT_FALSE(r);
  EXPECT_TRUE(go);
  EXPECT_FALSE(go->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, StartAndUpdateFollowExecutionOrder) {
  auto late = Make("late");
  // Set after the component was added, yet it still decides the order, as Start has not run yet.
  // Lower values go first: -100, then the untouched default, then 10. Each phase finishes for all
  // three before the next begins.
  late->order = 10;
  auto entry = Make("entry");
  entry->order = -100;
  auto plain = Make("plain");
  for (auto* r : {late.get(), entry.get(), plain.get()}) r->recordUpdates = true;
  Step();
  EXPECT_EQ(Journal(), (Strings{"entry.Start", "plain.Start", "late.Start", "entry.Update", "plain.Update", "late.Update",
                                "entry.LateUpdate", "plain.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadAwakesInExecutionOrderAfterBuildingEverything) {
  SceneManager::Register("OrderScene", [](Scene) {
    auto a = GameObject::Create("a")->AddComponent<Recorder>();
    a->id = "a";
    auto entry = GameObject::Create("entry")->AddComponent<Recorder>();
    entry->id = "entry";
    // Id and order are assigned after AddComponent, but the journal shows "entry.Awake" first,
    // under the right id. During a scene load, Awake therefore waits until the builder has
    // returned, unlike adding to an active object in play.
    entry->order = -100;
  });
  Journal().clear();
  Scene s = SceneManager::LoadScene("OrderScene", LoadSceneMode::Additive);
  EXPECT_EQ(Journal(), (Strings{"entry.Awake", "entry.OnEnable", "a.Awake", "a.OnEnable"}));
  EXPECT_EQ(s.rootCount(), 2);
}

TEST_F(LifecycleTest, FixedUpdateRunsAtFiftyHertz) {
  auto r = Make("a");
  r->recordFixed = true;
  Step();
  Journal().clear();
  Advance(1.0);
  // One second at 50 steps a second, or 0.02 seconds each, gives exactly 50 calls; the earlier
  // step and clear keep the starting frame out of the count.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.FixedUpdate"), 50);
}

TEST_F(LifecycleTest, ApplicationPauseAndFocusReachActiveComponents) {
  auto r = Make("a");
  auto off = Make("off", nullptr, false);
  world->SetApplicationPause(true);
  world->SetApplicationPause(false);
  world->SetApplicationFocus(false);
  // The inactive recorder adds no lines. Losing focus is recorded as Blur, separately from the
  // pause and resume pair.
  EXPECT_EQ(Journal(), (Strings{"a.Pause", "a.Resume", "a.Blur"}));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  std::string reported;
  // The listener captures a local string, so it is removed by id before the test ends.
  int id = Log::AddUnhandledErrorListener([&](const std::string& m, const std::string&) { reported = m; });
  GameObject::Create("t")->AddComponent<Thrower>();
  auto r = Make("a");
  r->recordUpdates = true;
  Step(2);
  Log::RemoveUnhandledErrorListener(id);
  EXPECT_EQ(reported, "boom");
  // The throwing component was created first and fails in both frames, yet the recorder still gets
  // its two updates.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Update"), 2);
}

}  // namespace
