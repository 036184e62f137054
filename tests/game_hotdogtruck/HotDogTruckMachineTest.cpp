/*
 * Runs the grill through its production cycle: a bread leaves the supply, is joined with a sausage
 * and sauces, and comes out as a hot dog whose removal starts the delay to the next one. Build
 * sets up the machine with short timings and records what it spawns; tests then advance time past
 * chosen points and look at the holders, effects, sausages and pool. When bread or sausage is
 * lacking the assembly is kept waiting, and a landing bread retries it. The fixture's records
 * outlive a single Build, so tests that loop clear them and destroy the root between passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckProduceMachine.h"
#include "game/Core/InteractableItems/Other/GrilledSausage.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Interactable::HotDogTruckProduceMachine;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Other::GrilledSausage;

namespace {

// Bread, sausage and sauces together take 0.4 s: the sauces start after 0.1 s, move for 0.1 s
// and pour for 0.2 s; the bottles are back 0.1 s later.
constexpr double kAssembly = 0.45;

class HotDogMachineTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(hotDog, {.type = ItemType::HotDog, .key = "test_hot_dog"});
    TestSupport::DefineItemKind(bread, {.type = ItemType::Bread, .key = "test_bread"});
  }

  static Ptr<Transform> Point(const std::string& name, Vector3 at, Vector3 euler = Vector3(0.0f)) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    return go->transform();
  }

  // A grill with `sausageCount` sausages and `breads` landed breads in a supply of three; the
  // machine wakes when `wake` is set, else the caller activates `root`.
  Ptr<HotDogTruckProduceMachine> Build(int breads, int sausageCount, bool wake = true) {
    root = GameObject::Create("Grill");
    // Kept inactive while components are added and fields assigned, so the machine does not wake
    // half configured and start its first hot dog without a supply.
    root->SetActive(false);
    output = TestSupport::BuildItemHolder("Output", 1);
    breadHolder = TestSupport::BuildItemHolder("Breads", 3, nullptr, Vector3(0.0f), [](int i) {
      return Vector3(static_cast<float>(i), 0.0f, 0.0f);
    });
    // These breads are dropped as landed ones; passing false as the last argument, as a later test
    // does, leaves a bread in flight.
    for (int i = 0; i < breads; ++i) TestSupport::DropItem(*breadHolder, bread);
    auto machine = root->AddComponent<HotDogTruckProduceMachine>();
    machine->itemSpawner = TestSupport::BuildSpawner(output, &hotDog);
    machine->breadSpawner = TestSupport::BuildSpawner(breadHolder, &bread);
    sausages.clear();
    for (int i = 0; i < sausageCount; ++i) {
      auto go = GameObject::Create("Sausage" + std::to_string(i));
      go->transform()->SetPosition(Vector3(static_cast<float>(i), 1.0f, 2.0f));
      auto sausage = go->AddComponent<GrilledSausage>();
      // A delay far beyond the few seconds a test runs keeps rolling out of the results.
      sausage->rollDelay = 100.0f;
      sausage->rollTime = 0.05f;
      sausages.push_back(sausage);
    }
    machine->sausages = sausages;
    machine->sausageTarget = Point("SausageTarget", Vector3(0, 2, 5));
    machine->breadTarget = Point("BreadTarget", Vector3(0, 1.5f, 5), Vector3(0, 90, 0));
    machine->sausageMoveTime = 0.2f;
    machine->sausageJumpHeight = 3.0f;
    machine->breadMoveTime = 0.2f;
    machine->moveOffset = Vector3(0, 1, 0);
    ketchup = Point("Ketchup", Vector3(-1, 1, 4));
    mustard = Point("Mustard", Vector3(1, 1, 4));
    machine->ketchup = ketchup;
    machine->mustard = mustard;
    machine->ketchupTarget = Point("KetchupTarget", Vector3(-0.2f, 2, 5), Vector3(0, 0, 120));
    machine->mustardTarget = Point("MustardTarget", Vector3(0.2f, 2, 5), Vector3(0, 0, -120));
    machine->saucesDelay = 0.1f;
    machine->saucesMoveTime = 0.1f;
    machine->saucesRotateTime = 0.1f;
    machine->saucesShakeTime = 0.2f;
    machine->saucesShakeScale = Vector3(0.2f);
    ketchupVfx = Effect("KetchupVfx");
    smokeVfx = Effect("Smoke");
    machine->ketchupVfx = ketchupVfx;
    machine->smokeVfx = smokeVfx;
    // Subscribed before the root is activated, because the first assembly starts on waking and its
    // hot dog must be recorded too.
    machine->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType kind) { spawned.push_back(kind); });
    if (wake) root->SetActive(true);
    return machine;
  }

  // An effect that plays only when told.
  static Ptr<ParticleSystem> Effect(const std::string& name) {
    auto go = GameObject::Create(name);
    // An inactive object holds back the component's awake, which leaves time to turn playOnAwake
    // off. Set after waking, it would come too late and the effect would already be playing.
    go->SetActive(false);
    auto effect = go->AddComponent<ParticleSystem>();
    effect->main.playOnAwake = false;
    go->SetActive(true);
    return effect;
  }

  int Breads() const { return breadHolder->ItemCount(); }
  // Takes the hot dog out of the output, as a provider does for the player.
  void TakeHotDog() {
    auto item = output->GetLastItem();
    ASSERT_TRUE(item);
    output->RemoveItem(item.get(), true, true, true);
  }
  // Reads the enabled state of the sausage component, in grill order, and not the active state of
  // its object. A used sausage shows as false while its entry stays in the list.
  std::vector<bool> SausagesOnGrill() const {
    std::vector<bool> out;
    for (const auto& s : sausages) out.push_back(s->IsEnabled());
    return out;
  }

  ItemData hotDog, bread;
  Ptr<GameObject> root;
  Ptr<ItemHolder> output, breadHolder;
  std::vector<Ptr<GrilledSausage>> sausages;
  Ptr<Transform> ketchup, mustard;
  Ptr<ParticleSystem> ketchupVfx, smokeVfx;
  std::vector<ItemType> spawned;
};

TEST_F(HotDogMachineTest, MakesOneHotDogAtStartAndTheNextOnlyAfterOneIsTaken) {
  auto machine = Build(3, 3);
  // With this frame included, the checks below fall at about 0.17 s, 0.32 s and 0.47 s: during the
  // bottles' move (0.1 to 0.2 s), during the pour (0.2 to 0.4 s) and just after it.
  Step(1);
  EXPECT_EQ(Breads(), 2) << "the start takes one bread at once";
  EXPECT_TRUE(output->IsEmpty());
  Advance(0.15);
  EXPECT_FALSE(ketchupVfx->isPlaying()) << "the bottles are still on their way";
  Advance(0.15);
  EXPECT_TRUE(ketchupVfx->isPlaying()) << "pouring";
  EXPECT_FALSE(smokeVfx->isPlaying());
  EXPECT_TRUE(output->IsEmpty()) << "done when the pour ends";
  Advance(0.15);
  EXPECT_EQ(output->ItemCount(), 1);
  EXPECT_EQ(output->GetLastItem()->Type(), ItemType::HotDog);
  EXPECT_EQ(spawned, std::vector<ItemType>{ItemType::HotDog});
  EXPECT_FALSE(machine->IsEmpty());
  EXPECT_EQ(machine->SpawnedItem(), (std::unordered_set<ItemType>{ItemType::HotDog}));
  EXPECT_TRUE(ketchupVfx->isPlaying());
  EXPECT_TRUE(smokeVfx->isPlaying());
  EXPECT_EQ(SausagesOnGrill(), (std::vector<bool>{false, true, true})) << "the first sausage went into the bun";

  // Far longer than delayToNext plus an assembly, so a second hot dog started by time alone would
  // show up here.
  Advance(3.0);
  EXPECT_LT(glm::distance(ketchup->position(), Vector3(-1, 1, 4)), 1e-3f) << "the bottle is back";
  EXPECT_EQ(Breads(), 2) << "nothing but a taken hot dog starts the next";
  EXPECT_EQ(spawned.size(), 1u);

  TakeHotDog();
  // 0.4 s is short of the 0.5 s delay and the further 0.15 s passes it, which brackets the moment
  // the second bread is taken.
  Advance(0.4);
  EXPECT_EQ(Breads(), 2) << "the next waits delayToNext (0.5 s) first";
  Advance(0.15);
  EXPECT_EQ(Breads(), 1);
  Advance(kAssembly);
  EXPECT_EQ(output->ItemCount(), 1);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(SausagesOnGrill(), (std::vector<bool>{false, false, true}));
}

TEST_F(HotDogMachineTest, TheSausagesComeBackOnceTheLastOneIsUsed) {
  auto machine = Build(3, 2);
  Advance(kAssembly);
  EXPECT_EQ(SausagesOnGrill(), (std::vector<bool>{false, true}));
  TakeHotDog();
  // Covers the 0.5 s delay, the second assembly and 0.1 s to spare. That assembly uses the last
  // sausage, so both are expected back and not {false, false}.
  Advance(0.5 + kAssembly + 0.1);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(SausagesOnGrill(), (std::vector<bool>{true, true}));
  for (const auto& s : sausages) EXPECT_TRUE(s->gameObject()->activeSelf());
}

TEST_F(HotDogMachineTest, TheBreadUsedGoesBackToItsPool) {
  Build(1, 1);
  // Held from before the first frame, since the bread leaves the holder at once and could not be
  // found there afterwards.
  auto used = breadHolder->GetLastItem();
  Step(1);
  EXPECT_TRUE(breadHolder->IsEmpty());
  EXPECT_TRUE(Pool::IsSpawned(used->gameObject())) << "it flies to the bun first";
  Advance(kAssembly);
  EXPECT_FALSE(Pool::IsSpawned(used->gameObject()));
}

TEST_F(HotDogMachineTest, AnAssemblyWithoutBreadOrSausageWaitsForTheNextBreadToLand) {
  struct Case {
    int breads;
    int sausages;
    const char* logged;
  };
  // The first case lacks bread and the second a sausage. Both are expected to end with one waiting
  // assembly, a warning naming what is missing, and an untouched supply.
  for (const Case& c : {Case{0, 2, "has no bread in its supply"}, Case{1, 0, "has no sausage on the grill"}}) {
    SCOPED_TRACE(c.logged);
    log.Clear();
    spawned.clear();
    auto machine = Build(c.breads, c.sausages);
    Advance(kAssembly);
    EXPECT_TRUE(output->IsEmpty());
    EXPECT_EQ(Breads(), c.breads) << "a waiting assembly takes nothing";
    EXPECT_EQ(machine->WaitingAssemblies(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    if (c.sausages == 0) {
      auto go = GameObject::Create("LateSausage");
      auto sausage = go->AddComponent<GrilledSausage>();
      sausage->rollDelay = 100.0f;
      // Putting a sausage on the grill does not restart the assembly by itself; the bread landing
      // below does. In this case the supply already held a landed bread, so it is the arrival that
      // counts, not the stock.
      machine->sausages = {sausage};
      sausages = {sausage};
    }
    auto arriving = TestSupport::DropItem(*breadHolder, bread, false);
    Advance(kAssembly);
    EXPECT_TRUE(output->IsEmpty()) << "a bread still flying in is not landed";
    // Landing is a separate step from being dropped into the holder, and it is the landing that
    // releases the waiting assembly.
    TestSupport::LandItem(*breadHolder, arriving.get());
    Advance(kAssembly);
    EXPECT_EQ(output->ItemCount(), 1);
    EXPECT_EQ(machine->WaitingAssemblies(), 0);
    EXPECT_EQ(spawned.size(), 1u);
    TestSupport::DropItem(*breadHolder, bread);
    Advance(kAssembly);
    EXPECT_EQ(spawned.size(), 1u) << "a landing with no waiting assembly starts none";
    Object::Destroy(root.get());
    // Gives the destruction a frame to take effect before the next case builds its own grill.
    Step(1);
  }
}

TEST_F(HotDogMachineTest, ADestroyedMachineDropsItsPendingNextHotDogAndItsAssembly) {
  // Destroyed while the next one is due, and while one is being assembled.
  for (bool duringAssembly : {false, true}) {
    SCOPED_TRACE(duringAssembly);
    Build(3, 2);
    Advance(kAssembly);
    TakeHotDog();
    // 0.6 s is the 0.5 s delay plus 0.1 s of assembly, so the second bread is already gone: 1 is
    // left of 3, against 2 when the machine is destroyed during the delay.
    if (duringAssembly) Advance(0.6);
    // Counted before the destruction, because the two passes start from different stocks.
    const int breads = Breads();
    Object::Destroy(root.get());
    // Longer than the delay and an assembly together (0.95 s), so any surviving timer would have
    // taken a bread or filled the output by now.
    Advance(2.0);
    EXPECT_EQ(Breads(), breads);
    EXPECT_TRUE(output->IsEmpty());
    EXPECT_EQ(spawned.size(), 1u);
    spawned.clear();
  }
}

TEST_F(HotDogMachineTest, DestroyHotDogDespawnsTheLastOneAndLeadsToANewOne) {
  auto machine = Build(3, 2);
  Advance(kAssembly);
  // The reference is kept so the pool can be asked about this very item once the output has let go
  // of it.
  auto made = output->GetLastItem();
  machine->DestroyHotDog();
  EXPECT_TRUE(output->IsEmpty());
  EXPECT_FALSE(Pool::IsSpawned(made->gameObject()));
  // 0.55 s passes the delay and the rest covers the assembly: despawning the hot dog sets off the
  // next one just as taking it does.
  Advance(0.55 + kAssembly);
  EXPECT_EQ(output->ItemCount(), 1);
  machine->DestroyHotDog();
  machine->DestroyHotDog();  // an empty output: nothing to take
  EXPECT_TRUE(output->IsEmpty());
}

}  // namespace
