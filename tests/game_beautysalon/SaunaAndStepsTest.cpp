/*
 * Checks the sauna with its water-fed steam step, then the solarium's lid and tanning steps by
 * themselves. The sauna gets a one-step chain, so an arriving customer starts the steam, and
 * leaving is triggered by calling LeaveActor directly. The solarium has no chain here: its steps
 * sit under it as children and are started by hand, which lets the tests measure their timing.
 * Completions are recorded through OnCompleteInteraction, as a counter for the sauna and as a list
 * of names for the solarium.
 */
#include <string>
#include <vector>

#include "SalonFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Locations/BS_BeautySalon/BS_Sauna.h"
#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"
#include "game/Core/Locations/BS_BeautySalon/SaunaProcess_InteractionBehavior.h"
#include "game/Core/Locations/BS_BeautySalon/SolariumCloseDoor_InteractionBehavior.h"
#include "game/Core/Locations/BS_BeautySalon/SolariumOpenDoor_InteractionBehavior.h"
#include "game/Core/Locations/BS_BeautySalon/SolariumProcess_InteractionBehavior.h"
#include "test_support/GameTestDoubles.h"

namespace SalonTest {
namespace {

using Core::Interactable::BS_Sauna;
using Core::Interactable::BS_Solarium;
using Core::Interactable::InteractionBehavior::SaunaProcess_InteractionBehavior;
using Core::Interactable::InteractionBehavior::SolariumCloseDoor_InteractionBehavior;
using Core::Interactable::InteractionBehavior::SolariumOpenDoor_InteractionBehavior;
using Core::Interactable::InteractionBehavior::SolariumProcess_InteractionBehavior;

constexpr const char* kNoRoom = "Something went wrong.. Actor can't leave. All next places are not available in Sauna.";

class SaunaTest : public SalonScene {
 protected:
  void SetUp() override {
    SalonScene::SetUp();
    next = NextPlace();
    sauna = Build<BS_Sauna>("Sauna", Vector3(0, 0, 0), 1);
    sauna.place->nextPlaces = {next.place};
    steam = Child<SaunaProcess_InteractionBehavior>(sauna, "Steam");
    // The tests wait 1.5 s, which covers one run of this length with time to spare.
    steam->interactionTime = 1.0f;
    steam->processParticle = Child<ParticleSystem>(sauna, "Steam Particle");
    steam->startProcessParticle = Child<ParticleSystem>(sauna, "Splash Particle");
    // Room for two buckets, so a test can show that one run leaves the second untouched.
    water = TestSupport::BuildItemHolder("Water", 2, sauna.root->transform());
    steam->waterItemsHolder = water;
    sauna.As<BS_Sauna>()->possibleInteractionChain = {
        ChainedInteractablePlace::InteractableChainPart{"A", {Ptr<InteractionBehaviorBase>(steam.get())}}};
    // The step, its particles, the water holder and the chain are all in place before the sauna
    // wakes up.
    Activate(sauna);
    TestSupport::DefineItemKind(waterKind, {.type = ItemType::FeedWater, .key = "water"});
    worker = GameObject::Create("Worker")->AddComponent<TestSupport::TestWorker>();
    steam->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { ++runs; });
  }
  template <class T>
  Ptr<T> Child(PlaceParts& parts, const std::string& name) {
    // Parents the new object under the place, so the component belongs to the place's hierarchy
    // and follows its activation.
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parts.root->transform(), false);
    return go->AddComponent<T>();
  }
  // A bucket brought by the worker.
  Ptr<Core::InteractableItems::Items::Item> Bucket() {
    auto item = TestSupport::DropItem(*water, waterKind);
    // The last owner of the bucket is who the sauna records as lastInteractedObject when the
    // bucket is used.
    item->SetLastItemOwner(worker.get());
    return item;
  }

  PlaceParts next, sauna;
  Ptr<SaunaProcess_InteractionBehavior> steam;
  Ptr<ItemHolder> water;
  ItemData waterKind;
  Ptr<TestSupport::TestWorker> worker;
  int runs = 0;
};

