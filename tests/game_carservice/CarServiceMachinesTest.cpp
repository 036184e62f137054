/*
 * Drops parts into one-slot battery, tuning and painting machines and checks the bar, holders,
 * events, pulse and the look passed from input to output. MakeMachine builds a machine with its
 * own holders, area and bar and stores these in the fixture, replacing those of the machine
 * before, so Drop and the checks work on the newest one. Parts differ in mesh and material, which
 * lets a test tell what was carried over from what the output's template brought. Production takes
 * 2 s, so a test that advances 2.1 s looks just after it ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/render/Renderer.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/Item_ChangableMeshBehavior.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/Locations/CS_CarService/Machines/BatteryCharge_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/Machines/CarPainting_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/Machines/CarTuning_ProduceMachine.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;
using Core::CarService::CarPainting_ProduceMachine;
using Core::CarService::CarService_ProduceMachine;
using Core::CarService::CarTuning_ProduceMachine;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::Recept_ProduceMachine;
using Engine::Rendering::Material;

namespace {

// Item templates whose look lives in a changeable-mesh part, each with its own mesh and material.
struct LookKind {
  std::shared_ptr<Engine::Mesh> mesh = std::make_shared<Engine::Mesh>();
  std::shared_ptr<Material> material;
};

class CarMachinesTest : public TestSupport::WorldTest {
 protected:
  ItemData oldPart, rawPart, newPart, plainPart;
  // Three elements, not one built from 3, as an int does not convert to a LookKind. Each is
  // constructed on its own and so gets its own mesh.
  std::vector<LookKind> looks{3};
  Engine::Ptr<ItemHolder> input, output;
  Engine::Ptr<Core::Interactions::InteractableArea> inputArea;
  Engine::Ptr<Core::UI::ProgressBar> bar;
  std::vector<std::string> events;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(3);
    int n = 0;
    for (ItemData* d : {&oldPart, &rawPart, &newPart}) {
      auto& look = looks[static_cast<size_t>(n)];
      look.material = Material::Create("finish" + std::to_string(n));
      // oldPart, rawPart and newPart become 212, 213 and 214; the event texts expected by the
      // tests use these numbers.
      d->type = static_cast<ItemType>(212 + n);
      d->icon = Engine::Rendering::Sprite::Create("icon" + std::to_string(n), Engine::Rect(0, 0, 1, 1));
      // Captures by value: the template outlives this loop, yet its copy of look shares the
      // pointers, so items have the very mesh and material that tests compare against.
      d->itemTemplate = Engine::Template("car_part_" + std::to_string(n), [type = d->type, look](Engine::GameObject& root) {
        root.AddComponent<Item>()->SetType(type);
        root.AddComponent<Item_DespawnableBehavior>();
        auto filter = root.AddComponent<Engine::MeshFilter>();
        filter->SetMesh(look.mesh);
        auto renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(look.material);
        auto part = root.AddComponent<Item_ChangableMeshBehavior>();
        part->SetMesh(filter);
        part->SetMeshRenderer(renderer);
        // The part remembers a finish separately from the one its renderer shows. Both start
        // equal; tuning makes them differ.
        part->SetMaterial(look.material);
      });
      ++n;
    }
    TestSupport::DefineItemKind(plainPart, {.type = static_cast<ItemType>(230), .key = "plain_part"});
  }

  // A one-slot machine turning `in` into `out` in 2 s; `configure` runs before it wakes.
  template <class Machine>
  Engine::Ptr<Machine> MakeMachine(ItemData& in, ItemData& out, const std::function<void(Machine&)>& configure = {}) {
    input = TestSupport::BuildItemHolder("input", 1);
    output = TestSupport::BuildItemHolder("output", 1);
    auto provider = Engine::GameObject::Create("provider")->AddComponent<ItemProvider>();
    inputArea = provider->gameObject()->AddComponent<Core::Interactions::InteractableArea>();
    provider->interactableArea = inputArea;
    input->itemsProviders = {provider};
    bar = TestSupport::BuildBar({.name = "bar"});
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto m = go->AddComponent<Machine>();
    m->output_ItemSpawner = TestSupport::BuildSpawner(output);
    m->inputs = {{input, &in, bar}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&in, 1}};
    recept->receptOutput = {{&out, 1}};
    m->possibleRecepts = {recept};
    m->produceTime = 2.0f;
    m->animatedObject = Engine::GameObject::Create("pulse")->transform();
    m->scaleAnimPreset.scale = Engine::Vector3(1.5f);
    m->scaleAnimPreset.duration = 0.3f;
    if (configure) configure(*m);
    go->SetActive(true);
    // Subscribed after waking, so events holds only what follows. The callback compares with the
    // fixture's current input, so a completion from an earlier machine would read "elsewhere".
    m->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) {
      events.push_back("complete " + std::to_string(static_cast<int>(t.needItem)) +
                       (t.targetHolder.get() == input.get() ? " at input" : " elsewhere"));
    });
    m->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType t) {
      events.push_back("spawned " + std::to_string(static_cast<int>(t)));
    });
    return m;
  }

  // The charger or the tuning machine, both taking an old part.
  Engine::Ptr<CarService_ProduceMachine> ChargerOrTuning(bool tuning) {
    if (tuning) return MakeMachine<CarTuning_ProduceMachine>(oldPart, rawPart);
    return MakeMachine<BatteryCharge_ProduceMachine>(oldPart, newPart);
  }

  Engine::Ptr<Item> Drop(ItemData& data) { return TestSupport::DropItem(*input, data); }

  // Null when there is no item or it lacks the part.
  static Engine::Ptr<Item_ChangableMeshBehavior> LookOf(const Engine::Ptr<Item>& item) {
    Engine::Ptr<Item_ChangableMeshBehavior> look;
    if (item) item->TryGetInteractableItemsBehavior(look);
    return look;
  }

  void TearDown() override {
    // The time scale is global, and a failed ASSERT can leave a test while it is 0.
    Engine::Time::SetTimeScale(1.0f);
    TestSupport::WorldTest::TearDown();
  }
};

// ---- Battery charger -----------------------------------------------------------------------------

TEST_F(CarMachinesTest, TheChargerWaitsWithTheInputIconAndDownArrowAndChargesWithTheOutputIconAndUpArrow) {
  auto down = Engine::GameObject::Create("down");
  auto up = Engine::GameObject::Create("up");
  // The arrows are given before the machine wakes, because it sets them on waking: both start
  // active, and up must be off before a part arrives.
  auto m = MakeMachine<BatteryCharge_ProduceMachine>(oldPart, newPart, [&](BatteryCharge_ProduceMachine& mm) {
    mm.arrowDown = down;
    mm.arrowUp = up;
  });
  EXPECT_EQ(m->inputItemData, &oldPart);
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(bar->icon->sprite(), oldPart.icon);
  EXPECT_TRUE(down->activeSelf());
  EXPECT_FALSE(up->activeSelf());

  // The drop alone starts production, so the icon and arrows have already changed without a step
  // of time.
  Drop(oldPart);
  EXPECT_TRUE(m->isBusy);
  EXPECT_EQ(bar->icon->sprite(), newPart.icon);
  EXPECT_TRUE(up->activeSelf());
  EXPECT_FALSE(down->activeSelf());
  Advance(1.0);
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f) << "fills to 1 over the production time";
  EXPECT_TRUE(events.empty()) << "the carry task is not completed on arrival";
  Advance(1.1);
  EXPECT_EQ(output->GetItemCount(newPart.type), 1);
  // The output appears first, and only then is the carry task for the input part completed.
  EXPECT_EQ(events, (std::vector<std::string>{"spawned 214", "complete 212 at input"}));

  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(bar->FillAmount(), 0.0f);
  EXPECT_EQ(bar->icon->sprite(), oldPart.icon);
  EXPECT_TRUE(down->activeSelf());
  EXPECT_FALSE(up->activeSelf());
}

// The tuning and painting machines' bar waits shown and empty, and fills over the production time.
TEST_F(CarMachinesTest, ThePartMachinesBarFillsWhileProducingAndWaitsEmptyForTheNextPart) {
  for (int painting = 0; painting < 2; ++painting) {
    SCOPED_TRACE(painting ? "painting" : "tuning");
    if (painting) MakeMachine<CarPainting_ProduceMachine>(oldPart, newPart);
    else MakeMachine<CarTuning_ProduceMachine>(oldPart, rawPart);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    Drop(oldPart);
    Advance(1.0);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f);
    Advance(1.1);
    ASSERT_EQ(output->ItemCount(), 1);
    output->RemoveItem(output->GetFirstItem().get());
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->FillAmount(), 0.0f);
  }
}

// While a made part waits, assistants cannot put the next input in; the player can by walking up.
template <class Machine>
void CheckBlockedSlot(CarMachinesTest& t, const Engine::Ptr<Machine>& m, const Engine::Ptr<ItemHolder>& input,
                      const Engine::Ptr<ItemHolder>& output, const Engine::Ptr<Core::Interactions::InteractableArea>& area) {
  // The holders and area come in as arguments because the fixture's members are protected; they
  // must belong to the same machine.
  auto hero = Engine::GameObject::Create("hero")->AddComponent<Core::Characters::Player::Hero>();
  auto assistant = Engine::GameObject::Create("assistant")->AddComponent<TestSupport::TestCharacter>();
  ASSERT_EQ(output->ItemCount(), 1);
  EXPECT_TRUE(input->IsEmpty());
  // Empty and full at once: the single slot holds nothing, so IsFull can only be reporting the
  // block.
  EXPECT_TRUE(input->IsFull()) << "blocked after the production";
  area->OnEnterArea.Invoke(assistant.get());
  EXPECT_TRUE(input->IsFull());
  area->OnEnterArea.Invoke(hero.get());
  EXPECT_FALSE(input->IsFull()) << "the player frees it";
  // The assistant's exit is enough to restore the block, though the hero never left the area: what
  // counts is that the output is still full.
  area->OnExitArea.Invoke(assistant.get());
  EXPECT_TRUE(input->IsFull()) << "leaving while the output is full blocks it again";
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_FALSE(input->IsFull()) << "taking the output frees it";
  // The same exit with an empty output must not block, or assistants could not bring the next
  // part.
  area->OnExitArea.Invoke(assistant.get());
  EXPECT_FALSE(input->IsFull()) << "the output has room";
  (void)t;
  (void)m;
}

TEST_F(CarMachinesTest, EachMachineBlocksItsInputWhileTheOutputWaits) {
  {
    SCOPED_TRACE("charger");
    auto m = MakeMachine<BatteryCharge_ProduceMachine>(oldPart, newPart);
    Drop(oldPart);
    Advance(2.1);
    CheckBlockedSlot(*this, m, input, output, inputArea);
  }
  for (int painting = 0; painting < 2; ++painting) {
    SCOPED_TRACE(painting ? "painting" : "tuning");
    Engine::Ptr<CarService_ProduceMachine> m;
    if (painting) m = MakeMachine<CarPainting_ProduceMachine>(rawPart, newPart);
    else m = MakeMachine<CarTuning_ProduceMachine>(oldPart, rawPart);
    Drop(painting ? rawPart : oldPart);
    Advance(2.1);
    CheckBlockedSlot(*this, m, input, output, inputArea);
  }
}

// Game time against real time: with the time scale at 0 only the charger waits.
TEST_F(CarMachinesTest, WithTheTimeScaleAtZeroOnlyTheChargerWaits) {
  struct Case {
    const char* machine;
    bool produces;
  };
  for (const Case& c : {Case{"charger", false}, Case{"tuning", true}, Case{"painting", true}}) {
    SCOPED_TRACE(c.machine);
    const std::string name = c.machine;
    if (name == "charger") MakeMachine<BatteryCharge_ProduceMachine>(oldPart, newPart);
    else if (name == "tuning") MakeMachine<CarTuning_ProduceMachine>(oldPart, rawPart);
    else MakeMachine<CarPainting_ProduceMachine>(oldPart, rawPart);
    // Set after the machine is built and before the drop, so production starts under scale 0.
    // Advance still passes real time, which is what tuning and painting count.
    Engine::Time::SetTimeScale(0.0f);
    Drop(oldPart);
    Advance(2.1);
    EXPECT_EQ(output->ItemCount() == 1, c.produces);
    Engine::Time::SetTimeScale(1.0f);
    // The charger made no progress while stopped and needs its full 2 s now. The others have
    // finished and their input is empty, so their count stays at 1.
    Advance(2.1);
    EXPECT_EQ(output->ItemCount(), 1) << "the charger goes on with the game's clock";
  }
}

TEST_F(CarMachinesTest, ThePulseReturnsToItsStartScaleWhenProductionEndsAndOnDisable) {
  for (int tuning = 0; tuning < 2; ++tuning) {
    SCOPED_TRACE(tuning ? "tuning" : "charger");
    auto m = ChargerOrTuning(tuning);
    auto pulse = m->animatedObject;
    Drop(oldPart);
    // 0.4 s is not a multiple of the 0.3 s duration, at which a swinging scale may be back at 1.
    Advance(0.4);
    EXPECT_GT(pulse->localScale().x, 1.0f) << "pulsing while producing";
    Advance(1.7);
    EXPECT_EQ(pulse->localScale(), Engine::Vector3(1.0f));
    EXPECT_FALSE(m->scaleTween.IsActive());

    // The waiting output blocks the slot, so it must go before a second part can start production.
    // This time the machine is disabled in the middle of it.
    output->RemoveItem(output->GetFirstItem().get());
    Drop(oldPart);
    Advance(0.4);
    m->SetEnabled(false);
    EXPECT_EQ(pulse->localScale(), Engine::Vector3(1.0f));
    EXPECT_FALSE(m->scaleTween.IsActive());
  }
}

TEST_F(CarMachinesTest, TheChargerKeepsHearingItsHoldersWhileDisabledTheTuningMachineDoesNot) {
  auto charger = MakeMachine<BatteryCharge_ProduceMachine>(oldPart, newPart);
  charger->SetEnabled(false);
  Drop(oldPart);
  EXPECT_TRUE(charger->isBusy);
  auto tuning = MakeMachine<CarTuning_ProduceMachine>(oldPart, rawPart);
  tuning->SetEnabled(false);
  Drop(oldPart);
  EXPECT_FALSE(tuning->isBusy);
  tuning->SetEnabled(true);
  // The part that went unheard still fills the only slot, so it is removed to make room for one
  // that lands after enabling.
  input->RemoveItem(input->GetFirstItem().get());
  Drop(oldPart);
  EXPECT_TRUE(tuning->isBusy) << "enabled again, it hears the holder";
}

TEST_F(CarMachinesTest, ADestroyedMachineDropsItsProduction) {
  for (int tuning = 0; tuning < 2; ++tuning) {
    SCOPED_TRACE(tuning ? "tuning" : "charger");
    auto m = ChargerOrTuning(tuning);
    auto pulse = m->animatedObject;
    Drop(oldPart);
    Advance(0.5);
    Engine::Object::Destroy(m->gameObject());
    // The 3 s cover the remaining 1.5 s of production, so a surviving timer would have delivered.
    Advance(3.0);
    EXPECT_TRUE(output->IsEmpty());
    // The input part is consumed when production ends, not when it starts, so it is still there.
    EXPECT_EQ(input->ItemCount(), 1);
    // The pulsing object is separate from the machine and outlives it. The scale it stopped at is
    // left open; the test only rules out further movement.
    const float x = pulse->localScale().x;
    Advance(0.2);
    EXPECT_EQ(pulse->localScale().x, x) << "the pulse stops with the machine";
  }
}

// ---- The look from input to output -----------------------------------------------------------------

TEST_F(CarMachinesTest, ATunedThenPaintedPartEndsWithTheTunedMeshAndItsFormerFinish) {
  auto raw = Material::Create("raw");
  auto tunedMesh = std::make_shared<Engine::Mesh>();
  auto tuningMachine = MakeMachine<CarTuning_ProduceMachine>(oldPart, rawPart, [&](CarTuning_ProduceMachine& mm) {
    // The table pairs a part's mesh with its tuned one. It is filled before the machine wakes, and
    // the lookup map is already built before a part lands.
    mm.replacedCarParts = {{looks[0].mesh, tunedMesh}};
    mm.rawMaterial = raw;
  });
  ASSERT_EQ(tuningMachine->replacedCarPartsMap.size(), 1u);
  Drop(oldPart);
  // The look is taken from the part when it lands, before production consumes it.
  EXPECT_EQ(tuningMachine->inputMesh, looks[0].mesh);
  EXPECT_EQ(tuningMachine->inputMaterial, looks[0].material);
  Advance(2.1);
  auto tuned = output->GetFirstItem();
  ASSERT_TRUE(tuned);
  auto tunedLook = LookOf(tuned);
  EXPECT_EQ(tunedLook->Mesh()->sharedMesh, tunedMesh);
  EXPECT_EQ(tunedLook->MeshRenderer()->sharedMaterial(), raw) << "shown raw";
  EXPECT_EQ(tunedLook->Material(), looks[0].material) << "remembers the finish it had";

  // The same item goes on to the painter, so its look travels with it; Drop would make a fresh raw
  // part with looks[1]. It is taken out before MakeMachine replaces output.
  output->RemoveItem(tuned.get());
  auto painter = MakeMachine<CarPainting_ProduceMachine>(rawPart, newPart);
  input->AddItem(tuned.get());
  TestSupport::LandItem(*input, tuned.get());
  Advance(2.1);
  auto painted = output->GetFirstItem();
  ASSERT_TRUE(painted);
  auto paintedLook = LookOf(painted);
  // newPart's own template brings looks[2], so both values here must have been carried: the mesh
  // from tuning, the finish from the material the part remembered rather than the raw one it
  // showed.
  EXPECT_EQ(paintedLook->Mesh()->sharedMesh, tunedMesh);
  EXPECT_EQ(paintedLook->MeshRenderer()->sharedMaterial(), looks[0].material);
  EXPECT_EQ(paintedLook->Material(), looks[0].material);
  (void)painter;
}

// An input without a changeable-mesh part, or with a mesh the table lacks, gives no look: the
// output keeps its own and the machine says so.
TEST_F(CarMachinesTest, WithoutALookToCarryTheOutputKeepsItsOwn) {
  struct Case {
    const char* what;
    bool painting;
    bool plainInput;
  };
  for (const Case& c : {Case{"tuning, mesh not in the table", false, false}, Case{"tuning, plain input", false, true},
                        Case{"painting, plain input", true, true}}) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so a message from an earlier one cannot satisfy the check.
    log.Clear();
    ItemData& in = c.plainInput ? plainPart : oldPart;
    Engine::Ptr<CarService_ProduceMachine> m;
    if (c.painting) m = MakeMachine<CarPainting_ProduceMachine>(in, newPart);
    else m = MakeMachine<CarTuning_ProduceMachine>(in, newPart, [](CarTuning_ProduceMachine& mm) {
      // Two new meshes, neither of them looks[0].mesh, so the lookup for the old part finds
      // nothing.
      mm.replacedCarParts = {{std::make_shared<Engine::Mesh>(), std::make_shared<Engine::Mesh>()}};
    });
    Drop(in);
    Advance(2.1);
    auto made = output->GetFirstItem();
    ASSERT_TRUE(made);
    auto look = LookOf(made);
    EXPECT_EQ(look->Mesh()->sharedMesh, looks[2].mesh);
    EXPECT_EQ(look->MeshRenderer()->sharedMaterial(), looks[2].material);
    EXPECT_EQ(look->Material(), looks[2].material);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "keeps its own look"));
    // events grows over the cases, so the last entry is this one's: 212 for the old part, 230 for
    // the plain one. The carry task completes even though no look was carried.
    EXPECT_EQ(events.back(), "complete " + std::to_string(static_cast<int>(in.type)) + " at input");
  }
}

}  // namespace
