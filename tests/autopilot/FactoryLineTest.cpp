// The autopilot on a production line: goods nearest the waiting customer move first, a registry's
// customer is registered before the line is fed (while its customer has somewhere to go on to).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/TargetChooser.h"
#include "engine/core/Core.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using App::AutopilotSituation;
using App::AutopilotTarget;
using Core::Interactable::Recept_ProduceMachine;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Engine::Ptr;
using Engine::Vector3;
using Kind = AutopilotTarget::Kind;

// A customer's place that asks for one item of a kind into its own holder.
class Counter : public Engine::Behaviour, public Core::Interactions::INeedInteraction_Item {
 public:
  Ptr<ItemHolder> holder;
  ItemType order = ItemType::None;

  Engine::Transform* AssistantPoint() const override { return transform(); }
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return need; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return complete; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks.clear();
    if (order != ItemType::None) tasks.emplace_back(this, holder, order);
    return !tasks.empty();
  }

 private:
  Engine::Event<ItemsCarrierTask> need, complete;
};

class FactoryLineTest : public TestSupport::WorldTest {
 protected:
  ItemData raw, part, product, junk;

  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(raw, {.type = ItemType::Cotton, .key = "line_raw", .takeable = true});
    TestSupport::DefineItemKind(part, {.type = ItemType::CottonFabric, .key = "line_part", .takeable = true});
    TestSupport::DefineItemKind(product, {.type = ItemType::CottonTShirtsWhite, .key = "line_product", .takeable = true});
    TestSupport::DefineItemKind(junk, {.type = ItemType::BlueDye, .key = "line_junk", .takeable = true});
    situation.present = situation.hasControl = true;
    hands = TestSupport::BuildItemHolder("Hands", 2);
    situation.carried = hands.get();
  }

  // A machine at `at` turning `from` into `to`, its input and output each with a zone in front; built
  // inactive so the caller names what it makes for before it wakes.
  Ptr<Recept_ProduceMachine> Machine(const std::string& name, Vector3 at, ItemData& from, ItemData& to) {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto input = TestSupport::BuildItemHolder(name + " In", 2, go->transform(), Vector3(1, 0, 0));
    input->SetItemsFilter(from.type);
    TestSupport::BuildItemProvider(*input, ProviderType::Input, Vector3(0, 0, -2), Vector3(1, 2, 1));
    auto output = TestSupport::BuildItemHolder(name + " Out", 2, go->transform(), Vector3(-1, 0, 0));
    TestSupport::BuildItemProvider(*output, ProviderType::Output, Vector3(0, 0, -2), Vector3(1, 2, 1));
    auto machine = go->AddComponent<Recept_ProduceMachine>();
    machine->inputs = {{input, &from}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&from, 1}};
    recept->receptOutput = {{&to, 1}};
    machine->possibleRecepts = {recept};
    machine->output_ItemSpawner = TestSupport::BuildSpawner(output, &to);
    return machine;
  }
  static void MakesFor(Recept_ProduceMachine& machine, Engine::Component& asking) {
    machine.receptCheckPlaces = {Ptr<Engine::GameObject>(asking.gameObject())};
    machine.gameObject()->SetActive(true);
  }
  Ptr<Counter> NewCounter(Vector3 at, ItemType order) {
    auto go = Engine::GameObject::Create("Counter");
    go->transform()->SetPosition(at);
    auto counter = go->AddComponent<Counter>();
    counter->holder = TestSupport::BuildItemHolder("Counter Cells", 2, go->transform());
    TestSupport::BuildItemProvider(*counter->holder, ProviderType::Input, Vector3(0, 0, -2), Vector3(1, 2, 1));
    counter->order = order;
    return counter;
  }
  static ItemHolder* OutputOf(Recept_ProduceMachine& machine) {
    return dynamic_cast<ItemHolder*>(machine.SpawnedItemsHolder());
  }
  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, world->time().time); }

  Ptr<ItemHolder> hands;
  AutopilotSituation situation;
  App::TargetChooser chooser;
};

TEST_F(FactoryLineTest, TheGoodsNearestTheWaitingCustomerAreFetchedFirst) {
  // Made upstream first, so the scene lists the machines before the counter they make for.
  auto shelf = TestSupport::BuildShelf("RawShelf", raw, 3, Vector3(-8, 0, 0), Vector3(0, 0, -1.5f));
  auto loom = Machine("Loom", Vector3(-4, 0, 0), raw, part);
  auto sewing = Machine("Sewing", Vector3(0, 0, 0), part, product);
  auto counter = NewCounter(Vector3(6, 0, 0), product.type);
  MakesFor(*sewing, *counter);
  MakesFor(*loom, *sewing);
  ASSERT_TRUE(RunUntil([&] { return shelf.holder->GetItemCount(raw.type) > 0; }, 3.0));

  TestSupport::DropItem(*OutputOf(*loom), part);
  TestSupport::DropItem(*OutputOf(*sewing), product);
  struct Case {
    const char* what;
    std::function<void()> before;
    Engine::Component* from;
  };
  const std::vector<Case> cases = {
      {"the product for the counter", [] {}, sewing.get()},
      {"with no product made, the part for the sewing machine",
       [&] { OutputOf(*sewing)->RemoveItem(OutputOf(*sewing)->GetFirstItem().get(), true, true, true); }, loom.get()},
      {"with nothing made, the cotton for the loom",
       [&] { OutputOf(*loom)->RemoveItem(OutputOf(*loom)->GetFirstItem().get(), true, true, true); }, shelf.autoSpawn.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    auto choice = Choose();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
    EXPECT_EQ(choice->subject.get(), c.from) << choice->label;
  }
}

TEST_F(FactoryLineTest, ARegistryCustomerIsRegisteredBeforeTheLineIsFed) {
  auto shelf = TestSupport::BuildShelf("RawShelf", raw, 3, Vector3(-8, 0, 0), Vector3(0, 0, -1.5f));
  NewCounter(Vector3(6, 0, 0), raw.type);
  auto registry = TestSupport::BuildPlace<Core::Locations::CF_ClothingFactory::CF_RegistrySpot>(
      {.name = "Registry", .at = Vector3(0, 0, 6), .slots = 2});
  registry.place->interactionTime = 1.0f;
  // Registered customers go on to be packed, where there is room.
  auto parcels = TestSupport::BuildPlace<Core::Interactable::InteractablePlace>({.name = "Parcels", .at = Vector3(0, 0, 12), .slots = 1});
  registry.place->nextPlaces = {parcels.place};
  ASSERT_TRUE(RunUntil([&] { return shelf.holder->GetItemCount(raw.type) > 0; }, 3.0));

  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << "an empty registry leaves the hero to the line";

  auto customer = TestSupport::NewCustomer("Customer", registry.slots[0]->transform()->position() + Vector3(0, 0, -0.5f));
  TestSupport::SendTo(*customer, registry.slots[0].get());
  ASSERT_TRUE(RunUntil([&] { return registry.place->CurrentActor() != nullptr; }, 3.0));
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WorkerArea) << choice->label;
  EXPECT_EQ(choice->subject.get(), registry.place.get());
  EXPECT_EQ(choice->point, registry.area->transform()->position());
}

}  // namespace