TEST_F(SaunaTest, EachRunUsesOneBucketAndCreditsWhoBroughtIt) {
  auto first = Bucket();
  // The spare bucket makes overuse visible: the holder goes from 2 to 1 at the start of the run
  // and must still hold 1 after its end.
  Bucket();
  auto customer = Arrive(sauna);
  EXPECT_TRUE(steam->processParticle->isPlaying());
  EXPECT_TRUE(steam->startProcessParticle->isPlaying());
  // Checked right after arrival, well before the 1.0 s run is over: water is spent and the worker
  // credited at the start, not on completion.
  EXPECT_EQ(water->Items().size(), 1u);
  EXPECT_FALSE(first->gameObject()->activeInHierarchy()) << "used up";
  EXPECT_EQ(sauna.place->lastInteractedObject.get(), worker.get());
  Advance(1.5);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(steam->processParticle->isEmitting());
  EXPECT_EQ(water->Items().size(), 1u) << "one bucket per run";
}

TEST_F(SaunaTest, WithoutWaterTheSteamStillRunsAndCreditsNobody) {
  // With no bucket there is no owner to credit, but the run must still start and complete, or the
  // customer would be stuck in the sauna.
  Arrive(sauna);
  EXPECT_TRUE(steam->processParticle->isPlaying());
  EXPECT_EQ(sauna.place->lastInteractedObject.get(), nullptr);
  Advance(1.5);
  EXPECT_EQ(runs, 1);
}

TEST_F(SaunaTest, TheFinishedCustomerWalksOnAtOnceOrToTheExitWhenReserved) {
  auto customer = Arrive(sauna);
  // Called without waiting for the steam. No frame passes before the check, so the customer must
  // be given its next slot inside this very call.
  sauna.As<BS_Sauna>()->LeaveActor();
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());

  auto visitor = Arrive(sauna);
  // The exit despawns the visitor on arrival, so it is checked as it is sent.
  bool sentToExit = false;
  exit.holder->OnActorReserve.Add([&](ActorSlot*, Actor* actor) { sentToExit = actor == visitor.get(); });
  // The reservation has to be set before the customer leaves, since LeaveActor picks the target at
  // that moment.
  sauna.As<BS_Sauna>()->SetReserved();
  sauna.As<BS_Sauna>()->LeaveActor();
  EXPECT_TRUE(sentToExit);
}

TEST_F(SaunaTest, ACustomerWithNowhereToGoStaysUntilANextPlaceHasRoom) {
  // Takes the next place's only slot, so the sauna has nowhere to send its customer.
  auto blocker = Arrive(next);
  auto customer = Arrive(sauna);
  auto* place = sauna.As<BS_Sauna>();
  place->LeaveActor();
  // The second call, made while the customer is already waiting, must not log the error again or
  // move anybody.
  place->LeaveActor();
  EXPECT_EQ(SlotOf(customer), sauna.slots[0].get());
  EXPECT_TRUE(place->IsWaitingToLeave());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, kNoRoom));
  blocker->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
  EXPECT_FALSE(place->IsWaitingToLeave());
}

// ---- The solarium's steps -------------------------------------------------------------------------

class SolariumStepsTest : public SalonScene {
 protected:
  void SetUp() override {
    SalonScene::SetUp();
    // Built without the area and income pile, as the steps are started directly and no customer is
    // served through the slot.
    parts = Build<BS_Solarium>("Solarium", Vector3(0, 0, 0), 1, false);
    solarium = parts.As<BS_Solarium>();
    auto lidGo = GameObject::Create("Lid");
    lidGo->transform()->SetParent(parts.root->transform(), false);
    auto openGo = GameObject::Create("Lid Open");
    openGo->transform()->SetParent(lidGo->transform(), false);
    // The open pose is 80 degrees away from the closed one, the value LidAngle is compared with
    // later.
    openGo->transform()->SetLocalEulerAngles(Vector3(-80, 0, 0));
    solarium->solariumDoor = lidGo->transform();
    solarium->solariumDoorOpenTarget = openGo->transform();
    close = StepOf<SolariumCloseDoor_InteractionBehavior>("Close");
    open = StepOf<SolariumOpenDoor_InteractionBehavior>("Open");
    Activate(parts);
    // Called by hand after the steps have been parented, so that each can find the solarium it
    // sits under.
    close->OnValidate();
    open->OnValidate();
    // Activation starts the opening turn; waiting it out gives the tests a lid at rest to start
    // from.
    Advance(0.6);  // the lid is open
  }
  template <class T>
  Ptr<T> StepOf(const std::string& name) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parts.root->transform(), false);
    auto step = go->AddComponent<T>();
    // `name` is captured by value, because the reference parameter is gone by the time the step
    // completes.
    step->OnCompleteInteraction.Add([this, name](InteractionBehaviorBase*) { completed.push_back(name); });
    return step;
  }
  float LidAngle() const {
    // The angle has no sign: 0 is closed and about 80 is open, whichever way the lid turns.
    return Angle(solarium->solariumDoor->localRotation(), solarium->solariumDoorCloseRotation);
  }

  PlaceParts parts;
  BS_Solarium* solarium = nullptr;
  Ptr<SolariumCloseDoor_InteractionBehavior> close;
  Ptr<SolariumOpenDoor_InteractionBehavior> open;
  std::vector<std::string> completed;
};

