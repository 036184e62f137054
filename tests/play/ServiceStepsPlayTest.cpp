// The real game from a fresh phone, with a service place built on the street beside the hero. A
// door machine's looping chain brings customers into the place's queue with an actor spawner step
// and opens the place's gate now and then. Each customer's chain seats it, asks for a hot dog that
// the player brings from a shelf, hands it to the customer, who eats it, runs a tool step while
// the hero, carrying shears fetched from their shelf, stands in the step's area turned to the
// work, waits at the gate until the door opens it, focuses the camera on the customer and hands
// it back (the stick moves nothing meanwhile), pays onto the place's pile and stands the customer
// up and sends it out. The hero walks over the money and the balance grows by what was paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeSlot.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/Chained_ProduceMachine.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorEatWithItemWait_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ActorSpawner_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/CameraFocus_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/CameraResetPosition_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChairActorStandToSit_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SitChair_ActorSitToStand_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Tool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransferAllItemsToCharacter_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TransistorActivator_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/Interactable/SitChair.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
namespace Steps = Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Characters::Player::Hero;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::DespawnPlace;
using Core::Interactions::InteractableArea;
using Engine::Ptr;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;
using Svc::Service;

constexpr uint64_t kPrice = 30;

class ServiceStepsPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(31);
  }

  template <class T>
  static Ptr<T> StepObject(Engine::Transform* parent, const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<T>();
  }
  // A trigger box of `size` standing on the ground.
  static void TriggerBox(Engine::GameObject& go, Vector3 size) {
    auto box = go.AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
    box->SetIsTrigger(true);
  }

  // Two shelves on the left of the street (hot dogs and shears); the place on the right with its
  // queue running back toward the hero's spawn, its counter, the chair at the front slot, the tool
  // area beside the chair and the money pile in front of it; the exit up the street; the door
  // machine at the street's far end.
  void BuildServicePlace() {
    hotDog = &Content::HotDogItemData();
    TestSupport::DefineItemKind(shears, {.type = ItemType::Shears, .key = "play_service_shears"});
    foodShelf = TestSupport::BuildShelf("FoodShelf", *hotDog, 1, Vector3(-3.5f, 0.0f, 3.0f), Vector3(1.5f, 0.0f, 0.0f));
    toolShelf = TestSupport::BuildShelf("ToolShelf", shears, 1, Vector3(-3.5f, 0.0f, 9.0f), Vector3(1.5f, 0.0f, 0.0f));

    exitParts = TestSupport::BuildPlace<DespawnPlace>(
        {.name = "ServiceExit", .at = Vector3(-1.0f, 0.0f, 22.0f), .slots = 3, .areaAndPile = false, .active = false,
         .slotAt = [](int i) { return Vector3(0.0f, 0.0f, 4.5f * static_cast<float>(i)); }});
    exit = exitParts.place.As<DespawnPlace>();

    // The place's worker area lies off the street: these steps take their workers in areas of
    // their own.
    salon = TestSupport::BuildPlace<ChainedInteractablePlace>(
        {.name = "Salon", .at = Vector3(3.0f, 0.0f, 6.0f), .slots = 3, .active = false,
         .slotAt = [](int i) { return Vector3(0.0f, 0.0f, -4.5f * static_cast<float>(i)); },
         .areaAt = Vector3(12.0f, 0.0f, 0.0f), .pileAt = Vector3(-1.0f, 0.0f, 2.5f)});
    auto* place = salon.As<ChainedInteractablePlace>();
    place->despawnPlace = exit;
    place->nextPlaces = {exit};
    Engine::Transform* root = salon.root->transform();
    // The real pile: the game's bills land in its slots.
    salon.pile->itemPrefab = Engine::Template::Find(Content::kBillTemplate);
    for (int i = 0; i < 8; ++i) {
      auto slot = Engine::GameObject::Create("Salon Money Slot" + std::to_string(i));
      slot->transform()->SetParent(salon.pile->transform(), false);
      slot->transform()->SetLocalPosition(Vector3(0.5f * static_cast<float>(i % 4), 0.0f, 0.5f * static_cast<float>(i / 4)));
      salon.pile->slots.push_back(slot->AddComponent<Core::Income::IncomeSlot>());
    }

    chair = salon.root->AddComponent<Core::Interactable::SitChair>();
    auto seat = Engine::GameObject::Create("Salon Seat");
    seat->transform()->SetParent(root, false);
    seat->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    chair->sitPlacement = seat->transform();
    chair->standPlacement = seat->transform();

    counterItems = TestSupport::BuildItemHolder("Salon Counter", 4, root, Vector3(-1.2f, 1.0f, 0.0f),
                                                [](int i) { return Vector3(0.0f, 0.0f, 0.3f * static_cast<float>(i)); });
    counterProvider = TestSupport::BuildItemProvider(*counterItems, Core::InteractableItems::ProviderType::Input,
                                                     Vector3(-1.0f, -1.0f, -2.0f), Vector3(2.0f, 2.0f, 1.5f));
    // The hand-over to the seated customer: an output of the counter whose box takes in the seat.
    handOver = TestSupport::BuildItemProvider(*counterItems, Core::InteractableItems::ProviderType::Output,
                                              Vector3(1.2f, -1.0f, 0.0f), Vector3(1.5f, 2.0f, 1.5f));
    handOver->InteractableArea()->interactableCharacters = Core::Characters::CharacterType::Client;
    bar = TestSupport::BuildBar({.name = "Salon Bar", .parent = root});
    bar->transform()->SetLocalPosition(Vector3(0.0f, 2.5f, 0.0f));

    sit = StepObject<Steps::SitChairActorStandToSit_InteractionBehavior>(root, "Sit");
    sit->OnValidate();
    draw = StepObject<Steps::GenerateItem_InteractionBehavior>(root, "Order");
    draw->isUsedItemGenerator = false;
    draw->itemData = Ptr<ItemData>(hotDog);
    need = StepObject<Steps::NeedItem_InteractionBehavior>(root, "NeedFood");
    need->generatedNeedItem = draw;
    need->itemsHolder = counterItems;
    need->progressBar = bar;
    need->assistantPoint = counterProvider->transform();
    give = StepObject<Steps::TransferAllItemsToCharacter_InteractionBehavior>(root, "HandOver");
    give->workItemsHolder = counterItems;
    give->workItemsProvider = handOver;
    give->mode = Steps::TransferAllItemsToCharacter_InteractionBehavior::TransferMode::Single;
    eat = StepObject<Steps::ActorEatWithItemWait_InteractionBehavior>(root, "Eat");
    eat->removeSource = Core::Interactable::Enums::RemoveItemSource::FromActor;
    eat->mode = Core::Interactable::Enums::TransferMode::None;
    eat->eatTime = 1.5f;

    tool = StepObject<Steps::Tool_InteractionBehavior>(root, "Trim");
    tool->isUsedItemGenerator = false;
    tool->itemData = Ptr<ItemData>(&shears);
    tool->interactionTime = 1.5f;
    tool->manualLookTarget = true;
    tool->lookTarget = seat->transform();
    auto toolAreaGo = Engine::GameObject::Create("Trim Area");
    toolAreaGo->transform()->SetParent(tool->transform(), false);
    toolAreaGo->transform()->SetPosition(Vector3(0.5f, 0.0f, 6.5f));
    TriggerBox(*toolAreaGo, Vector3(1.5f, 2.0f, 1.5f));
    toolArea = toolAreaGo->AddComponent<InteractableArea>();
    toolArea->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    toolArea->interactableCharacters = Core::Characters::CharacterType::Player;
    tool->OnValidate();

    closeGate = StepObject<Steps::TransistorActivator_InteractionBehavior>(root, "CloseGate");
    gate = StepObject<Steps::Transistor_InteractionBehavior>(root, "Gate");
    closeGate->targetTransistor = gate;
    closeGate->changeStateTo = false;
    focus = StepObject<Steps::CameraFocus_InteractionBehavior>(root, "Focus");
    focus->target = seat->transform();
    focus->orthoSizeOffset = -1.0f;
    look = StepObject<Steps::AutoWaitTime_InteractionBehavior>(root, "Look");
    look->interactionTime = 1.5f;
    look->useProgressBar = false;
    back = StepObject<Steps::CameraResetPosition_InteractionBehavior>(root, "Back");
    pay = StepObject<Steps::AddIncome_InteractionBehavior>(root, "Pay");
    pay->OnValidate();
    pay->income = kPrice;
    stand = StepObject<Steps::SitChair_ActorSitToStand_InteractionBehavior>(root, "Stand");
    stand->OnValidate();
    out = StepObject<Steps::NextPlace_InteractionBehavior>(root, "Out");
    out->nextPlaces = {exit};
    place->possibleInteractionChain = {
        {"service", {sit, draw, need, give, eat, tool, closeGate, gate, focus, look, back, pay, stand, out}}};

    // The door: a customer, a pause, the gate opened; and again.
    doorIds.default_DataToGeneration->emplace_back(std::string("door"), 1.0f);
    auto doorGo = Engine::GameObject::Create("Door");
    doorGo->SetActive(false);
    doorGo->transform()->SetPosition(Vector3(0.0f, 0.0f, -22.0f));
    spawnPoint = Engine::GameObject::Create("Door Spawn Point");
    spawnPoint->transform()->SetParent(doorGo->transform(), false);
    spawnStep = StepObject<Steps::ActorSpawner_InteractionBehavior>(doorGo->transform(), "LetIn");
    spawnStep->spawnPoint = spawnPoint->transform();
    spawnStep->actorsPresetsData = &Content::ActorsPresets();
    spawnStep->actorTemplate = Content::CustomerTemplate();
    spawnStep->startPlace = salon.place;
    auto pause = StepObject<Steps::AutoWaitTime_InteractionBehavior>(doorGo->transform(), "Pause");
    pause->interactionTime = 3.0f;
    pause->useProgressBar = false;
    openGate = StepObject<Steps::TransistorActivator_InteractionBehavior>(doorGo->transform(), "OpenGate");
    openGate->targetTransistor = gate;
    openGate->changeStateTo = true;
    door = doorGo->AddComponent<Chained_ProduceMachine>();
    door->chain_WeightedGenerator = &doorIds;
    door->possibleChains = {{"door", {spawnStep, pause, openGate}}};

    exitParts.root->SetActive(true);
    salon.root->SetActive(true);
    doorGo->SetActive(true);
  }

  Vector3 ProviderSpot(const Core::InteractableItems::ItemProvider& provider) const { return provider.transform()->position(); }
  // Walks to the shelf and stays until the hero holds a landed item of its kind.
  bool Fetch(const TestSupport::ShelfParts& shelf, ItemType kind) {
    if (!WalkTo(*hero, ProviderSpot(*shelf.provider), 15.0)) return false;
    return RunUntil([&] { return hero->ItemsHolder()->GetItemCount(kind) >= 1; }, 10.0);
  }
  uint64_t Balance(CurrencyType type) const {
    return Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(type);
  }
  Ptr<Hero> hero;
  ItemData* hotDog = nullptr;
  ItemData shears;
  TestSupport::ShelfParts foodShelf, toolShelf;
  TestSupport::PlaceParts salon, exitParts;
  Ptr<DespawnPlace> exit;
  Ptr<Core::Interactable::SitChair> chair;
  Ptr<Core::InteractableItems::ItemHolder> counterItems;
  Ptr<Core::InteractableItems::ItemProvider> counterProvider, handOver;
  Ptr<Core::UI::ProgressBar> bar;
  Ptr<InteractableArea> toolArea;
  Ptr<Steps::SitChairActorStandToSit_InteractionBehavior> sit;
  Ptr<Steps::GenerateItem_InteractionBehavior> draw;
  Ptr<Steps::NeedItem_InteractionBehavior> need;
  Ptr<Steps::TransferAllItemsToCharacter_InteractionBehavior> give;
  Ptr<Steps::ActorEatWithItemWait_InteractionBehavior> eat;
  Ptr<Steps::Tool_InteractionBehavior> tool;
  Ptr<Steps::TransistorActivator_InteractionBehavior> closeGate, openGate;
  Ptr<Steps::Transistor_InteractionBehavior> gate;
  Ptr<Steps::CameraFocus_InteractionBehavior> focus;
  Ptr<Steps::AutoWaitTime_InteractionBehavior> look;
  Ptr<Steps::CameraResetPosition_InteractionBehavior> back;
  Ptr<Steps::AddIncome_InteractionBehavior> pay;
  Ptr<Steps::SitChair_ActorSitToStand_InteractionBehavior> stand;
  Ptr<Steps::NextPlace_InteractionBehavior> out;
  Core::Generation::String_WeightedGenerator doorIds;
  Ptr<Engine::GameObject> spawnPoint;
  Ptr<Steps::ActorSpawner_InteractionBehavior> spawnStep;
  Ptr<Chained_ProduceMachine> door;
};

