/*
 * Plays customers through a soda machine and a vending machine, frame by frame, and checks
 * animation triggers, cups and items, slots and the money pile at chosen moments. A shared fixture
 * builds the machine inactive with a next place ahead of it. The two derived fixtures fill in
 * delays, generators and effects, and only then activate it. A test then sends pooled customers to
 * a slot and advances time to just before and just after each step is due. The expected moments
 * follow from the delays set in Soda() and Vending(), so changing a delay there means recomputing
 * the Advance() values in the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GasStationFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Generation/Bool_WeightedGenerator.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/Other/SodaGlass.h"
#include "game/Core/Locations/GS_GasStation/GS_SodaMachine.h"
#include "game/Core/Locations/GS_GasStation/GS_VendingMachine.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

using namespace GasFixtures;
using Core::Interactable::GS_SodaMachine;
using Core::Interactable::GS_VendingMachine;
using Core::Interactable::InteractablePlace;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Other::SodaGlass;
using Engine::Vector3;
using InteractionAssistantTask = GS_SodaMachine::InteractionAssistantTask;

namespace {

// Compares by distance with a tolerance of 1e-4, because positions and scales are floats that come
// out of tweens and parent transforms.
bool Near(const Vector3& a, const Vector3& b) { return Engine::Distance(a, b) < 1e-4f; }

// The static local is built on the first call and shared by later ones, so cups of repeated
// machines come from one template. Each cup's take preset targets the cup's own root.
const Engine::Template& CupTemplate() {
  static const Engine::Template original("Test/SodaCup", [](Engine::GameObject& root) {
    root.AddComponent<SodaGlass>()->takePreset.targetObject = root.transform();
  });
  return original;
}

// A machine with a one-slot line (or a longer one), a worker area and pile, and a one-slot next
// place.
class MachineTest : public TestSupport::WorldTest {
 protected:
  // Builds what both machines need: a one-slot place ahead, so a single blocker fills it, and a
  // worker who stands in no area until a test calls Interact().
  void SetUp() override {
    WorldTest::SetUp();
    auto nextParts = TestSupport::BuildPlace({.name = "Next", .at = Vector3(0, 0, 10), .slots = 1, .areaAndPile = false});
    next = nextParts.place;
    nextSlot = nextParts.slots[0];
    hero = Engine::GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();
  }

  // Leaves the place inactive. The caller must set the remaining fields and then activate
  // parts.root, otherwise the machine would start without its generator, body or delays. It also
  // overwrites parts and body, so after a second call in one test they refer to the newer machine.
  template <class T>
  T* Machine(const std::string& name, int slots = 1) {
    parts = TestSupport::BuildPlace<T>({.name = name, .slots = slots, .active = false});
    auto* machine = parts.As<T>();
    machine->nextPlaces = {next};
    auto bodyGo = Engine::GameObject::Create(name + " Body");
    bodyGo->transform()->SetParent(parts.root->transform(), false);
    body = bodyGo->transform();
    return machine;
  }

  // The two frames let the customer reach the slot and the machine react: the first soda test
  // expects isBusy right after this returns. They add about 0.03 s to the times in the tests.
  Engine::Ptr<Actor> Customer(size_t slot = 0) {
    auto actor = Engine::Pool::Spawn<Actor>(CustomerTemplate(), Vector3(0, 0, -3), Engine::Quat::identity);
    TestSupport::SendTo(*actor, parts.slots[slot].get());
    Step(2);
    return actor;
  }

  // Every shake of the body within the next `seconds`.
  bool Shakes(double seconds) {
    // Runs the whole span even after a shake was seen, so a call also moves the clock: Shakes(0.2)
    // uses up about 12 frames of 1/60 s, which the callers count in their timing.
    bool shook = false;
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      Step(1);
      shook = shook || !Near(body->localScale(), Vector3(1.0f));
    }
    return shook;
  }

  TestSupport::PlaceParts parts;
  Engine::Ptr<InteractablePlace> next;
  Engine::Ptr<Core::Interactions::ActorSlot> nextSlot;
  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<TestSupport::TestWorker> hero;
};

class SodaMachineTest : public MachineTest {
 protected:
  GS_SodaMachine* Soda(bool breaks, int slots = 1) {
    // One entry of weight 1 makes the draw certain. Clearing first matters when a test calls
    // Soda() several times, since entries of earlier calls would otherwise stay in the list.
    broken.default_DataToGeneration->clear();
    broken.default_DataToGeneration->emplace_back(breaks, 1.0f);
    auto* soda = Machine<GS_SodaMachine>("Soda", slots);
    soda->broken_WeightedGenerator = &broken;
    soda->sodaGlassTemplate = CupTemplate();
    auto point = Engine::GameObject::Create("Soda Point");
    point->transform()->SetParent(parts.root->transform(), false);
    point->transform()->SetLocalPosition(Vector3(0, 1, 0.5f));
    soda->sodaSpawnPoint = point->transform();
    soda->sodaMachineBody = body;
    soda->shakeScale = Vector3(0.2f);
    soda->shakeTime = 0.4f;
    // These give the timeline of one service: poured at 0.5 s, cup in hand at 1 s, customer leaves
    // at 2 s, cup back in its pool at 3 s.
    soda->takeDelay = 0.5f;
    soda->leaveDelay = 1.0f;
    soda->itemDestroyDelay = 2.0f;
    soda->incomeValue = 7;
    soda->interactionTime = 2.0f;
    soda->malfunctionVfx = Engine::GameObject::Create("Malfunction")->AddComponent<Engine::ParticleSystem>();
    soda->fluidFlowVfx = Engine::GameObject::Create("Fluid")->AddComponent<Engine::ParticleSystem>();
    soda->progressBar = TestSupport::BuildBar({.name = "Soda Bar", .parent = parts.root->transform()});
    // Both events go into one list, so a test checks their order as well as their number.
    soda->OnInteractionNeed().Add([this](InteractionAssistantTask) { needs.push_back("need"); });
    soda->OnInteractionComplete().Add([this](InteractionAssistantTask) { needs.push_back("done"); });
    // Activation comes last, after the fields, effects and listeners above are in place.
    parts.root->SetActive(true);
    return soda;
  }
  // Returns an empty pointer when the actor has no visual or no right hand, so a comparison with
  // the expected cup fails as a normal test failure instead of dereferencing null.
  static Engine::Ptr<SodaGlass> CupOf(const Actor& actor) {
    auto* hand = actor.characterVisual ? actor.characterVisual->RightHand() : nullptr;
    return hand ? hand->gameObject()->GetComponentInChildren<SodaGlass>() : Engine::Ptr<SodaGlass>();
  }

  Core::Generation::Bool_WeightedGenerator broken;
  Core::Generation::Bool_WeightedGenerator sound;
  std::vector<std::string> needs;
};

// Runs the full timeline of a working machine. The worker's rate of 3 would turn the price of 7
// into 21 if it counted, so a total of 7 proves that it is ignored.
TEST_F(SodaMachineTest, PoursTakesDrinksWalksOnAndPaysItsPriceAtNoWorkersRate) {
  auto* soda = Soda(false);
  hero->income = 3.0f;
  parts.area->Interact(hero.get());  // a worker at the machine changes nothing of the price
  auto customer = Customer();
  EXPECT_TRUE(soda->isBusy);
  auto cups = world->FindObjectsOfType<SodaGlass>();
  ASSERT_EQ(cups.size(), 1u);
  Engine::Ptr<SodaGlass> cup = cups[0];
  EXPECT_TRUE(Near(cup->transform()->position(), Vector3(0, 1, 0.5f))) << "at the spawn point";
  EXPECT_TRUE(soda->fluidFlowVfx->isPlaying());
  EXPECT_TRUE(Shakes(0.2));
  EXPECT_FALSE(Triggered(*customer, "TakeFromMid"));
  // About 0.03 + 0.2 + 0.35 = 0.58 s have passed since the customer was sent, just over the 0.5 s
  // pour.
  Advance(0.35);
  EXPECT_FALSE(soda->fluidFlowVfx->isPlaying()) << "poured after 0.5 s";
  EXPECT_TRUE(Triggered(*customer, "TakeFromMid"));
  EXPECT_FALSE(Triggered(*customer, "DrinkWater"));
  Advance(0.5);
  EXPECT_TRUE(Triggered(*customer, "DrinkWater"));
  EXPECT_EQ(CupOf(*customer), cup) << "in the right hand";
  // Brings the clock to about 1.98 s, just short of the 2 s at which he leaves. The next 0.2 s
  // cross that mark.
  Advance(0.9);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
  Advance(0.2);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get()) << "walks on 1 s after the cup is in hand";
  EXPECT_FALSE(soda->isBusy);
  EXPECT_EQ(parts.pile->TotalIncome(), 7u);
  EXPECT_TRUE(Engine::Pool::IsSpawned(cup->gameObject()));
  Advance(1.0);
  EXPECT_FALSE(Engine::Pool::IsSpawned(cup->gameObject())) << "back in its pool 2 s after the take";
  EXPECT_TRUE(needs.empty());
}

// Repair progress has to survive two kinds of interruption: the worker walking out, and
// StopInteraction() while he stays inside. The parts add up to 0.95 + 0.45 + 0.25 = 1.65 s, still
// under the 2 s repair, and the last 0.6 s carry it past the end.
TEST_F(SodaMachineTest, ABreakdownMakesTheCustomerWaitForTheRepairWhichPausesWithTheWorkerAndThenPours) {
  auto* soda = Soda(true);
  auto customer = Customer();
  EXPECT_FALSE(soda->isWork);
  EXPECT_TRUE(soda->isActorWait);
  EXPECT_TRUE(soda->progressBar->IsShown());
  EXPECT_TRUE(soda->malfunctionVfx->isPlaying());
  EXPECT_EQ(needs, (std::vector<std::string>{"need"}));
  std::vector<InteractionAssistantTask> tasks;
  // An ASSERT, because the next line reads tasks[0].
  ASSERT_TRUE(soda->TryGetNeedInteractionPlaces(tasks));
  EXPECT_EQ(tasks[0].needPlace.get(), static_cast<Core::Interactions::INeedInteraction*>(soda));
  EXPECT_TRUE(world->FindObjectsOfType<SodaGlass>().empty()) << "nothing poured";

  parts.area->Interact(hero.get());
  Advance(0.95);
  parts.area->StopInteract(hero.get());
  Advance(3.0);
  EXPECT_FALSE(soda->isWork);
  parts.area->Interact(hero.get());
  Advance(0.45);
  soda->StopInteraction();  // stops at once, the worker still inside
  Advance(3.0);
  EXPECT_FALSE(soda->isWork);
  // After StopInteraction() a worker who just stays does not resume the repair, as the 3 s above
  // show. He has to step out and in again.
  parts.area->StopInteract(hero.get());
  parts.area->Interact(hero.get());
  Advance(0.25);
  EXPECT_FALSE(soda->isWork);
  Advance(0.6);
  EXPECT_TRUE(soda->isWork) << "about 1 + 0.5 s were done before: 0.5 s were left of the 2 s repair";
  EXPECT_FALSE(soda->malfunctionVfx->isPlaying());
  EXPECT_FALSE(soda->TryGetNeedInteractionPlaces(tasks));
  EXPECT_EQ(needs, (std::vector<std::string>{"need", "done"}));
  EXPECT_EQ(world->FindObjectsOfType<SodaGlass>().size(), 1u) << "poured at once";
  EXPECT_TRUE(soda->fluidFlowVfx->isPlaying());
  Advance(2.2);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
  EXPECT_EQ(parts.pile->TotalIncome(), 7u) << "the repairer's rate does not count either";
}

// The broken state belongs to the machine, not to the customer who met it. The second customer
// gets a generator that draws false, yet he waits too, and no second "need" is announced for the
// same breakdown.
TEST_F(SodaMachineTest, ABrokenMachineStaysBrokenForTheNextCustomerUntilRepaired) {
  auto* soda = Soda(true);
  auto first = Customer();
  EXPECT_FALSE(soda->isWork);
  first->TaskManager()->SetDespawnTask();  // gone while waiting
  sound.default_DataToGeneration->emplace_back(false, 1.0f);
  soda->broken_WeightedGenerator = &sound;
  auto second = Customer();
  Advance(3.0);
  EXPECT_FALSE(soda->isWork) << "a draw of false repairs nothing";
  EXPECT_TRUE(soda->isActorWait);
  EXPECT_TRUE(world->FindObjectsOfType<SodaGlass>().empty());
  EXPECT_EQ(needs, (std::vector<std::string>{"need"}));
  parts.area->Interact(hero.get());
  // Longer than the 2 s repair, with 0.5 s to spare. The waiting customer's cup is then poured
  // without a new arrival.
  Advance(2.5);
  EXPECT_TRUE(soda->isWork);
  EXPECT_EQ(world->FindObjectsOfType<SodaGlass>().size(), 1u);
}

// The price is paid when the customer walks on, not when he has drunk: the pile stays at 0 while
// the next slot is taken and gets its 7 once the blocker is gone.
TEST_F(SodaMachineTest, AServedCustomerWithNoRoomAheadKeepsTheFrontUntilTheNextPlaceHasRoom) {
  auto* soda = Soda(false);
  auto blocker = TestSupport::NewCustomer("Blocker", Vector3(0, 0, 8));
  TestSupport::SendTo(*blocker, nextSlot.get());
  auto customer = Customer();
  // Just past the 2 s the service takes, so the first attempt to leave has already failed and
  // logged its single error.
  Advance(2.2);
  EXPECT_TRUE(soda->IsWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Something went wrong.. Actor can't leave. All next places are not available in Soda."));
  EXPECT_EQ(parts.pile->TotalIncome(), 0u);
  blocker->TaskManager()->SetDespawnTask();
  Step(2);
  EXPECT_FALSE(soda->IsWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
  EXPECT_EQ(parts.pile->TotalIncome(), 7u);
}

TEST_F(SodaMachineTest, TheCustomerInLineMovesUpToTheFrontOnceTheServedOneWalksOnAndIsPoured) {
  Soda(false, 2);
  auto first = Customer();
  auto second = Customer(1);
  Advance(2.2);
  EXPECT_EQ(first->TaskManager()->currentSlot.get(), nextSlot.get());
  EXPECT_EQ(second->TaskManager()->currentSlot.get(), parts.slots[0].get()) << "the line moves up";
  // The second customer came to the front shortly after 2 s. With the rest of the previous 2.2 s,
  // this covers his 0.5 s pour and 0.5 s take.
  Advance(1.1);
  EXPECT_TRUE(Triggered(*second, "DrinkWater"));
}

// Steps still pending when the machine is destroyed must not run afterwards: no drink trigger, no
// walk to the next slot and no error. The trigger is compared with its state just before the
// destruction, because at 1.5 s it is already set.
TEST_F(SodaMachineTest, ADestroyedMachineDropsTheCustomersPendingSteps) {
  // Destroyed while pouring, between the take and the cup in the hand, and while drinking.
  for (double at : {0.3, 0.7, 1.5}) {
    SCOPED_TRACE(at);
    Soda(false);
    auto customer = Customer();
    Advance(at);
    const bool drinking = Triggered(*customer, "DrinkWater");
    Engine::Object::Destroy(parts.root.get());
    // Longer than the 3 s of a whole service, so each step still pending at any of the three
    // moments would have come due.
    Advance(4.0);
    EXPECT_EQ(Triggered(*customer, "DrinkWater"), drinking);
    EXPECT_TRUE(nextSlot->IsEmpty()) << "nobody sends him on";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // The customer and the cups are not removed with the machine, so they are cleared by hand
    // before the next pass builds a new one.
    customer->TaskManager()->SetDespawnTask();
    for (auto& cup : world->FindObjectsOfType<SodaGlass>()) Engine::Pool::Despawn(cup.get());
    Step(1);
  }
}

class VendingMachineTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // The snack is the sole entry of the generator, so each draw asks for the kind that Stock()
    // delivers.
    TestSupport::DefineItemKind(snack, {.type = ItemType::SodaCan, .key = "test_snack", .takeable = true});
    generator.default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(&snack), 1.0f);
  }
  // Hangs the machine under an upgradable stuff with an income of 12. The order matters: parent
  // first, then OnValidate(), which looks for the stuff among the parents, then activation.
  GS_VendingMachine* Vending(int slots = 1) {
    stuff = TestSupport::BuildStuff("Vending Stuff", 12);
    auto* vending = Machine<GS_VendingMachine>("Vending", slots);
    parts.root->transform()->SetParent(stuff->transform(), false);
    items = TestSupport::BuildItemHolder("Vending Items", 2, parts.root->transform());
    vending->itemsHolder = items;
    vending->itemType_WeightedGenerator = &generator;
    vending->vendingMachineBody = body;
    vending->shakeScale = Vector3(0.2f);
    vending->shakeTime = 0.4f;
    // One service from these values: shake until 0.4 s, item shrunk and taken at 0.9 s, customer
    // leaves at 2.4 s (0.5 + 1 s after the take), item back in its pool at 3.4 s.
    vending->takeDelay = 0.5f;
    vending->leaveDelay = 1.0f;
    vending->itemDestroyDelay = 2.0f;
    vending->OnValidate();  // the stuff among its parents
    parts.root->SetActive(true);
    return vending;
  }
  // The hero, at the machine, puts one in; it lands unless told otherwise.
  Engine::Ptr<Item> Stock(bool land = true) {
    // The worker must be in the area while the item drops, since the sale is paid at the stocker's
    // rate. He leaves right after, so at the time of payment nobody stands at the machine.
    parts.area->Interact(hero.get());
    auto item = TestSupport::DropItem(*items, snack, land);
    parts.area->StopInteract(hero.get());
    return item;
  }

  // Declared before the generator that points to it. Members are destroyed in reverse order, so
  // the data outlives that pointer.
  ItemData snack;
  Core::Generation::ItemData_WeightedGenerator generator;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<Core::InteractableItems::ItemHolder> items;
};

// Follows one sale through shake, drop, shrinking and take. The rate of 2 is set before Stock(),
// and the hero is gone when the customer pays, so 12 x 2 = 24 shows that the rate stays with the
// stocked item's sale.
TEST_F(VendingMachineTest, ShakesDropsAStockedItemTakesItOnRealTimeAndPaysTheIncomeAtTheStockersRate) {
  auto* vending = Vending();
  hero->income = 2.0f;
  auto item = Stock();
  auto customer = Customer();
  EXPECT_TRUE(Shakes(0.3));
  EXPECT_EQ(items->ItemCount(), 1) << "still shaking";
  Advance(0.15);
  EXPECT_EQ(items->ItemCount(), 0) << "dropped once the 0.4 s shake is over";
  EXPECT_EQ(vending->lastRemoveItem.get(), item.get());
  Advance(0.2);
  EXPECT_LT(item->transform()->localScale().x, 1.0f) << "shrinking for 0.5 s";
  EXPECT_GT(item->transform()->localScale().x, 0.0f);
  EXPECT_FALSE(Triggered(*customer, "TakeFromBot"));
  Advance(0.3);
  EXPECT_TRUE(Triggered(*customer, "TakeFromBot"));
  // From here on real time counts: at half speed the steps still take their real seconds.
  Engine::Time::SetTimeScale(0.5f);
  // The take came about 0.08 s before this, so 1.48 s have passed since, just under 1.5 s. Steps
  // measured in scaled time would need 3 s at half speed and miss the next check.
  Advance(1.4);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
  Advance(0.15);
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get()) << "0.5 + 1 real seconds after the take";
  EXPECT_EQ(parts.pile->TotalIncome(), 24u) << "12 at the stocker's rate of 2";
  Advance(0.85);
  EXPECT_TRUE(Engine::Pool::IsSpawned(item->gameObject()));
  Advance(0.15);
  EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject())) << "0.5 + 2 real seconds after the take";
  // The scale is a global setting. The checks above are EXPECTs, which do not end the test, so
  // this line is reached even when one fails.
  Engine::Time::SetTimeScale(1.0f);
}

// Covers an empty machine and one whose item has not landed. In both the customer must still be at
// the front after 30 s and be served once an item lands.
TEST_F(VendingMachineTest, ACustomerWaitsWithoutLimitForAnItemAndIsServedTheFirstThatLands) {
  for (bool itemOnItsWay : {false, true}) {
    SCOPED_TRACE(itemOnItsWay);
    Vending();
    // An item still flying in when the shake ends is waited for, frame by frame.
    Engine::Ptr<Item> item = itemOnItsWay ? Stock(false) : Engine::Ptr<Item>();
    auto customer = Customer();
    Advance(30.0);
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get()) << "no time limit";
    if (itemOnItsWay) {
      TestSupport::LandItem(*items, item.get());
    } else {
      item = Stock();
    }
    // Enough for the longest way to the take: 0.4 s of shaking plus 0.5 s of shrinking. The 1.6 s
    // further down cover the 1.5 s from the take until he leaves.
    Advance(1.2);
    EXPECT_TRUE(Triggered(*customer, "TakeFromBot"));
    Advance(1.6);
    EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
    // The next place is built once in SetUp() and has one slot, so this customer must free it for
    // the second pass. Destroying the stuff takes the machine below it along.
    customer->TaskManager()->SetDespawnTask();
    Engine::Object::Destroy(stuff->gameObject());
    Step(1);
  }
}

TEST_F(VendingMachineTest, AServedCustomerWithNoRoomAheadKeepsTheFrontUntilTheNextPlaceHasRoom) {
  auto* vending = Vending();
  auto blocker = TestSupport::NewCustomer("Blocker", Vector3(0, 0, 8));
  TestSupport::SendTo(*blocker, nextSlot.get());
  Stock();
  auto customer = Customer();
  // Past the 2.4 s of a full service, so he has been served and is held back just by the occupied
  // slot.
  Advance(3.0);
  EXPECT_TRUE(vending->IsWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), parts.slots[0].get());
  blocker->TaskManager()->SetDespawnTask();
  Step(2);
  EXPECT_FALSE(vending->IsWaitingToLeave());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), nextSlot.get());
}

TEST_F(VendingMachineTest, TheCustomerInLineMovesUpToTheFrontOnceTheServedOneWalksOnAndIsServed) {
  Vending(2);
  // Two items, one for each customer. With a single one the second would wait at the front without
  // being served.
  Stock();
  Stock();
  auto first = Customer();
  auto second = Customer(1);
  // The first customer leaves at about 2.4 s. The second then needs 0.4 + 0.5 s to his take, which
  // the 1.2 s below cover.
  Advance(2.6);
  EXPECT_EQ(first->TaskManager()->currentSlot.get(), nextSlot.get());
  EXPECT_EQ(second->TaskManager()->currentSlot.get(), parts.slots[0].get()) << "the line moves up";
  Advance(1.2);
  EXPECT_TRUE(Triggered(*second, "TakeFromBot"));
}

// The three moments fall into the phases up to 0.4 s, 0.9 s and 2.4 s. The 4 s that follow outlast
// a whole service, so a surviving step would show up as a filled next slot or an error.
TEST_F(VendingMachineTest, ADestroyedMachineDropsTheCustomersPendingSteps) {
  // Destroyed while shaking, while shrinking the item, and before the customer walks on.
  for (double at : {0.2, 0.6, 1.5}) {
    SCOPED_TRACE(at);
    Vending();
    Stock();
    auto customer = Customer();
    Advance(at);
    Engine::Object::Destroy(stuff->gameObject());
    Advance(4.0);
    EXPECT_TRUE(nextSlot->IsEmpty()) << "nobody sends him on";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    customer->TaskManager()->SetDespawnTask();
    Step(1);
  }
}

}  // namespace
