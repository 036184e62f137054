/*
 * Exercises a place that takes the customer at its front slot through a chain of steps, one at a
 * time. An arrival picks a chain, by a generator's id where there is one, and each completed step
 * hands over to the next until the place announces room. A reservation puts VIP steps in front for
 * one visit, and the place passes on its steps' requests for items and workers. Record and the
 * steps write to one journal, so many checks compare an exact order of events. Chains are authored
 * before Activate, and Record is called after it.
 */
#include <optional>
#include <set>

#include "ChainFixture.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Helpers/BS_VIPActorDressHelper.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/ChainedInteractablePlaceUndressingVIPHelper.h"
#include "game/Core/Interactable/InteractionBehavior/Chain_InteractionBehavior.h"
#include "game/Core/RvPlacements/ReservableSign.h"

namespace ChainTest {
namespace {

using Chain = ChainedInteractablePlace::InteractableChainPart;

class ChainedPlaceTest : public ChainSceneTest {
 protected:
  void SetUp() override {
    ChainSceneTest::SetUp();
    // Built before any chair, since Chair points its place here; the exit gets slots but no area
    // or pile.
    exit = Build<DespawnPlace>("Exit", Vector3(10, 0, 0), 4, false);
    Activate(exit);
  }

  // A chair with three slots whose place sends customers to the exit; activate it once authored.
  PlaceParts Chair() {
    PlaceParts chair = Build<ChainedInteractablePlace>("Chair", Vector3(0, 0, 0), 3);
    chair.place->nextPlaces = {exit.place};
    return chair;
  }
  // Adds the place's own events to the journal the steps write to: "changed S1" for a new current
  // step, "room" when a slot is offered, and two lines for the reservation. A test that does not
  // call this sees the steps' lines alone.
  void Record(ChainedInteractablePlace* place) {
    place->OnInteractionBehaviorChanged.Add(
        [this](InteractionBehaviorBase* step) { journal.push_back("changed " + step->gameObject()->name()); });
    place->OnSlotAvailable.Add([this](InteractablePlace*) { journal.push_back("room"); });
    place->OnReserved().Add([this] { journal.push_back("reserved"); });
    place->OnNotReserved().Add([this] { journal.push_back("not reserved"); });
  }
  // Reads a chain as names, so it can be compared with the authored order.
  static std::vector<std::string> Names(const std::vector<Ptr<InteractionBehaviorBase>>& steps) {
    std::vector<std::string> out;
    for (const auto& s : steps) out.push_back(s->gameObject()->name());
    return out;
  }

  PlaceParts exit;
};

// Each CompleteInteraction moves the chain on within the call, so no frames are run between the
// checks.
TEST_F(ChainedPlaceTest, RunsTheStepsOneAfterAnotherForTheFrontCustomerAndOffersNoSlotMeanwhile) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto s2 = NewStep(chair, "S2");
  auto upgrade = chair.root->AddComponent<Core::OnStuffUpgradeBehavior>();
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1, s2})}};
  place->onStuffUpgradeBehavior = upgrade;
  Activate(chair);
  Record(place);

  Ptr<ActorSlot> slot;
  ASSERT_TRUE(place->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), chair.slots[0].get());
  auto customer = Arrive(slot.get());
  // The change event comes before the step's start, so a listener already knows the current step
  // when that step begins to act.
  EXPECT_EQ((std::vector<std::string>{"changed S1", "start S1"}), journal);
  EXPECT_TRUE(place->IsPerformed());
  EXPECT_EQ(place->CurrentInteractionBehavior(), s1.get());
  // The context names the customer as a full character (none while a customer is not one).
  EXPECT_EQ(s1->WorkActor(), dynamic_cast<Core::Characters::ICharacter*>(customer.get()));
  EXPECT_EQ(upgrade->animatedTarget.get(), customer->transform());

  // Two slots are free, but no customer is taken while a chain runs.
  EXPECT_FALSE(place->TryGetAvailableSlot(slot));
  // The refusal also clears the caller's pointer, which still held the first slot. A reserved
  // place behaves differently: it refuses but fills the slot in.
  EXPECT_FALSE(slot);

  journal.clear();
  s1->CompleteInteraction();
  EXPECT_EQ((std::vector<std::string>{"after S1", "changed S2", "start S2"}), journal);
  journal.clear();
  s2->CompleteInteraction();
  EXPECT_EQ((std::vector<std::string>{"after S2", "room"}), journal);
  // After the last step the place is back at its starting values and the steps are no longer
  // marked complete, so the same objects can serve the next customer.
  EXPECT_FALSE(place->IsPerformed());
  EXPECT_EQ(place->curInteractionIndex, 0);
  EXPECT_EQ(place->CurrentInteractionBehavior(), nullptr);
  EXPECT_FALSE(s1->IsComplete());
  EXPECT_FALSE(s2->IsComplete());

  // The customer still stands at the front: the next free slot is the second.
  ASSERT_TRUE(place->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), chair.slots[1].get());

  // Sending the customer on clears the front without paying or announcing room.
  journal.clear();
  place->LeaveActor();
  EXPECT_EQ(place->CurrentActor(), nullptr);
  // The customer is given his next slot inside LeaveActor, before another frame has run.
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), exit.slots[0].get());
  // A finished chain pays nothing by itself; money comes from an explicit AddIncome.
  EXPECT_EQ(chair.pile->TotalIncome(), 0u);
  EXPECT_TRUE(journal.empty());
}