TEST_F(ServiceStepsPlayTest, ACustomerBroughtInByTheDoorIsServedByEveryStepAndPaysTheHero) {
  BootToCity();
  hero = Service::Get<Svc::GameFactory>()->Player();
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0)) << "the hero gets control after its arrival";
  BuildServicePlace();
  auto* stack = hero->ItemsHolder();
  ASSERT_TRUE(stack);
  auto* place = salon.As<ChainedInteractablePlace>();
  std::vector<Actor*> despawned;
  auto onDespawn = Actor::OnDespawn_static.Add([&](Actor* actor) { despawned.push_back(actor); });

  // The door's spawner step brings customers into the queue; the first one reaches the front and
  // sits down.
  ASSERT_TRUE(RunUntil([&] { return place->CurrentActor() != nullptr; }, 40.0)) << "a customer reaches the front";
  Ptr<Actor> customer(place->CurrentActor());
  EXPECT_EQ(customer->transform()->parent(), spawnStep->transform()) << "spawned under the door's step";
  ASSERT_TRUE(RunUntil([&] { return sit->IsComplete(); }, 5.0));
  EXPECT_FALSE(customer->Mover()->IsNavMeshAgentEnabled()) << "seated, its agent is off";
  EXPECT_LT(Engine::Distance(customer->transform()->position(), chair->sitPlacement->position()), 0.3f);

  // It asks for a hot dog; the player brings one from the shelf to the counter.
  ASSERT_TRUE(RunUntil([&] { return need->InteractionActive() && bar->IsShown(); }, 5.0)) << "the bar asks for food";
  ASSERT_TRUE(RunUntil([&] { return foodShelf.holder->IsFull() && toolShelf.holder->IsFull(); }, 8.0));
  ASSERT_TRUE(Fetch(foodShelf, hotDog->type));
  ASSERT_TRUE(WalkTo(*hero, ProviderSpot(*counterProvider), 15.0));
  ASSERT_TRUE(RunUntil([&] { return need->IsComplete(); }, 5.0)) << "the hero hands the hot dog over";

  // The counter hands it to the seated customer, who eats it; the item is gone after the eating time.
  auto* hands = customer->ItemsHolder();
  ASSERT_TRUE(hands);
  double eatStart = -1.0;
  eat->OnStartInteraction.Add([&](Steps::InteractionBehaviorBase*) { eatStart = Engine::Time::timeAsDouble(); });
  ASSERT_TRUE(RunUntil([&] { return give->IsComplete(); }, 5.0)) << "the hot dog goes to the customer";
  EXPECT_TRUE(counterItems->IsEmpty()) << "the one hot dog the hero carried";
  ASSERT_TRUE(RunUntil([&] { return eatStart >= 0.0; }, 2.0)) << "the customer starts eating once the hot dog has landed";
  EXPECT_EQ(hands->GetItemCount(hotDog->type), 1) << "in the customer's hands while it eats";
  ASSERT_TRUE(RunUntil([&] { return eat->IsComplete(); }, 5.0));
  EXPECT_NEAR(Engine::Time::timeAsDouble() - eatStart, 1.5, 0.1);
  EXPECT_EQ(hands->GetItemCount(hotDog->type), 0) << "eaten";

  // The tool step waits for a worker with shears in its area: the hero fetches them and stands
  // there, turned to the customer, until the work is done and the shears are used up.
  ASSERT_TRUE(RunUntil([&] { return tool->InteractionActive(); }, 2.0));
  Advance(0.6);  // the area's show
  ASSERT_TRUE(Fetch(toolShelf, ItemType::Shears));
  ASSERT_TRUE(WalkTo(*hero, toolArea->transform()->position(), 15.0));
  ASSERT_TRUE(RunUntil([&] { return tool->InteractionProceed(); }, 2.0)) << "the work starts with the shears in the area";
  const int shearsHeld = stack->GetItemCount(ItemType::Shears);
  auto* mover = dynamic_cast<Core::Characters::Player::PlayerMoveController*>(hero->DefaultMoveController());
  ASSERT_TRUE(mover);
  Advance(0.5);
  EXPECT_TRUE(mover->isLookAtTargetEnabled) << "the hero turns to the work";
  EXPECT_EQ(mover->currentLookAtTarget.get(), chair->sitPlacement.get());
  Vector3 toWork = chair->sitPlacement->position() - hero->transform()->position();
  Vector3 facing = hero->transform()->forward();
  toWork.y = facing.y = 0.0f;
  EXPECT_GT(Engine::Dot(Engine::Normalized(facing), Engine::Normalized(toWork)), 0.99f) << "facing the customer";
  EXPECT_FALSE(tool->IsComplete());
  ASSERT_TRUE(RunUntil([&] { return tool->IsComplete(); }, 3.0));
  EXPECT_EQ(stack->GetItemCount(ItemType::Shears), shearsHeld - 1) << "one pair of shears is used up";
  EXPECT_FALSE(mover->isLookAtTargetEnabled) << "the hero is free to turn again";

  // The chain closes its gate and waits there until the door's next round opens it.
  ASSERT_TRUE(RunUntil([&] { return gate->InteractionActive() && !gate->IsActive(); }, 2.0)) << "waiting at the closed gate";
  bool openedWhenPassed = false;
  gate->OnCompleteInteraction.Add([&](Steps::InteractionBehaviorBase*) { openedWhenPassed = gate->IsActive(); });
  ASSERT_TRUE(RunUntil([&] { return gate->IsComplete(); }, 10.0)) << "the door opens the gate";
  EXPECT_TRUE(openedWhenPassed);

  // The camera looks at the customer: meanwhile the stick moves nothing.
  ASSERT_TRUE(RunUntil([&] { return look->InteractionActive(); }, 5.0)) << "the camera has arrived at the customer";
  {
    const Vector3 before = hero->transform()->position();
    Engine::InputInjector stick(*world);
    stick.SetJoystick(TestSupport::StickToward(Vector3(0.0f, 0.0f, -1.0f)));
    Advance(1.0);
    EXPECT_LT(Engine::Distance(hero->transform()->position(), before), 0.05f) << "the stick moves nothing while the camera looks";
    stick.ReleaseJoystick();
  }
  ASSERT_TRUE(RunUntil([&] { return back->IsComplete(); }, 5.0)) << "the camera comes back";

  // The customer pays onto the pile, stands up and walks out. The chain ends in the frame it stands
  // up, so its end is watched as it happens.
  bool stoodUp = false, agentOnWhenStanding = false;
  stand->OnCompleteInteraction.Add([&](Steps::InteractionBehaviorBase*) {
    stoodUp = true;
    agentOnWhenStanding = customer && customer->Mover()->IsNavMeshAgentEnabled();
  });
  ASSERT_TRUE(RunUntil([&] { return salon.pile->GetCurrentIncomeAmount() == kPrice; }, 3.0)) << "paid onto the pile";
  ASSERT_TRUE(RunUntil([&] { return stoodUp; }, 3.0));
  EXPECT_TRUE(agentOnWhenStanding) << "standing, its agent is on again";
  ASSERT_TRUE(RunUntil([&] { return std::find(despawned.begin(), despawned.end(), customer.get()) != despawned.end(); }, 20.0))
      << "the customer leaves through the exit";

  // The stick moves the hero again; it walks over the money and the balance grows by the price.
  uint64_t picked = 0;
  CurrencyType pickedType = CurrencyType::BlueMoney;
  hero->OnResourceCollected.Add([&](Core::Characters::ICanResourceCollect*, Core::Income::ResourceItem*, CurrencyType type,
                                    uint64_t value, std::string) {
    picked += value;
    pickedType = type;
  });
  const uint64_t before = Balance(CurrencyType::BlueMoney);
  // Along the pile's two rows of slots, from one end to the other.
  const Vector3 pileAt = salon.pile->transform()->position();
  ASSERT_TRUE(WalkTo(*hero, pileAt + Vector3(-0.5f, 0.0f, 0.25f), 15.0));
  ASSERT_TRUE(WalkTo(*hero, pileAt + Vector3(2.0f, 0.0f, 0.25f), 15.0));
  ASSERT_TRUE(RunUntil([&] { return picked >= kPrice; }, 5.0))
      << "the hero picks the bills up; picked " << picked << ", lying " << salon.pile->GetCurrentIncomeAmount();
  EXPECT_EQ(picked, kPrice);
  EXPECT_EQ(salon.pile->GetCurrentIncomeAmount(), 0u);
  EXPECT_EQ(pickedType, CurrencyType::BlueMoney);
  EXPECT_EQ(Balance(CurrencyType::BlueMoney), before + kPrice);
  Actor::OnDespawn_static.Remove(onDespawn);
}

}  // namespace
}  // namespace PlayTest
