/*
 * Follows a customer through a service desk that leads to a bed with one slot. A worker in the
 * desk's area starts a timed service shown on a progress bar; at its end the customer is sent on,
 * the worker's income goes to the money pile and completion is raised. Most cases turn on when the
 * bed is full: before the service, which blocks it with a red warning, or during it, which sends
 * the customer to the exit or keeps him at the desk until a slot frees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeatFixture.h"
#include "engine/audio/AudioClip.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/Interactions/InteractableArea.h"

using namespace Engine;
using namespace SeatTests;
using Core::Income::IncomeHolder;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactable::RegistrySpot;
using Core::Interactions::InteractableArea;

namespace {

class RegistrySpotTest : public SeatTest {
 protected:
  void SetUp() override {
    SeatTest::SetUp();
    warning.SetDefaultVariant({"All beds are taken"});

    auto exitGo = GameObject::Create("Exit");
    // Each place here is wired while inactive and activated last, so it starts with its slots
    // already assigned.
    exitGo->SetActive(false);
    exitGo->transform()->SetPosition(Vector3(10, 0, 0));
    exitSlots = Slots(exitGo->transform(), "Exit", 2);
    exit = exitGo->AddComponent<DespawnPlace>();
    exit->actorsHolder = exitSlots;
    exitGo->SetActive(true);

    auto bedGo = GameObject::Create("Bed");
    bedGo->SetActive(false);
    bedGo->transform()->SetPosition(Vector3(5, 0, 0));
    // A single slot lets one customer fill the next place.
    bedSlots = Slots(bedGo->transform(), "Bed", 1);
    bed = bedGo->AddComponent<InteractablePlace>();
    bed->actorsHolder = bedSlots;
    bedGo->SetActive(true);

    auto root = GameObject::Create("Registry");
    root->SetActive(false);
    holder = Slots(root->transform(), "Registry", 2);
    auto areaGo = GameObject::Create("Registry Area");
    areaGo->transform()->SetParent(root->transform(), false);
    area = areaGo->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player | CharacterType::Assistant;
    auto pileGo = GameObject::Create("Registry Money");
    pileGo->transform()->SetParent(root->transform(), false);
    pile = pileGo->AddComponent<IncomeHolder>();
    bar = MakeBar(root->transform());
    desk = root->AddComponent<RegistrySpot>();
    desk->actorsHolder = holder;
    desk->interactableArea = area;
    desk->incomeProvider = pile;
    desk->progressBar = bar;
    desk->interactionTime = 1.0f;
    desk->nextPlaces = {bed};
    desk->localizationTextSetter.LocalizationObject = &warning;
    // Counts completions, so tests can tell a service that has run its time from one that has
    // really completed.
    desk->OnInteractionComplete.Add([this] { ++completions; });
    root->SetActive(true);
    worker = MakeWorker();
  }

  // Brings a new customer to the first free desk slot and steps until he has had time to arrive. A
  // free slot is a precondition, as slot is dereferenced right after the check.
  Ptr<Actor> Queue() {
    Ptr<ActorSlot> slot;
    EXPECT_TRUE(holder->TryGetEmptySlot(slot));
    auto actor = MakeCustomer(slot->transform()->position() + Vector3(0, 0, -0.5f));
    actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
    Step(2);
    return actor;
  }
  // A customer that occupies the bed's only slot.
  Ptr<Actor> FillBed() {
    auto actor = MakeCustomer(Vector3(5, 0, -1));
    actor->TaskManager()->SetDestinationTask(bedSlots->Slots()[0].get(), false, nullptr);
    Step(2);
    return actor;
  }
  // Colour, visibility and wording must all match, so a bar that is merely red, or text left over
  // but hidden, does not count as a warning.
  bool Warned() const { return bar->IsRed() && TextShown(*bar) && bar->additionalText->text() == "All beds are taken"; }

  Core::Localization::LocalizationObject warning;
  Ptr<ActorHolder> holder, bedSlots, exitSlots;
  Ptr<InteractableArea> area;
  Ptr<IncomeHolder> pile;
  Ptr<Core::UI::ProgressBar> bar;
  Ptr<RegistrySpot> desk;
  Ptr<InteractablePlace> bed;
  Ptr<DespawnPlace> exit;
  Ptr<Worker> worker;
  int completions = 0;
};

TEST_F(RegistrySpotTest, ServesThenSendsTheCustomerOnWithHisAgentOffEvenWhenToldNotTo) {
  EXPECT_FALSE(bar->IsShown());
  // Sending on is switched off, yet the customer must still be given the bed's slot below.
  desk->ChangeSendToNextPlaceFlag(false);
  worker->income = 1.5f;
  auto customer = Queue();
  EXPECT_TRUE(bar->IsShown());
  area->Interact(worker.get());
  EXPECT_TRUE(desk->interactionProceed);
  EXPECT_FALSE(Warned());
  Advance(0.5);
  // Half of the 1 s service gives 0.5; the margin of 0.11 leaves room for progress that arrives in
  // ticks.
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.11f);  // the bar follows the progress tick by tick
  EXPECT_TRUE(RunUntil([&] { return completions == 1; }, 1.0));
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), bedSlots->Slots()[0].get());
  // An income of 1.5 gives 150, where the worker's unchanged income gives 100 in a later test.
  EXPECT_EQ(pile->TotalIncome(), 150u);  // credited to the worker standing there at completion
  EXPECT_TRUE(RunUntil([&] { return bed->CurrentActor() == customer.get(); }, 1.0));
  EXPECT_FALSE(customer->Mover()->IsNavMeshAgentEnabled());
  Advance(1.0);
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(RegistrySpotTest, AFullNextPlaceTurnsTheBarRedWithTheWarningUntilItFreesASlot) {
  auto blocker = FillBed();
  area->Interact(worker.get());  // no customer yet: the warning shows all the same
  EXPECT_TRUE(Warned());
  // Once the worker leaves, the warning must go; the half second gives the text time to hide.
  area->StopInteract(worker.get());
  Advance(0.5);
  EXPECT_FALSE(TextShown(*bar));

  Queue();
  area->Interact(worker.get());
  EXPECT_TRUE(Warned());
  EXPECT_FALSE(desk->interactionProceed);
  // Interact is not called again: the freed slot alone has to start the service, and does so
  // within this call.
  bed->LeaveActor(exitSlots->Slots()[0].get());  // the bed announces room; the worker never moved
  EXPECT_TRUE(desk->interactionProceed);
  EXPECT_FALSE(bar->IsRed());
  Advance(0.5);
  EXPECT_FALSE(TextShown(*bar));
}

TEST_F(RegistrySpotTest, AnAssistantWorkingTheDeskHidesTheAreaGraphics) {
  area->Interact(worker.get());
  EXPECT_FALSE(area->disableGraphics);
  area->StopInteract(worker.get());
  // The default worker leaves the graphics on, so the change below comes from the assistant.
  area->Interact(MakeWorker(CharacterType::Assistant).get());
  EXPECT_TRUE(area->disableGraphics);
}

TEST_F(RegistrySpotTest, WithNoRoomAheadAtCompletionTheCustomerLeavesThroughTheDespawnPlace) {
  // With an exit assigned, a full bed at the end of the service does not hold the customer back,
  // and completion is still raised.
  desk->despawnPlace = exit;
  auto customer = Queue();
  area->Interact(worker.get());
  FillBed();  // takes the room seen at the start
  EXPECT_TRUE(RunUntil([&] { return completions == 1; }, 1.5));
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), exitSlots->Slots()[0].get());
}

TEST_F(RegistrySpotTest, WithNoRoomAnywhereTheCustomerKeepsTheDeskUntilANextPlaceFreesASlot) {
  auto customer = Queue();
  // The order matters. The service has to start while the bed is free, or the desk would warn and
  // not proceed; the bed is then filled during the 1 s of service.
  area->Interact(worker.get());
  auto blocker = FillBed();
  // The service time runs out without a completion: the customer keeps his desk slot, and neither
  // the count nor the pile changes yet.
  EXPECT_TRUE(RunUntil([&] { return !desk->interactionProceed; }, 1.5));
  EXPECT_EQ(desk->CurrentActor(), customer.get());
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), holder->Slots()[0].get());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(pile->TotalIncome(), 0u);
  bed->LeaveActor(exitSlots->Slots()[0].get());
  EXPECT_EQ(completions, 1);  // the finished service completes at once
  EXPECT_EQ(customer->TaskManager()->currentSlot.get(), bedSlots->Slots()[0].get());
  EXPECT_EQ(pile->TotalIncome(), 100u);
}

TEST_F(RegistrySpotTest, PlaysOneOfItsRegistrySoundsAtTheDesk) {
  ::Audio::AudioData bell;
  bell.audioKey = ::Audio::AudioKey::Cashier_1;
  bell.audioClip = AudioClip::Create("bell", 0.5f);
  ::Infrastructure::Services::AudioService audio;
  // The dictionary and the global Instance hold the addresses of locals, so both must be used
  // within this test.
  audio.audioDictionary[::Audio::AudioKey::Cashier_1] = &bell;
  ::Infrastructure::Services::AudioService::Instance = &audio;
  // Clears the global pointer at the end of the test, also when ASSERT_TRUE returns early.
  // Declared after audio, it is destroyed first, so Instance does not outlast the service it
  // points to.
  struct ResetInstance {
    ~ResetInstance() { ::Infrastructure::Services::AudioService::Instance = nullptr; }
  } resetInstance;
  desk->PlayRegistrySound();  // no sounds authored: nothing plays
  EXPECT_FALSE(desk->GetComponentInChildren<::Audio::AudioPlayer>());
  // A single key leaves no choice, so the clip that plays is known.
  desk->registrySounds = {::Audio::AudioKey::Cashier_1};
  desk->PlayRegistrySound();
  auto player = desk->GetComponentInChildren<::Audio::AudioPlayer>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->audioData.get(), &bell);
  EXPECT_EQ(player->transform()->position(), desk->transform()->position());
}

}  // namespace