// Each step completes inside its own start, so S2 starts while the call that started S1 is still
// running. The place must bear that nesting and keep the same order as when the steps are
// completed from outside.
TEST_F(ChainedPlaceTest, StepsThatCompleteAtOnceRunTheWholeChainWithinTheArrival) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto s2 = NewStep(chair, "S2");
  s1->completeOnStart = s2->completeOnStart = true;
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1, s2})}};
  Activate(chair);
  Record(place);

  Arrive(chair.slots[0].get());
  EXPECT_EQ((std::vector<std::string>{"changed S1", "start S1", "after S1", "changed S2", "start S2", "after S2", "room"}),
            journal);
  EXPECT_FALSE(place->IsPerformed());
}

TEST_F(ChainedPlaceTest, PicksTheChainByTheGeneratorsIdAndARandomOneForAnUnknownId) {
  struct Case {
    const char* what;
    // Without a value the place gets no generator; otherwise the generator holds this one id and
    // is certain to draw it.
    std::optional<std::string> drawn;
    std::set<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"no generator: the first chain", std::nullopt, {"S1"}},
      {"the generator draws B", "B", {"S3"}},
      {"an id no chain has: either chain", "C", {"S1", "S3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the chair, which is destroyed at the end of the round, so the place does not
    // outlive the generator it points to.
    Core::Generation::String_WeightedGenerator generator;
    if (c.drawn) generator.default_DataToGeneration->emplace_back(*c.drawn, 1.0f);
    PlaceParts chair = Chair();
    auto s1 = NewStep(chair, "S1");
    auto s3 = NewStep(chair, "S3");
    // Steps that finish at once let the visits below run without completing anything by hand.
    s1->completeOnStart = s3->completeOnStart = true;
    auto* place = chair.As<ChainedInteractablePlace>();
    place->possibleInteractionChain = {Chain{"A", Steps({s1})}, Chain{"B", Steps({s3})}};
    if (c.drawn) place->chain_WeightedGenerator = &generator;
    Activate(chair);
    Record(place);

    std::set<std::string> seen;
    // Sixteen visits give a random pick time to show both chains: with even odds, one of the two
    // would stay unseen in 2 of 65536 runs.
    for (int i = 0; i < 16; ++i) {
      journal.clear();
      auto customer = Arrive(chair.slots[0].get());
      ASSERT_FALSE(journal.empty());
      // Drops the first eight characters, so "changed S1" leaves "S1". The chains have one step
      // each, so the step tells which chain was picked.
      seen.insert(journal.front().substr(std::string("changed ").size()));
      // Frees the front, which the next customer is sent to again.
      place->LeaveActor();
      Step(2);
    }
    EXPECT_EQ(c.expected, seen);
    // The next case builds its chair at the same spot.
    Object::DestroyImmediate(chair.root.get());
  }
}

// The VIP steps go ahead of the place's own chain for one visit: V1, V2, then S1, S2. When the
// last step ends, the place takes them out and lifts the reservation by itself.
TEST_F(ChainedPlaceTest, AReservedPlaceRunsTheVipStepsFirstThenDropsThemAndTheReservation) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto s2 = NewStep(chair, "S2");
  auto v1 = NewStep(chair, "V1");
  auto v2 = NewStep(chair, "V2");
  auto signGo = GameObject::Create("Sign");
  auto partGo = GameObject::Create("Sign Part");
  partGo->transform()->SetParent(signGo->transform(), false);
  // The sign must know its parts before it wakes, since waking is what hides them.
  signGo->SetActive(false);
  auto sign = signGo->AddComponent<Core::RvPlacements::ReservableSign>();
  sign->reserveParts = {partGo->transform()};
  signGo->SetActive(true);
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1, s2})}};
  place->VIPPrefixInteractionChain = Chain{"VIP", Steps({v1, v2})};
  place->reservableSign = sign;
  Activate(chair);
  Record(place);

  place->SetReserved();
  EXPECT_TRUE(place->IsReserved());
  EXPECT_TRUE(partGo->activeSelf());
  // Refused to regular routing, yet the free slot is handed out for the VIP.
  Ptr<ActorSlot> slot;
  EXPECT_FALSE(place->TryGetAvailableSlot(slot));
  // False together with a filled slot lets the VIP's routing learn where to go, while routing that
  // heeds the answer stays away.
  ASSERT_EQ(slot.get(), chair.slots[0].get());

  Arrive(slot.get());
  // Completing the current step makes the next one current within the call, so the loop needs no
  // frames.
  for (auto step : {v1, v2, s1, s2}) {
    ASSERT_EQ(place->CurrentInteractionBehavior(), step.get());
    step->CompleteInteraction();
  }
  std::vector<std::string> changes;
  // The journal also holds start, after and reservation lines; the change lines alone give the
  // order of the steps.
  for (const auto& line : journal) {
    if (line.starts_with("changed ")) changes.push_back(line);
  }
  EXPECT_EQ((std::vector<std::string>{"changed V1", "changed V2", "changed S1", "changed S2"}), changes);
  // The reservation is lifted before room is announced, so a listener that asks for a slot on that
  // event is not refused.
  EXPECT_EQ((std::vector<std::string>{"after S2", "not reserved", "room"}),
            std::vector<std::string>(journal.end() - 3, journal.end()));
  // The VIP steps must be gone from the chain, or the next ordinary customer would get them too.
  EXPECT_EQ((std::vector<std::string>{"S1", "S2"}), Names(place->possibleInteractionChain[0].interactionBehavior));
  EXPECT_FALSE(place->IsReserved());
  EXPECT_FALSE(place->isAddedPrefixInteraction);
  // Gives the sign time to shrink its part before switching it off.
  Advance(0.6);
  EXPECT_FALSE(partGo->activeSelf());
}

