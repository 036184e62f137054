/*
 * Checks the services around game objects: scene loading, building from templates, pooling, seeded
 * random numbers, clocks and world systems. The tests work on the fixture's world, mostly through
 * static calls that act on it, and read the results from objects, counters or the log. Counter,
 * built by the shared template, tallies lifecycle and pool callbacks so that a missing or repeated
 * call shows up as a number. The last part defines small systems to check when a newly made system
 * joins the frame and which world it belongs to.
 */
#include <gtest/gtest.h>

#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

struct Counter : Behaviour, IPoolable {
  int awakes = 0, enables = 0, starts = 0, spawns = 0, despawns = 0, disables = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void Start() override { ++starts; }
  void OnDisable() override { ++disables; }
  void OnSpawn() override { ++spawns; }
  void OnDespawn() override { ++despawns; }
};

class SceneAndPoolTest : public TestSupport::WorldTest {
 protected:
  // The builder fills in the root it is handed and adds one child, so tests can also see that a
  // hierarchy was built.
  Template counterTemplate{"Counter", [](GameObject& root) {
                             root.AddComponent<Counter>();
                             auto child = GameObject::Create("Child");
                             child->transform()->SetParent(root.transform(), false);
                           }};
};

TEST_F(SceneAndPoolTest, SingleLoadReplacesScenesButKeepsSurvivors) {
  SceneManager::Register("Boot", [](Scene) { GameObject::Create("bootObject"); });
  SceneManager::Register("City", [](Scene) { GameObject::Create("cityObject"); });
  Scene boot = SceneManager::LoadScene("Boot");
  auto survivor = GameObject::Create("survivor");
  Object::DontDestroyOnLoad(survivor.get());
  auto bootObject = world->Find("bootObject");
  ASSERT_TRUE(bootObject);

  // Additive loading puts City beside Boot without making it active, so an object created
  // afterwards still lands in Boot.
  Scene city = SceneManager::LoadScene("City", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene(), boot) << "additive loads leave the active scene";
  auto late = GameObject::Create("late");
  EXPECT_EQ(late->scene(), boot) << "objects created after a load belong to the active scene";
  EXPECT_EQ(world->Find("cityObject")->scene(), city);

  SceneManager::UnloadScene(city);
  EXPECT_FALSE(world->Find("cityObject"));
  // The default mode replaces what is loaded. bootObject is a handle that turns false once its
  // object is gone, while the object marked to survive stays and adds nothing to the scene count.
  SceneManager::LoadScene("City");
  EXPECT_FALSE(bootObject);
  EXPECT_TRUE(survivor);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "City");
}

TEST_F(SceneAndPoolTest, UnknownSceneLogsAndLoadsNothing) {
  Scene s = SceneManager::LoadScene("Nowhere");
  EXPECT_FALSE(s.IsValid());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

// The scene is loaded additively, so the new object does not start out in it and the move has
// something to do.
TEST_F(SceneAndPoolTest, SceneEventsAndMovingObjects) {
  SceneManager::Register("A", [](Scene) {});
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
  Scene a = SceneManager::LoadScene("A", LoadSceneMode::Additive);
  auto go = GameObject::Create("go");
  SceneManager::MoveGameObjectToScene(go.get(), a);
  EXPECT_EQ(go->scene(), a);
  EXPECT_EQ(loaded, (std::vector<std::string>{"A"}));
}

TEST_F(SceneAndPoolTest, InstantiateBuildsThenAwakensAndPlaces) {
  auto parent = GameObject::Create("parent");
  parent->transform()->SetPosition({5, 0, 0});
  // The position given is a world position: with the parent at x = 5 the result must still be x =
  // 1, where a local reading would give 6.
  auto go = Instantiate(counterTemplate, Vector3(1, 2, 3), Euler(0, 90, 0), parent->transform());
  ASSERT_TRUE(go);
  EXPECT_EQ(go->transform()->parent(), parent->transform());
  EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-5f);
  EXPECT_EQ(go->GetComponent<Counter>()->awakes, 1);
  EXPECT_EQ(go->transform()->childCount(), 1);

  auto inactiveParent = GameObject::Create("off");
  inactiveParent->SetActive(false);
  auto dormant = Instantiate<Counter>(counterTemplate, inactiveParent->transform());
  EXPECT_EQ(dormant->awakes, 0) << "created under an inactive parent: nothing runs";
  // An empty template yields an empty result instead of an object.
  EXPECT_FALSE(Instantiate(Template()));
}

