// The autopilot along a line whose middle is a machine group (a foundry and a form press): what a
// counter orders from the group is traced back through the press to the foundry, so the ore goes
// to the foundry, its ingot to the press through the group, and the press's blank to the counter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../game_jewelry/JewelryFixture.h"
#include "OrderingPlace.h"
#include "app/autopilot/TargetChooser.h"
#include "engine/core/Time.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/JS_Jewelry/JS_Form_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Foundry_ProduceMachine.h"
#include "test_support/ShopBuilders.h"

namespace JewelryTests {
namespace {

using App::AutopilotTarget;
using Core::Interactable::GroupProduceMachineLifecycle;
using Core::Interactable::ProduceMachineGroup;
using Core::Locations::JS_Jewelry::JS_Foundry_ProduceMachine;
using Core::Locations::JS_Jewelry::JS_Form_ProduceMachine;
using Kind = AutopilotTarget::Kind;

// The counter at the end of the line orders the kinds the test says into its own cells.
using Counter = AutopilotTests::OrderingPlace;

class MachineGroupLineTest : public JewelryTest {
 protected:
  void SetUp() override {
    JewelryTest::SetUp();
    situation.present = situation.hasControl = true;
    hands = TestSupport::BuildItemHolder("Hands", 3);
    situation.carried = hands.get();

    // The ore shelf on the left, then the foundry, the press and the counter; every holder is
    // filled from its south side and emptied from its north side.
    auto shelfGo = Engine::GameObject::Create("OreShelf");
    shelfGo->transform()->SetPosition(Vector3(-8, 0, 0));
    shelf = TestSupport::BuildItemHolder("OreShelf Cells", 4, shelfGo->transform());
    shelfOut = TestSupport::BuildItemProvider(*shelf, ProviderType::Output, Vector3(0, 0, 1.5f), Vector3(2, 2, 1));

    auto groupGo = Engine::GameObject::Create("Group");
    groupGo->SetActive(false);
    machines = groupGo->AddComponent<ProduceMachineGroup>();
    // The foundry makes what the group asks for.
    foundry = MakeMachine<JS_Foundry_ProduceMachine>("Foundry", ore, ingot, 1, 2, 2, [&](JS_Foundry_ProduceMachine& m) {
      m.lifecycle = GroupProduceMachineLifecycle::Group;
      m.receptCheckPlaces = {groupGo};
    });
    press = MakeMachine<JS_Form_ProduceMachine>("Press", ingot, blank, 2, 2, 2, [](JS_Form_ProduceMachine& m) {
      m.lifecycle = GroupProduceMachineLifecycle::Group;
    });
    Place(foundry, Vector3(-4, 0, 0));
    Place(press, Vector3(0, 0, 0));

    auto counterGo = Engine::GameObject::Create("Counter");
    counterGo->transform()->SetPosition(Vector3(4, 0, 0));
    counter = counterGo->AddComponent<Counter>();
    counter->holder = TestSupport::BuildItemHolder("Counter Cells", 2, counterGo->transform());
    counterIn = TestSupport::BuildItemProvider(*counter->holder, ProviderType::Input, Vector3(0, 0, -1.5f), Vector3(2, 2, 1));

    machines->produceMachines = {foundry->gameObject(), press->gameObject()};
    machines->receptCheckPlaces = {counterGo};
    groupGo->SetActive(true);
  }

  template <class TMachine>
  void Place(Machine<TMachine>& m, Vector3 at) {
    m->transform()->SetPosition(at);
    m.input->transform()->SetPosition(at + Vector3(0.8f, 0, 0));
    m.output->transform()->SetPosition(at + Vector3(-0.8f, 0, 0));
    TestSupport::BuildItemProvider(*m.input, ProviderType::Input, Vector3(0, 0, -1.5f), Vector3(1.4f, 2, 1));
    TestSupport::BuildItemProvider(*m.output, ProviderType::Output, Vector3(0, 0, 1.5f), Vector3(1.4f, 2, 1));
  }

  // The zone of the holder's provider of the type.
  static Vector3 Spot(const ItemHolder& holder, ProviderType type) {
    for (const auto& provider : Engine::FindObjectsOfType<ItemProvider>())
      if (provider->itemsHolder.get() == &holder && provider->ProviderType() == type)
        return provider->InteractableArea()->transform()->position();
    ADD_FAILURE() << "no provider for " << holder.gameObject()->name();
    return Vector3(0.0f);
  }

  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, Engine::Time::time()); }

  Machine<JS_Foundry_ProduceMachine> foundry;
  Machine<JS_Form_ProduceMachine> press;
  Engine::Ptr<ProduceMachineGroup> machines;
  Engine::Ptr<Counter> counter;
  Engine::Ptr<ItemHolder> shelf, hands;
  Engine::Ptr<ItemProvider> shelfOut, counterIn;
  App::AutopilotSituation situation;
  App::TargetChooser chooser;
};

TEST_F(MachineGroupLineTest, NothingOrderedAtTheCounterMovesNothingAlongTheLine) {
  TestSupport::DropItem(*shelf, ore);
  EXPECT_FALSE(Choose());
}

TEST_F(MachineGroupLineTest, AnOrderedBlankIsTracedBackThroughThePressToTheFoundryAndEachStepIsCarriedOn) {
  counter->orders = {ItemType::JS_SilverBlank};

  // Each row: what lies where (the shelf, the hands, the foundry's output, the press's output) and
  // what follows.
  struct Row {
    const char* what;
    bool oreOnShelf;
    ItemData* inHands;
    ItemData* inFoundryOutput;
    ItemData* inPressOutput;
    Kind kind;
    Engine::Component* subject;
    Vector3 point;
  };
  const Row rows[] = {
      {"the ore is fetched off the shelf", true, nullptr, nullptr, nullptr, Kind::FetchItems, shelfOut.get(),
       Spot(*shelf, ProviderType::Output)},
      {"the ore goes into the foundry", false, &ore, nullptr, nullptr, Kind::DeliverItems, foundry.machine.get(),
       Spot(*foundry.input, ProviderType::Input)},
      {"the foundry's ingot is taken out", false, nullptr, &ingot, nullptr, Kind::FetchItems, foundry.machine.get(),
       Spot(*foundry.output, ProviderType::Output)},
      {"the ingot goes to the group, into the press", false, &ingot, nullptr, nullptr, Kind::DeliverItems, machines.get(),
       Spot(*press.input, ProviderType::Input)},
      {"the press's blank is taken out", false, nullptr, nullptr, &blank, Kind::FetchItems, press.machine.get(),
       Spot(*press.output, ProviderType::Output)},
      {"the blank goes to the counter", false, &blank, nullptr, nullptr, Kind::DeliverItems, counter.get(),
       Spot(*counter->holder, ProviderType::Input)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (auto* holder : {shelf.get(), hands.get(), foundry.output.get(), press.output.get()}) holder->RemoveAll();
    if (row.oreOnShelf) TestSupport::DropItem(*shelf, ore);
    if (row.inHands) TestSupport::DropItem(*hands, *row.inHands);
    if (row.inFoundryOutput) TestSupport::DropItem(*foundry.output, *row.inFoundryOutput);
    if (row.inPressOutput) TestSupport::DropItem(*press.output, *row.inPressOutput);
    auto choice = Choose();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, row.kind) << choice->label;
    EXPECT_EQ(choice->subject.get(), row.subject) << choice->label;
    EXPECT_EQ(choice->point, row.point) << choice->label;
  }
}

}  // namespace
}  // namespace JewelryTests