TEST_F(ChainedPlaceTest, AReservationGivenUpBeforeTheVipCameLeavesTheChainsAsAuthored) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto v1 = NewStep(chair, "V1");
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1})}};
  place->VIPPrefixInteractionChain = Chain{"VIP", Steps({v1})};
  Activate(chair);
  Record(place);

  place->SetReserved();
  place->SetNotReserved();
  EXPECT_EQ((std::vector<std::string>{"reserved", "not reserved"}), journal);
  Ptr<ActorSlot> slot;
  // True again, where a place still reserved would answer false.
  EXPECT_TRUE(place->TryGetAvailableSlot(slot));
  journal.clear();
  Arrive(slot.get());
  // The visit begins with S1 and not with V1, so no VIP step was left in the chain.
  EXPECT_EQ("changed S1", journal.front());
}

TEST_F(ChainedPlaceTest, ACompletedStepNeverHoldsThePlaceAgainstTheNextCustomer) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto s2 = NewStep(chair, "S2");
  auto stray = NewStep(chair, "Stray");
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1, s2})}};
  Activate(chair);
  Record(place);

  // The last step is already complete when its turn comes: skipped without a change event.
  s2->CompleteImmediately();
  Arrive(chair.slots[0].get());
  // S2 would be next but is already marked complete, so the chain ends here: no line for S2, just
  // room.
  s1->CompleteInteraction();
  EXPECT_EQ((std::vector<std::string>{"changed S1", "start S1", "after S1", "room"}), journal);
  EXPECT_EQ(place->CurrentInteractionBehavior(), nullptr);
  // The front must be free for the second customer below.
  place->LeaveActor();

  // A completed step left as the current one does not block the next chain either.
  stray->CompleteImmediately();
  // Set by hand, to leave behind a current step that belongs to no chain.
  place->curInteraction = stray;
  journal.clear();
  Arrive(chair.slots[0].get());
  EXPECT_EQ((std::vector<std::string>{"changed S1", "start S1"}), journal);
  s1->CompleteInteraction();
  EXPECT_EQ(place->CurrentInteractionBehavior(), s2.get());  // reset when the first chain ended
}