TEST_F(SceneAndPoolTest, PoolReusesInstancesWithoutRunningAwakeOrStartAgain) {
  auto first = Pool::Spawn<Counter>(counterTemplate, Vector3(1, 0, 0), Quat::identity);
  // Start runs in a frame and not in Spawn, so a Step is needed before it is counted.
  Step();
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(first->spawns, 1);

  Pool::Despawn(first.get());
  EXPECT_EQ(first->disables, 1) << "deactivated inside the despawn call";
  EXPECT_EQ(first->despawns, 1);
  EXPECT_FALSE(first->gameObject()->activeInHierarchy());

  // The despawned instance is handed out again: the pointer is the same, Awake and Start stay at
  // one, and OnEnable and OnSpawn reach two. The new position has to replace the old one.
  auto again = Pool::Spawn<Counter>(counterTemplate, Vector3(7, 0, 0), Quat::identity);
  Step();
  EXPECT_EQ(again.get(), first.get());
  EXPECT_EQ(again->awakes, 1);
  EXPECT_EQ(again->starts, 1);
  EXPECT_EQ(again->enables, 2);
  EXPECT_EQ(again->spawns, 2);
  EXPECT_NEAR(again->transform()->position().x, 7.0f, 1e-5f);
}

TEST_F(SceneAndPoolTest, WarmupCreatesIdleInstancesAndForeignDespawnDestroys) {
  auto& pools = world->System<PoolSystem>();
  Pool::Warmup(counterTemplate, 3);
  EXPECT_EQ(pools.IdleCount("Counter"), 3);
  auto a = Pool::Spawn(counterTemplate);
  EXPECT_EQ(pools.IdleCount("Counter"), 2);
  EXPECT_TRUE(Pool::IsSpawned(a.get()));

  auto stranger = GameObject::Create("stranger");
  // The pool did not create this object, so it has no idle list to return it to and destroys it.
  Pool::Despawn(stranger.get());
  Step();
  EXPECT_FALSE(stranger);
}

// Integer ranges exclude the upper end: Range(0, 3) gives 0, 1 or 2, and sawTop makes sure that 2
// does occur. A range whose ends are equal returns that value, for integers and floats alike.
TEST_F(SceneAndPoolTest, RandomIsSeededAndRangesHoldTheirEnds) {
  Random::InitState(7);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0.0f, 1.0f));
  Random::InitState(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0.0f, 1.0f), first[static_cast<size_t>(i)]);

  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    float f = Random::Range(2.0f, 2.0f);
    ASSERT_EQ(f, 2.0f);
    sawTop |= v == 2;
    ASSERT_LE(Magnitude(Random::insideUnitSphere()), 1.0f);
  }
  EXPECT_TRUE(sawTop);
  EXPECT_EQ(Random::Range(5, 5), 5);

  std::vector<int> items{1, 2, 3, 4, 5, 6};
  Random::Shuffle(items);
  // Sorting a copy shows that the shuffle neither lost nor duplicated an item. The shuffled order
  // itself is not checked.
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Checks draw from a stream of their own: the main stream's sequence is the same whether or not
// they drew, and reseeding replays both.
TEST_F(SceneAndPoolTest, ChecksStreamLeavesTheMainStreamAlone) {
  Random::InitState(7);
  std::vector<float> plain;
  for (int i = 0; i < 5; ++i) plain.push_back(Random::value());
  Random::InitState(7);
  std::vector<float> interleaved;
  std::vector<uint32_t> checks;
  // Draws from both streams in turn. Had a check draw advanced the main stream, interleaved would
  // drift from plain after the first pair.
  for (int i = 0; i < 5; ++i) {
    checks.push_back(Random::NewCheckGenerator().NextUInt());
    interleaved.push_back(Random::value());
  }
  EXPECT_EQ(interleaved, plain);
  Random::InitState(7);
  for (uint32_t expected : checks) EXPECT_EQ(Random::NewCheckGenerator().NextUInt(), expected);
}

