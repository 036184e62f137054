/*
 * Runs the massage table and the solarium through one shared set of tests, then checks where the
 * two differ. A hero carrying a customer steps onto the drop-off point; once the customer lands it
 * becomes the station's current actor, the chain starts and carriers are told that the delivery is
 * done. Carrier events and chain starts go into one journal, so their relative order can be
 * compared. Tests finish setting up the station while it is inactive, activate it, deliver a
 * customer and then call LeaveActor to watch the delayed departure.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "SalonFixture.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactable/LieTable.h"
#include "game/Core/Locations/BS_BeautySalon/BS_MassageTable.h"
#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"

namespace SalonTest {
namespace {

using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::BS_CarriedCustomerStation;
using Core::Interactable::BS_MassageTable;
using Core::Interactable::BS_Solarium;
using Core::Interactable::LieTable;

constexpr const char* kNoRoom = "Something went wrong.. Actor can't leave. All next places are not available in Station.";

// A one-slot station with its couch, drop-off point and one-step chain, in front of a one-slot
// next place; its treatment is the massage unless told otherwise.
template <class TStation>
class StationTest : public SalonScene {
 protected:
  // Leaves the station inactive on purpose: a test may still add equipment or a lid and must then
  // call Activate itself.
  void SetUp() override {
    SalonScene::SetUp();
    hero = NewCarrier();
    next = NextPlace();
    parts = Build<TStation>("Station", Vector3(0, 0, 0), 1);
    station = parts.As<TStation>();
    // The treatment comes from this component and not from the station class, so the solarium also
    // takes massage customers in these tests.
    parts.root->AddComponent<ItemActorTypeActionHelper>()->SetWorkActorType(ItemType::MassageCharacter);
    auto couch = parts.root->AddComponent<LieTable>();
    couch->standPlacement = Marker("Stand", Vector3(1, 0, 0));
    couch->liePlacement = Marker("Lie", Vector3(0, 1, 0));
    // A single cell, which the delivered customer fills for as long as its item stays at the
    // station.
    drop = TestSupport::BuildItemHolder("Station Items", 1, parts.root->transform());
    dropPoint = Provider(*drop, ProviderType::Input, parts.root->transform());
    station->charactersItemsHolder = drop;
    station->charactersItemsProvider = dropPoint;
    auto stepGo = GameObject::Create("S1");
    stepGo->transform()->SetParent(parts.root->transform(), false);
    step = stepGo->AddComponent<LoggedStep>();
    step->journal = &journal;
    station->possibleInteractionChain = {ChainedInteractablePlace::InteractableChainPart{"A", {Ptr<InteractionBehaviorBase>(step.get())}}};
    station->nextPlaces = {next.place};
    // Subscribed before activation, so a request raised while the station wakes up would appear in
    // the journal too.
    station->OnInteractionNeed_Item().Add([this](ItemsCarrierTask task) { Log("need", task); });
    station->OnInteractionComplete_Item().Add([this](ItemsCarrierTask task) { Log("delivered", task); });
  }

  void Log(const std::string& what, const ItemsCarrierTask& task) {
    // Compares against the interface pointer, because with several base classes its address can
    // differ from that of the station object.
    const bool ours = task.needPlace.get() == static_cast<Core::Interactions::INeedInteraction_Item*>(station) &&
                      task.targetHolder.get() == drop.get() && task.needItem == ItemType::MassageCharacter;
    // A wrong place, holder or item changes the text, so the plain journal comparisons check the
    // content of the task as well.
    journal.push_back(what + (ours ? "" : " (another task)"));
  }
  Ptr<Transform> Marker(const std::string& name, Vector3 at) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parts.root->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
  }
  // A customer the hero carries, of the treatment given.
  Ptr<Actor> Carried(ItemType treatment) {
    auto customer = Customer(Vector3(0, 0, -3));
    // The type set on the customer's item is what the drop-off compares with the station's
    // treatment.
    ItemOf(customer)->SetType(treatment);
    Step(1);  // a customer the hero picked up earlier
    hero->stack->AddItem(ItemOf(customer).get());
    return customer;
  }
  // The hero walks onto the drop-off point and stays until the customer has landed. The point's
  // area, hidden by the station's set-up, has finished shrinking by then.
  void Deliver() {
    Advance(0.5);
    dropPoint->Interact(hero.get());
    // Covers the customer's flight from the hero's stack and its landing, after which the chain
    // has started.
    Advance(1.0);
  }
  Ptr<Actor> Delivered() {
    auto customer = Carried(ItemType::MassageCharacter);
    Deliver();
    return customer;
  }

  Ptr<Carrier> hero;
  PlaceParts next, parts;
  TStation* station = nullptr;
  Ptr<ItemHolder> drop;
  Ptr<ItemProvider> dropPoint;
  Ptr<LoggedStep> step;
  std::vector<std::string> journal;
};

using StationKinds = ::testing::Types<BS_MassageTable, BS_Solarium>;
// A class of its own lets the shared tests run for both stations while the fixture is also used
// directly further down. Its base depends on T, so test bodies must reach inherited members
// through `this->`.
template <class T>
class BothStationsTest : public StationTest<T> {};
TYPED_TEST_SUITE(BothStationsTest, StationKinds);

TYPED_TEST(BothStationsTest, OnlyACustomerOfTheStationsTreatmentIsHandedOver) {
  this->Activate(this->parts);
  EXPECT_FALSE(this->dropPoint->IsWork());
  // A customer for another treatment: the drop-off has to stay idle and the hero has to keep it.
  auto other = this->Carried(ItemType::SolariumCharacter);
  this->Deliver();
  EXPECT_FALSE(this->dropPoint->IsWork());
  EXPECT_EQ(this->hero->stack->Items().size(), 1u);
  EXPECT_TRUE(this->drop->IsEmpty());
  EXPECT_TRUE(this->journal.empty());

  // Ends the first visit, so that the next Interact counts as the hero stepping on anew.
  this->dropPoint->StopInteract(this->hero.get());
  // Lands in the second cell of the hero's stack, behind the unwanted customer, so the handover
  // must select by treatment and not by position.
  auto wanted = this->Carried(ItemType::MassageCharacter);
  this->Deliver();
  // An ASSERT, since the next line reads the first item.
  ASSERT_EQ(this->drop->Items().size(), 1u);
  EXPECT_EQ(this->drop->Items()[0].get(), this->ItemOf(wanted).get());
  EXPECT_EQ(this->hero->stack->Items()[0].get(), this->ItemOf(other).get()) << "the other customer stays carried";
  EXPECT_EQ(this->station->CurrentActor(), wanted.get());
  EXPECT_FALSE(this->dropPoint->IsWork()) << "one customer per drop-off";
  EXPECT_FALSE(this->HelperOf(wanted)->ProgressBar()->IsShown());
}

TYPED_TEST(BothStationsTest, TheEndOfTheChainAsksForTheNextCustomer) {
  this->Activate(this->parts);
  this->Delivered();
  // Drops the entries made by the delivery, so that what remains comes from the end of the chain.
  this->journal.clear();
  // LoggedStep does not complete by itself; as the only step, finishing it ends the whole chain.
  // The next customer is requested although the present one has not been told to leave.
  this->step->CompleteInteraction();
  EXPECT_EQ(this->journal, (std::vector<std::string>{"need"}));
  EXPECT_FALSE(this->station->IsPerformed());
}

TYPED_TEST(BothStationsTest, AReservationFirstTellsCarriersToStopBringing) {
  this->Activate(this->parts);
  this->station->OnReserved().Add([this] { this->journal.push_back("reserved"); });
  this->station->SetReserved();
  // No customer was delivered: the station raises the same event to withdraw its request, and must
  // do so before it announces the reservation.
  EXPECT_EQ(this->journal, (std::vector<std::string>{"delivered", "reserved"}));
}

TYPED_TEST(BothStationsTest, TheCustomerGetsUpAndWalksOnAfterTheDelay) {
  this->Activate(this->parts);
  auto customer = this->Delivered();
  this->station->LeaveActor();
  // The customer still holds its slot after 1.0 s and has the next one by 1.15 s, which brackets
  // the delay.
  this->Advance(1.0);
  EXPECT_EQ(this->SlotOf(customer), this->parts.slots[0].get());
  this->Advance(0.15);
  EXPECT_EQ(this->SlotOf(customer), this->next.slots[0].get());
  EXPECT_TRUE(this->drop->IsEmpty()) << "its item leaves the station with it";
}

TYPED_TEST(BothStationsTest, AReservedStationSendsItsCustomerToTheExit) {
  this->Activate(this->parts);
  auto customer = this->Delivered();
  // The exit despawns the customer on arrival, so it is checked as it is sent.
  bool sentToExit = false;
  this->exit.holder->OnActorReserve.Add([&](ActorSlot*, Actor* actor) { sentToExit = actor == customer.get(); });
  // Reserved before the departure, which then targets the exit once the delay is over.
  this->station->SetReserved();
  this->station->LeaveActor();
  this->Advance(1.2);
  EXPECT_TRUE(sentToExit);
  // The next place had room the whole time, so the exit was chosen because of the reservation and
  // not for lack of space.
  EXPECT_TRUE(this->next.slots[0]->IsEmpty());
}

TYPED_TEST(BothStationsTest, ACustomerWithNowhereToGoKeepsTheStationUntilANextPlaceHasRoom) {
  this->Activate(this->parts);
  auto blocker = this->Arrive(this->next);
  auto customer = this->Delivered();
  this->station->LeaveActor();
  // Runs far past the delay, so the departure has been tried and refused, and a repeated error
  // would raise the count above 1.
  this->Advance(3.0);
  EXPECT_EQ(this->SlotOf(customer), this->parts.slots[0].get());
  EXPECT_TRUE(this->station->IsWaitingToLeave());
  EXPECT_EQ(this->log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(this->log.Contains(LogLevel::Error, kNoRoom));

  // Freeing the next place is enough: the waiting customer leaves within one frame, with no second
  // delay and no further call.
  blocker->TaskManager()->SetDespawnTask();
  this->Step(1);
  EXPECT_EQ(this->SlotOf(customer), this->next.slots[0].get());
  EXPECT_FALSE(this->station->IsWaitingToLeave());
  EXPECT_EQ(this->log.Count(LogLevel::Error), 1u);
}

TYPED_TEST(BothStationsTest, AStationDestroyedDuringTheDelaySendsNobody) {
  this->Activate(this->parts);
  auto customer = this->Delivered();
  this->station->LeaveActor();
  this->Advance(0.5);
  // Destroyed 0.5 s into the delay. The wait that follows goes past its end, so a departure still
  // pending would fill the next slot or log an error.
  Object::Destroy(this->station);
  this->Step(1);
  this->Advance(1.0);
  EXPECT_TRUE(this->next.slots[0]->IsEmpty());
  EXPECT_EQ(this->log.Count(LogLevel::Error), 0u);
}

TYPED_TEST(BothStationsTest, TheDisplayedEquipmentAsksForACustomerOnce) {
  // The `template` keyword is needed because the type of `parts` depends on the test's type
  // parameter.
  auto stuff = this->parts.root->template AddComponent<Core::UpgradableStuff>();
  // Assigned before activation, so the station can start listening to the equipment when it wakes
  // up.
  this->station->upgradableStuff = stuff;
  this->Activate(this->parts);
  stuff->onStuffDisplayed.Invoke(true);
  // The repeated signal must not raise a second request while the first one stands.
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_EQ(this->journal, (std::vector<std::string>{"need"}));
}

TYPED_TEST(BothStationsTest, EquipmentDisplayedWhileDisabledRaisesNothingButAskingStillFindsTheTask) {
  auto stuff = this->parts.root->template AddComponent<Core::UpgradableStuff>();
  this->station->upgradableStuff = stuff;
  this->Activate(this->parts);
  // Disabling silences the event but not the query: a carrier that asks directly still gets the
  // full task.
  this->station->SetEnabled(false);
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_TRUE(this->journal.empty());
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(this->station->TryGetNeedItem(tasks));
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].needPlace.get(), static_cast<Core::Interactions::INeedInteraction_Item*>(this->station));
  EXPECT_EQ(tasks[0].targetHolder.get(), this->drop.get());
  EXPECT_EQ(tasks[0].needItem, ItemType::MassageCharacter);
}

// ---- What the two stations do differently ---------------------------------------------------------

using MassageTableTest = StationTest<BS_MassageTable>;
using SolariumTest = StationTest<BS_Solarium>;

// The table reports the delivery first and starts its chain second; the solarium does the reverse.
TEST_F(MassageTableTest, CarriersAreToldBeforeTheChainStartsAndTheDelayRunsOnRealTime) {
  Activate(parts);
  auto customer = Delivered();
  EXPECT_EQ(journal, (std::vector<std::string>{"delivered", "start S1"}));
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(station->TryGetNeedItem(tasks)) << "busy and holding its customer";
  // Taking the item away leaves the running chain as the sole reason to refuse, which separates
  // the two conditions.
  drop->RemoveItem(ItemOf(customer).get());
  EXPECT_FALSE(station->TryGetNeedItem(tasks)) << "still busy";
  Time::SetTimeScale(0.5f);
  station->LeaveActor();
  // At half speed this is 0.575 s of game time, too short for the delay of at least 1.0 s, so the
  // customer can be gone only if the delay runs on real time.
  Advance(1.15);
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
}

TEST_F(SolariumTest, CarriersAreToldAfterTheChainStartsAndTheDelayRunsOnGameTime) {
  Activate(parts);
  auto customer = Delivered();
  EXPECT_EQ(journal, (std::vector<std::string>{"start S1", "delivered"}));
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_FALSE(station->TryGetNeedItem(tasks)) << "holding its customer";
  drop->RemoveItem(ItemOf(customer).get());
  // The solarium looks at its holder alone, so an empty one makes it ask for a customer even
  // during a treatment.
  EXPECT_TRUE(station->TryGetNeedItem(tasks)) << "busy, but its holder is empty";
  Time::SetTimeScale(0.5f);
  station->LeaveActor();
  // Worth 0.575 s of game time at half speed, so the customer must still be there. The further 1.1
  // s bring the total to 1.125 s, past the delay.
  Advance(1.15);
  EXPECT_EQ(SlotOf(customer), parts.slots[0].get());
  Advance(1.1);
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
}

TEST_F(MassageTableTest, AnIdleTableWithAnEmptyHolderWantsACustomerWhenAsked) {
  Activate(parts);
  std::vector<ItemsCarrierTask> tasks;
  EXPECT_TRUE(station->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks.size(), 1u);
}

// ---- The solarium's lid ---------------------------------------------------------------------------

class SolariumLidTest : public SolariumTest {
 protected:
  // Unlike its base, this activates the station, because the lid has to be assigned first; tests
  // here must not activate it again.
  void SetUp() override {
    SolariumTest::SetUp();
    auto lidGo = GameObject::Create("Lid");
    lidGo->transform()->SetParent(parts.root->transform(), false);
    lid = lidGo->transform();
    auto openGo = GameObject::Create("Lid Open");
    openGo->transform()->SetParent(lid.get(), false);
    openGo->transform()->SetLocalEulerAngles(Vector3(-80, 0, 0));
    station->solariumDoor = lid;
    station->solariumDoorOpenTarget = openGo->transform();
    Activate(parts);
  }
  float LidAngle() const { return Angle(lid->localRotation(), station->solariumDoorCloseRotation); }

  Ptr<Transform> lid;
};

TEST_F(SolariumLidTest, TheLidOpensWhenCreatedAndTurnsWithItsEases) {
  // Left as a child of the lid, the target would turn along with it, and the open pose would move
  // away as the lid approached it.
  EXPECT_EQ(station->solariumDoorOpenTarget->parent(), parts.root->transform()) << "moved beside the lid";
  const float open = Angle(station->solariumDoorOpenRotation, station->solariumDoorCloseRotation);
  EXPECT_NEAR(open, 80.0f, 0.01f);
  // No frame has passed since activation, so the lid is still in its closed pose.
  EXPECT_NEAR(LidAngle(), 0.0f, 0.01f);
  // OutBack overshoots the open pose on its way.
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Step(1);
    // Sampled after every step, as the overshoot exists only in mid-turn and is gone once the lid
    // settles at 80 degrees.
    widest = std::max(widest, LidAngle());
  }
  EXPECT_GT(widest, 80.5f);
  EXPECT_NEAR(LidAngle(), 80.0f, 0.01f);

  station->CloseDoor();
  Advance(0.25);
  // Halfway through the 0.5 s turn the bounce curve is at about 0.766, which leaves the lid near
  // 18.75 degrees. The tolerance of 2 degrees allows for frames that do not end exactly at 0.25 s.
  const float expected = 80.0f * (1.0f - Tweening::EvaluateEase(Tweening::Ease::OutBounce, 0.25f / 0.5f));
  EXPECT_NEAR(LidAngle(), expected, 2.0f);
  // Brings the total to 0.55 s, just past the end of the closing turn.
  Advance(0.3);
  EXPECT_NEAR(LidAngle(), 0.0f, 0.01f);
}

}  // namespace
}  // namespace SalonTest