// S2 stands in chains A and B and in the VIP chain, which makes it the probe for double work: its
// requests must be passed on once and its open needs gathered once.
TEST_F(ChainedPlaceTest, RelaysTheStepsNeedsAndGathersTheirOpenOnes) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto s2 = NewStep(chair, "S2");
  auto v1 = NewStep(chair, "V1");
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1, s2})}, Chain{"B", Steps({s2})}};
  place->VIPPrefixInteractionChain = Chain{"VIP", Steps({s2, v1})};
  Activate(chair);

  // Once per pass: S2 is in both the normal chains and the VIP chain.
  EXPECT_EQ(1, s1->inits);
  EXPECT_EQ(2, s2->inits);
  EXPECT_EQ(1, v1->inits);
  // S1, S2 and V1: a step is held once, however many chains name it.
  EXPECT_EQ(3u, place->needInteraction_InteractableBehaviors.size());
  EXPECT_EQ(3u, place->needInteraction_ItemsInteractableBehaviors.size());
  EXPECT_EQ(s1->WorkInteractablePlace(), place);

  std::vector<std::string> relayed;
  place->OnInteractionNeed_Item().Add([&](ItemsCarrierTask t) { relayed.push_back("need item " + std::to_string(static_cast<int>(t.needItem))); });
  place->OnInteractionComplete_Item().Add([&](ItemsCarrierTask) { relayed.push_back("item done"); });
  // The step must arrive as the needPlace of the task, so that the worker is sent to the step and
  // not to the place as a whole.
  place->OnInteractionNeed().Add([&](InteractionAssistantTask t) { relayed.push_back(t.needPlace == s2.get() ? "need S2" : "need ?"); });
  place->OnInteractionComplete().Add([&](InteractionAssistantTask) { relayed.push_back("work done"); });
  const ItemsCarrierTask towel(s2.get(), nullptr, ItemType::Character);
  s2->needItem.Invoke(towel);
  s2->completeItem.Invoke(towel);
  s2->needWork.Invoke(InteractionAssistantTask(s2.get()));
  v1->completeWork.Invoke(InteractionAssistantTask(v1.get()));
  // Four raised events give four lines, although S2 is in three chains. 229 is the number behind
  // ItemType::Character, as the listener above prints it.
  EXPECT_EQ((std::vector<std::string>{"need item 229", "item done", "need S2", "work done"}), relayed);

  s1->itemNeeds = {ItemsCarrierTask(s1.get(), nullptr, ItemType::Character)};
  // Two equal needs from one step are both kept; it is the step that must not be asked twice.
  s2->itemNeeds = {towel, towel};
  // Starts with a dummy entry to show that the place replaces the list: one need from S1 and two
  // from S2 make the three expected.
  std::vector<ItemsCarrierTask> items{ItemsCarrierTask()};
  EXPECT_TRUE(place->TryGetNeedItem(items));
  ASSERT_EQ(3u, items.size());
  EXPECT_EQ(items[0], s1->itemNeeds[0]);
  EXPECT_EQ(items[2], towel);
  std::vector<InteractionAssistantTask> work{InteractionAssistantTask()};
  EXPECT_FALSE(place->TryGetNeedInteractionPlaces(work));
  // The dummy goes even when nothing is needed and the answer is false.
  EXPECT_TRUE(work.empty());

  // Destroys the place component alone while its steps live on. The place has to take its
  // listeners off them, or a later request would call into a dead object. The frame that follows
  // lets the destruction take effect.
  Object::Destroy(place);
  Step(1);
  EXPECT_EQ(0u, s2->needItem.Count());
  EXPECT_EQ(0u, v1->completeWork.Count());
}

