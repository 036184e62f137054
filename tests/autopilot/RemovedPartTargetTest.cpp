// The autopilot and a car-service removal: the old battery waits in the step's own holder, asked
// for with no holder named; the autopilot takes it from there, then carries it to a place that
// takes the kind, or into a bin when none does.
#include <gtest/gtest.h>

#include "../game_carservice/PartStatesFixture.h"
#include "app/autopilot/TargetChooser.h"
#include "content/LocationParts.h"
#include "game/Core/Interactions/NeedItemPlace.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryRemoveState.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "test_support/ShopBuilders.h"

namespace {

using App::AutopilotTarget;
using Core::InteractableItems::ProviderType;
using TargetKind = AutopilotTarget::Kind;
using namespace PartStates;

class RemovedPartTargetTest : public PartStateTest {
 protected:
  ItemData oldBattery;
  Engine::Ptr<ItemHolder> holder, hands;
  Engine::Ptr<CarBatteryRemoveState> state;
  App::AutopilotSituation situation;
  App::TargetChooser chooser;

  void SetUp() override {
    PartStateTest::SetUp();
    Kind(oldBattery, ItemType::BatteryOld, "battery_old");
    hands = TestSupport::BuildItemHolder("Hands", 3);
    situation.present = situation.hasControl = true;
    situation.carried = hands.get();
    situation.position = Vector3(0.0f, 0.0f, -6.0f);

    auto go = Engine::GameObject::Create("BatteryRemove");
    go->SetActive(false);
    holder = HolderWithArea("BatteryRemove Holder", go->transform());
    for (const auto& provider : holder->itemsProviders) provider->providerType = ProviderType::Output;
    state = go->AddComponent<CarBatteryRemoveState>();
    state->itemsSpawner = TestSupport::BuildSpawner(holder);
    state->itemData = &oldBattery;
    state->interactableAreaOffset = Vector3(0.0f, 0.0f, -2.0f);
    go->SetActive(true);
    Step();
    state->Setup(car);
    state->EnterState(car);
  }

  std::optional<AutopilotTarget> Next() { return chooser.Choose(situation, Now()); }

  // The hero walks into the holder's zone: the battery goes into its hands.
  void TakeIt() {
    auto item = holder->GetFirstItem();
    ASSERT_TRUE(item);
    holder->RemoveItem(item.get());
    hands->AddItem(item.get(), true);
  }
};

// Whoever comes first (the step or the charger asking for the kind), the battery is fetched at the
// step's zone by the car; taken, it goes to the charger, or into the bin when nothing takes it.
class RemovedPartTargetTableTest : public RemovedPartTargetTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RemovedPartTargetTableTest, TheOldPartIsTakenFromTheStepsHolderThenCarriedToAPlaceThatTakesItOrIntoABin) {
  const bool placeTakesIt = GetParam();
  Engine::Ptr<Core::Interactions::NeedItemPlace> charger;
  if (placeTakesIt) {
    auto go = Engine::GameObject::Create("Charger");
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(8.0f, 0.0f, 0.0f));
    charger = go->AddComponent<Core::Interactions::NeedItemPlace>();
    charger->itemHolder = TestSupport::BuildItemHolder("Charger Input", 1, go->transform());
    charger->itemData = &oldBattery;
    charger->assistantPoint = go->transform();
    go->SetActive(true);
    Step();
    charger->InvokeNeedItemTask();
  }
  auto site = Engine::GameObject::Create("Site");
  auto bin = Content::BuildTrashCan(*site, "Bin", Vector3(-8.0f, 0.0f, 0.0f));

  auto first = Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->kind, TargetKind::FetchItems) << first->label;
  EXPECT_TRUE(Near(first->point, AreaOf(*holder)->transform()->position())) << first->label;

  TakeIt();
  std::vector<ItemsCarrierTask> open;
  EXPECT_FALSE(state->TryGetNeedItem(open)) << "taken: the step asks no more";
  auto second = Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, TargetKind::DeliverItems) << second->label;
  Engine::Component* expected = placeTakesIt ? static_cast<Engine::Component*>(charger.get()) : bin.get();
  EXPECT_EQ(second->subject.get(), expected) << second->label;
}

INSTANTIATE_TEST_SUITE_P(ChargerOrBin, RemovedPartTargetTableTest, ::testing::Bool());

// Taking another kind would drop the battery from the hands, and its bay would wait for it for
// good: while another step asks for plugs from a shelf, the battery in hand goes to the bin first.
TEST_F(RemovedPartTargetTest, WithTheOldPartInHandNoOtherKindIsFetchedBeforeItIsCarriedOn) {
  ItemData plug;
  Kind(plug, ItemType::SparkPlug, "spark_plug");
  auto shelf = TestSupport::BuildShelf("PlugShelf", plug, 2, Vector3(0.0f, 0.0f, -9.0f), Vector3(0.0f, 0.0f, -1.0f));
  auto go = Engine::GameObject::Create("Plugs");
  go->SetActive(false);
  auto plugs = go->AddComponent<Core::Interactions::NeedItemPlace>();
  plugs->itemHolder = TestSupport::BuildItemHolder("Plugs Input", 2, go->transform());
  plugs->itemData = &plug;
  plugs->assistantPoint = go->transform();
  go->SetActive(true);
  auto site = Engine::GameObject::Create("Site");
  auto bin = Content::BuildTrashCan(*site, "Bin", Vector3(-8.0f, 0.0f, 0.0f));
  Advance(1.0);
  plugs->InvokeNeedItemTask();
  ASSERT_GT(shelf.holder->GetItemCount(ItemType::SparkPlug), 0);

  auto first = Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->kind, TargetKind::FetchItems) << first->label;
  EXPECT_TRUE(Near(first->point, AreaOf(*holder)->transform()->position())) << first->label;
  TakeIt();
  auto second = Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, TargetKind::DeliverItems) << second->label;
  EXPECT_EQ(second->subject.get(), bin.get()) << second->label;
}

}  // namespace