TEST_F(SolariumStepsTest, TheLidStepsFindTheirSolariumTurnTheLidAndCompleteATenthLater) {
  EXPECT_EQ(close->solarium.get(), solarium);
  // Advance counts real seconds. At half speed 0.15 s is 0.075 s of game time, short of the tenth,
  // and the next 0.1 s brings it to 0.125 s, past it. TearDown restores the scale.
  Time::SetTimeScale(0.5f);
  close->DoNeedInteraction();
  close->StartInteraction();
  // Starting and stopping the step must neither complete it early nor cancel the pending
  // completion, which still arrives exactly once.
  close->StopInteraction();
  Advance(0.15);
  EXPECT_TRUE(completed.empty()) << "a tenth of a game second is a fifth of a real one here";
  Advance(0.1);
  EXPECT_EQ(completed, (std::vector<std::string>{"Close"}));
  Advance(1.0);
  EXPECT_NEAR(LidAngle(), 0.0f, 0.01f);

  open->DoNeedInteraction();
  // The scale is still one half, so only 0.055 s of game time pass here. The opening step can
  // complete only if it counts real time, unlike the closing one.
  Advance(0.11);
  EXPECT_EQ(completed, (std::vector<std::string>{"Close", "Open"})) << "on real time";
  Advance(1.0);
  EXPECT_NEAR(LidAngle(), 80.0f, 0.01f);
}

TEST_F(SolariumStepsTest, ALidStepDestroyedBeforeItsTenthCompletesNothing) {
  close->DoNeedInteraction();
  Advance(0.05);
  // Destroys the component halfway through its tenth; the later wait goes well past that point, so
  // a completion left pending would be recorded.
  Object::Destroy(close.get());
  Advance(0.2);
  EXPECT_TRUE(completed.empty());
}

TEST_F(SolariumStepsTest, TanningSunburnsTheCustomerAndCreditsWhoCarriedItIn) {
  auto tan = StepOf<SolariumProcess_InteractionBehavior>("Tan");
  tan->interactionTime = 1.0f;
  auto particleGo = GameObject::Create("Tan Particle");
  tan->processParticle = particleGo->AddComponent<ParticleSystem>();
  // Called by hand once the duration and particle are set, as this step is added after the
  // solarium was activated.
  tan->Init();
  auto customer = Customer(Vector3(0, 0, -1));
  auto body = HelperOf(customer)->bodyHelper;
  // The burn shows as this colour on the body's own material instance, read back below as
  // _BaseColor.
  body->bodySunburnParts = {{Color(0.8f, 0.3f, 0.2f, 1.0f)}};
  body->sunBurnMaterial = Rendering::Material::Create("Sunburn");
  auto carrier = GameObject::Create("Carrier")->AddComponent<TestSupport::TestWorker>();
  // The customer counts as a carried item here, so its last owner is the one credited for the
  // treatment.
  ItemOf(customer)->SetLastItemOwner(carrier.get());

  // The step learns whom to tan from the context, so this must come before the start.
  tan->SetContext(InteractionBehaviorBase::InteractionBehaviorContext(customer.get()));
  tan->DoNeedInteraction();
  EXPECT_TRUE(tan->processParticle->isPlaying());
  Advance(0.5);
  EXPECT_TRUE(completed.empty()) << "not before the end";
  // Brings the total to 1.1 s, just past the 1.0 s duration.
  Advance(0.6);
  EXPECT_EQ(completed, (std::vector<std::string>{"Tan"}));
  // An ASSERT, since the next line dereferences the instance.
  ASSERT_TRUE(body->materialInstance);
  EXPECT_EQ(body->materialInstance->GetColor("_BaseColor"), Color(0.8f, 0.3f, 0.2f, 1.0f));
  EXPECT_EQ(solarium->lastInteractedObject.get(), carrier.get());
  EXPECT_FALSE(tan->processParticle->isEmitting());
}

}  // namespace
}  // namespace SalonTest