// The pile grows in four payments: 100 * 1.5 = 150 with the worker's bonus, 100 more without it =
// 250, 40 from the equipment level = 290, and 10 = 300.
TEST_F(ChainedPlaceTest, PaysOnlyWhenAStepAsksCreditingTheWorkerPresentAtTheLastCompletion) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto s2 = NewStep(chair, "S2");
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1, s2})}};
  chair.root->transform()->SetPosition(Vector3(3, 5, 7));
  Activate(chair);
  auto worker = NewWorker();
  worker->income = 1.5f;

  Arrive(chair.slots[0].get());
  chair.area->Interact(worker.get());
  // The bonus is earned here, by a step completing while the worker is in the area. The first
  // payment afterwards spends it, so the second gets none although he is still standing there.
  s1->CompleteInteraction();
  place->AddIncome(uint64_t{100});
  EXPECT_EQ(150u, chair.pile->TotalIncome());
  // With the automatic spawn point the money falls at the place's x and z but at height 1, not at
  // the root's height of 5.
  EXPECT_EQ(Vector3(3, 1, 7), chair.pile->LastSpawnPoint());
  place->AddIncome(uint64_t{100});  // the credit was used up
  EXPECT_EQ(250u, chair.pile->TotalIncome());

  place->AddIncome();  // no equipment: nothing
  EXPECT_EQ(250u, chair.pile->TotalIncome());
  auto stuff = chair.root->AddComponent<Core::UpgradableStuff>();
  auto level = std::make_shared<Core::StuffUpgrade>();
  level->level = 1;
  level->settings = {Core::StuffSettings{StyleType::Style_1, 40, 1, nullptr}};
  stuff->upgrades = {level};
  // The level is set before Init. Its settings carry the 40 that AddIncome pays when it is given
  // no amount.
  stuff->saveData.level = 1;
  stuff->Init();
  place->upgradableStuff = stuff;
  place->AddIncome();
  EXPECT_EQ(290u, chair.pile->TotalIncome());

  // Switches to an authored point, whose position is taken as it is, height included.
  place->autoIncomeSpawnPoint = false;
  place->incomeSpawnPoint = s2->transform();
  s2->transform()->SetPosition(Vector3(-2, 4, 0));
  place->AddIncome(uint64_t{10});
  EXPECT_EQ(Vector3(-2, 4, 0), chair.pile->LastSpawnPoint());

  place->LeaveActor();  // leaving the front pays nothing
  EXPECT_EQ(300u, chair.pile->TotalIncome());
}

// The first upgrade after an enabling announces room and later ones stay silent, until disabling
// and enabling the place arms it again.
TEST_F(ChainedPlaceTest, AnEquipmentUpgradeAnnouncesRoomOncePerEnablingUnlessReserved) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto stuff = chair.root->AddComponent<Core::UpgradableStuff>();
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1})}};
  place->upgradableStuff = stuff;
  Activate(chair);
  Record(place);

  stuff->onUpgradeComplete.Invoke(1);
  stuff->onUpgradeComplete.Invoke(2);
  EXPECT_EQ((std::vector<std::string>{"room"}), journal);

  place->SetEnabled(false);
  place->SetEnabled(true);
  stuff->onUpgradeComplete.Invoke(3);
  EXPECT_EQ((std::vector<std::string>{"room", "room"}), journal);

  place->SetEnabled(false);
  place->SetEnabled(true);
  // The enabling has armed the announcement again, but a reserved place must not invite an
  // ordinary customer.
  place->SetReserved();
  stuff->onUpgradeComplete.Invoke(4);
  EXPECT_EQ((std::vector<std::string>{"room", "room", "reserved"}), journal);
}