TEST_F(SceneAndPoolTest, TimeScaleAndClocks) {
  Time::SetTimeScale(0.5f);
  // One second at 60 frames per second is 60 frames. Scaled time gains half of it, the unscaled
  // and real clocks the whole.
  Advance(1.0);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
  EXPECT_EQ(Time::frameCount(), 60);
  int64_t before = world->clock().UtcNowTicks();
  EXPECT_EQ(before, TestSupport::kTestStartUtcTicks + kTicksPerSecond);
  // A frozen clock ignores Advance but still obeys Jump. The final value is therefore the start
  // plus the one second before the freeze plus 3600, without the second Advance.
  world->clock().Freeze(true);
  Advance(1.0);
  EXPECT_EQ(world->clock().UtcNowTicks(), before);
  world->clock().Jump(3600);
  EXPECT_EQ(world->clock().UnixSeconds(), 1'767'225'600LL + 1 + 3600);
}

}  // namespace

namespace {

struct Counting : Engine::WorldSystem {
  int updates = 0;
  void OnUpdate() override { ++updates; }
};
struct EarlyLate : Engine::WorldSystem {
  int Order() const override { return -10; }
  int updates = 0;
  void OnUpdate() override { ++updates; }
};
// Creates EarlyLate during its own update, which changes the set of systems while that set is
// being run.
struct Spawner : Engine::WorldSystem {
  void OnUpdate() override {
    ++updates;
    world().System<EarlyLate>();  // created from inside a hook, sorting before this one
  }
  int updates = 0;
};

TEST_F(SceneAndPoolTest, SystemCreatedInsideAHookJoinsFromTheNextPhaseAndNobodyRunsTwice) {
  auto& spawner = world->System<Spawner>();
  auto& counting = world->System<Counting>();
  Step();
  EXPECT_EQ(spawner.updates, 1);
  EXPECT_EQ(counting.updates, 1);
  // EarlyLate was made in the middle of the update phase, so it misses that phase and first
  // updates in the next frame. The counts of one above show that its place ahead of the others did
  // not make any of them run twice.
  EXPECT_EQ(world->System<EarlyLate>().updates, 0);
  Step();
  EXPECT_EQ(spawner.updates, 2);
  EXPECT_EQ(world->System<EarlyLate>().updates, 1);
}

// FindSystem only looks and returns null when the world has no such system, whereas System creates
// it on first use and returns the same instance later.
TEST_F(SceneAndPoolTest, EachWorldFindsOnlyTheSystemsItMade) {
  EXPECT_EQ(world->FindSystem<Counting>(), nullptr);
  auto& mine = world->System<Counting>();
  {
    // The second world lives just inside this block. Once it is destroyed, the fixture's world
    // must still find and update its own system.
    World other(WorldSettings{});
    // A type this world made is not the other's, and the other's is its own instance.
    EXPECT_EQ(other.FindSystem<Counting>(), nullptr);
    auto& theirs = other.System<Counting>();
    EXPECT_NE(&theirs, &mine);
    EXPECT_EQ(other.FindSystem<Counting>(), &theirs);
    EXPECT_EQ(other.FindSystem<Spawner>(), nullptr);
    other.System<Spawner>();
  }
  EXPECT_EQ(world->FindSystem<Counting>(), &mine);
  EXPECT_EQ(&world->System<Counting>(), &mine);
  EXPECT_EQ(world->FindSystem<Spawner>(), nullptr);
  Step();
  // The one update comes from the Step above, as the other world was not stepped.
  EXPECT_EQ(mine.updates, 1);
}

}  // namespace