TEST_F(ChainedPlaceTest, TheReservationSignScalesItsPartsInAndOut) {
  auto signGo = GameObject::Create("Sign");
  auto partGo = GameObject::Create("Part");
  partGo->transform()->SetParent(signGo->transform(), false);
  // A scale other than 1 shows that the sign remembers the authored size: waking sets the part to
  // zero, and Show must bring it back to 2.
  partGo->transform()->SetLocalScale(Vector3(2.0f));
  signGo->SetActive(false);
  auto sign = signGo->AddComponent<Core::RvPlacements::ReservableSign>();
  sign->reserveParts = {partGo->transform()};
  signGo->SetActive(true);
  EXPECT_FALSE(partGo->activeSelf());  // starts hidden
  EXPECT_EQ(Vector3(0.0f), partGo->transform()->localScale());

  sign->Show();
  EXPECT_TRUE(partGo->activeSelf());
  // At 0.25 s the growth is still under way and at 0.55 s it is done; the shrinking below is
  // checked at the same two moments.
  Advance(0.25);
  EXPECT_NE(Vector3(2.0f), partGo->transform()->localScale());
  Advance(0.3);
  EXPECT_EQ(Vector3(2.0f), partGo->transform()->localScale());

  sign->Hide();
  Advance(0.25);
  // The part stays active while it shrinks, or the movement could not be seen.
  EXPECT_TRUE(partGo->activeSelf());
  Advance(0.3);
  EXPECT_FALSE(partGo->activeSelf());
  EXPECT_EQ(Vector3(0.0f), partGo->transform()->localScale());
}

}  // namespace
}  // namespace ChainTest

namespace ChainTest {
namespace {

// Two visits to one chair, the first without a reservation and the second with one, show that the
// reservation alone decides whether the visitor changes clothes.
TEST_F(ChainedPlaceTest, TheUndressingHelperDressesTheVipOfAReservedPlaceForItsVisit) {
  PlaceParts chair = Chair();
  auto s1 = NewStep(chair, "S1");
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({s1})}};
  auto helper = chair.root->AddComponent<Core::Interactable::ChainedInteractablePlaceUndressingVIPHelper>();
  // Visitors walk on to a bench, where they stay.
  PlaceParts bench = Build<InteractablePlace>("Bench", Vector3(5, 0, 0), 2, false);
  // Replaces the exit set by Chair, so the visitor is still there after leaving and his change
  // back can be checked.
  place->nextPlaces = {bench.place};
  Activate(bench);
  Activate(chair);
  // The test does not assign this; the helper finds the place on its own object.
  EXPECT_EQ(helper->interactablePlace.get(), place);
  // Empty presets are enough, since the checks tell them apart by address.
  SkinPreset swim, own;

  auto dressed = [&](ActorSlot* slot) {
    // The visitor is put together by hand because he needs the dress helper, which is returned so
    // that the test can read what he wears.
    auto go = GameObject::Create("Visitor");
    go->transform()->SetPosition(slot->transform()->position() + Vector3(0, 0, -0.5f));
    go->AddComponent<ActorMover>()->moveSpeed = 1000.0f;
    go->AddComponent<ActorTaskManager>();
    auto actor = go->AddComponent<Actor>();
    auto dress = go->AddComponent<Core::Characters::Actors::Helpers::BS_VIPActorDressHelper>();
    dress->vipActorSwimCloth = &swim;
    dress->vipActorDefaultCloth = &own;
    actor->TaskManager()->SetDestinationTask(slot, false, nullptr);
    return dress;
  };

  // Not reserved: an ordinary visit.
  auto regular = dressed(chair.slots[0].get());
  // Longer than a whole 1.5 s change, so having no dress means that no change was begun, not that
  // it is still to come.
  Advance(2.0);
  EXPECT_FALSE(regular->currentDress);
  // Ends the ordinary visit, so that the front is free for the second visitor.
  s1->CompleteInteraction();
  place->LeaveActor();
  Advance(2.0);

  place->SetReserved();
  auto vip = dressed(chair.slots[0].get());
  // The clothes are swapped at the middle of the change, at 0.75 s: nothing yet after 0.7 s, the
  // swim preset after 0.8 s.
  Advance(0.7);
  EXPECT_FALSE(vip->currentDress);  // halfway through the 1.5 s change
  Advance(0.1);
  EXPECT_EQ(vip->currentDress.get(), &swim);
  // Lets the first change run out, 1.8 s in all against its 1.5 s, before he is sent away.
  Advance(1.0);
  place->LeaveActor();
  // The change back also swaps at its middle, so 0.8 s are enough to see it.
  Advance(0.8);
  EXPECT_EQ(vip->currentDress.get(), &own);
}

}  // namespace
}  // namespace ChainTest

namespace ChainTest {
namespace {

TEST_F(ChainedPlaceTest, BadlyAuthoredChainsLogOrSkipInsteadOfStalling) {
  PlaceParts empty = Chair();
  Activate(empty);
  auto* bare = empty.As<ChainedInteractablePlace>();
  Arrive(empty.slots[0].get());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Chained place Chair has no interaction chain."));
  // With nothing to run, the place must not count as busy, or it would refuse customers for good.
  EXPECT_FALSE(bare->IsPerformed());
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(bare->TryGetAvailableSlot(slot));

  // A step destroyed after authoring is passed over.
  PlaceParts chair = Build<ChainedInteractablePlace>("Chair2", Vector3(0, 0, 5), 2);
  auto gone = NewStep(chair, "Gone");
  auto s1 = NewStep(chair, "S1");
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", Steps({gone, s1})}};
  Activate(chair);
  // Destroyed after Activate, so the step was alive when the chain was set up and is found dead
  // when the customer comes.
  Object::DestroyImmediate(gone->gameObject());
  journal.clear();
  Arrive(chair.slots[0].get());
  // There is no change line because Record is not called for this place.
  EXPECT_EQ((std::vector<std::string>{"start S1"}), journal);
}

}  // namespace
}  // namespace ChainTest

namespace ChainTest {
namespace {

using Core::Interactable::InteractionBehavior::Chain_InteractionBehavior;

// A nested chain inside a place's chain: the place waits for it as for any step, the nested chain
// runs a step the place would pass over, and the nested steps' requests reach the place.
TEST_F(ChainedPlaceTest, ANestedChainStepRunsItsOwnStepsAndItsRequestsReachThePlace) {
  PlaceParts chair = Chair();
  auto n1 = NewStep(chair, "N1");
  auto n2 = NewStep(chair, "N2");
  auto after = NewStep(chair, "After");
  auto nestedObject = GameObject::Create("Nested");
  nestedObject->transform()->SetParent(chair.root->transform(), false);
  auto nested = nestedObject->AddComponent<Chain_InteractionBehavior>();
  Core::Generation::String_WeightedGenerator generator;
  // One entry, so the draw is sure to name the inner chain.
  generator.default_DataToGeneration->emplace_back("inner", 1.0f);
  nested->weightedGenerator = &generator;
  Chain_InteractionBehavior::RefreshedInteractableChain inner;
  inner.ChainID = "inner";
  inner.InteractionBehavior = Steps({n1, n2});
  // The list takes a copy, so inner has to be filled in before this; later edits to it would not
  // reach the nested chain.
  nested->possibleChains = {inner};
  auto* place = chair.As<ChainedInteractablePlace>();
  place->possibleInteractionChain = {Chain{"A", {nested, after}}};
  Activate(chair);
  // Activating the outer place also initialises the nested steps, by way of the nested chain.
  EXPECT_EQ(1, n1->inits);

  std::vector<std::string> relayed;
  place->OnInteractionNeed_Item().Add([&](ItemsCarrierTask) { relayed.push_back("need item"); });
  const ItemsCarrierTask towel(n2.get(), nullptr, ItemType::Character);
  n2->itemNeeds = {towel};
  std::vector<ItemsCarrierTask> open;
  // The place's own chain lists Nested and After, so N2's open need can reach it only through the
  // nested chain.
  EXPECT_TRUE(place->TryGetNeedItem(open));
  EXPECT_EQ(open, (std::vector<ItemsCarrierTask>{towel}));
  n2->needItem.Invoke(towel);
  EXPECT_EQ(relayed, (std::vector<std::string>{"need item"}));

  // Marks N1 complete in advance. A place skips such a step, as it does with S2 in an earlier
  // test, but the nested chain starts it all the same.
  n1->QuiteCompleteInteraction();
  Ptr<ActorSlot> slot;
  ASSERT_TRUE(place->TryGetAvailableSlot(slot));
  Arrive(slot.get());
  // Nested writes no line of its own, since it is not a TestStep.
  EXPECT_EQ((std::vector<std::string>{"start N1"}), journal);
  n1->CompleteInteraction();
  n2->CompleteInteraction();
  EXPECT_EQ((std::vector<std::string>{"start N1", "after N1", "start N2", "after N2", "start After"}), journal);
  // The end of N2 completes the nested chain, and that is what lets the place move on to After.
  EXPECT_EQ(place->CurrentInteractionBehavior(), after.get());
}

}  // namespace
}  // namespace ChainTest
