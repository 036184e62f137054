// The real game booted to the city, with a small business built beside the player: the player walks
// into a cashier's worker area, customers queue in its slots, are served in timed steps and pay on
// the money pile; a recipe machine turns the items that land in its input tray into products.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Pool.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/net/Http.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/IMoveController.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "PlayFixture.h"
#include "test_support/SceneBuilders.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Characters::Actors::Actor;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactable::Recept_ProduceMachine;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::ItemHolder;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;
using Engine::Vector3;
using Svc::Service;

// The hero's legs: the stick pushes the hero over the ground (x sideways, y forward along +z),
// and it counts as moving while the stick is pushed.
class WalkController : public Engine::Behaviour, public Core::Characters::IMoveController {
 public:
  float speed = 4.0f;
  bool IsMoving() const override { return moving_; }
  bool IsEnabled() const override { return enabled_; }
  void SetIsEnabled(bool value) override {
    enabled_ = value;
    if (!value) moving_ = false;
  }
  float MoveSpeed() const override { return speed; }
  float GetRelativeSpeed() const override { return moving_ ? 1.0f : 0.0f; }
  float GetSpeed() const override { return moving_ ? speed : 0.0f; }
  void Move(const Engine::Vector2& axis) override {
    moving_ = enabled_ && Engine::Magnitude(axis) > 0.05f;
    if (!moving_) return;
    transform()->Translate(Vector3(axis.x, 0.0f, axis.y) * (speed * Engine::Time::deltaTime()), Engine::Space::World);
  }

 private:
  bool moving_ = false;
  bool enabled_ = true;
};

// A cashier: a worker area in front, three slots of the line behind it and a money pile.
struct Cashier {
  Engine::Ptr<InteractablePlace> place;
  Engine::Ptr<ActorHolder> line;
  Engine::Ptr<InteractableArea> area;
  Engine::Ptr<Core::Income::IncomeHolder> pile;
  Engine::Ptr<DespawnPlace> exit;
};

class PlacesPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(11);
  }

  void BootToCity() {
    PlayFixture::BootToCity();
    hero = Service::Get<Svc::GameFactory>()->Player();
    origin = hero->transform()->position() + Vector3(20.0f, 0.0f, 0.0f);
  }

  // Built inactive, so every part is wired before the place wakes up.
  Cashier BuildCashier() {
    Cashier c;
    auto parts = TestSupport::BuildPlace({.name = "Cashier", .at = origin, .slots = 3, .active = false,
                                          .areaAt = Vector3(0, 0, 2.0f), .pileAt = Vector3(1.5f, 0, 1.0f),
                                          .areaSetup = [](Engine::GameObject& area) {
                                            auto box = area.AddComponent<Engine::BoxCollider>();
                                            box->SetSize(Vector3(2.0f, 2.0f, 2.0f));
                                            box->SetCenter(Vector3(0, 1.0f, 0));
                                            box->SetIsTrigger(true);
                                          }});
    c.line = parts.holder;
    c.area = parts.area;
    c.area->interactionType = InteractableArea::InteractionType::InteractWhenStopped;
    c.pile = parts.pile;
    auto exit = TestSupport::BuildPlace<DespawnPlace>({.name = "Exit", .at = origin + Vector3(6.0f, 0, 0), .slots = 3,
                                                       .areaAndPile = false, .active = false,
                                                       .slotAt = [](int i) { return Vector3(i * 1.0f, 0, 0); }});
    c.exit = exit.place.As<DespawnPlace>();
    c.place = parts.place;
    c.place->interactionTime = 1.0f;
    c.place->nextPlaces = {c.exit};
    c.place->despawnPlace = c.exit;
    exit.root->SetActive(true);
    parts.root->SetActive(true);
    return c;
  }

  // A customer from the pool, sent to the first free slot of the line as a spawner would.
  Engine::Ptr<Actor> SendCustomer(Cashier& c) {
    auto actor = Engine::Pool::Spawn<Actor>(customerTemplate, origin + Vector3(-4.0f, 0, -4.0f), Engine::Quat::identity);
    Engine::Ptr<ActorSlot> slot;
    EXPECT_TRUE(c.line->TryGetEmptySlot(slot));
    actor->Init();
    TestSupport::SendTo(*actor, slot.get());
    return actor;
  }

  // The hero gets its legs and the on-screen joystick, and the player takes control.
  void TakeControl() {
    joystickProvider.inputUIPrefab = Engine::Template("play_joystick", [](Engine::GameObject& screen) {
      auto reader = screen.AddComponent<Core::UI::InputReader>();
      auto area = Engine::GameObject::Create("JoystickArea");
      area->transform()->SetParent(screen.transform(), false);
      reader->inputField = area->AddComponent<Engine::UI::CanvasGroup>();
      area->AddComponent<Engine::VirtualJoystick>();
    });
    Service::Get<Svc::InputSystem>()->inputUIProvider = &joystickProvider;
    hero->moveController = hero->gameObject()->AddComponent<WalkController>();
    hero->SetCurrentMoveController(hero->DefaultMoveController());
    hero->EnableControl();
  }
  // Holds the stick toward the point until the hero stands there, then lets go.
  bool WalkTo(const Vector3& point, double maxSeconds) {
    Engine::InputInjector stick(*world);
    bool arrived = RunUntil(
        [&] {
          Vector3 to = point - hero->transform()->position();
          to.y = 0.0f;
          if (Engine::Magnitude(to) < 0.1f) return true;
          Vector3 dir = Engine::Normalized(to) * std::min(1.0f, Engine::Magnitude(to) * 2.0f + 0.1f);
          stick.SetJoystick(Engine::Vector2(dir.x, dir.z));
          return false;
        },
        maxSeconds);
    stick.ReleaseJoystick();
    return arrived;
  }

  Engine::Template customerTemplate = TestSupport::CustomerTemplate("play_customer");
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  Core::UI::Providers::InputUIProvider joystickProvider;
  Vector3 origin{0.0f};
};

TEST_F(PlacesPlayTest, ThePlayerServesAQueueOfCustomersWhoPayOnTheMoneyPile) {
  BootToCity();
  Cashier cashier = BuildCashier();
  std::vector<Engine::Ptr<Actor>> customers;
  for (int i = 0; i < 3; ++i) customers.push_back(SendCustomer(cashier));
  int despawned = 0;
  auto onDespawn = Actor::OnDespawn_static.Add([&](Actor*) { ++despawned; });

  // The line forms; with nobody at the counter nobody is served.
  ASSERT_TRUE(RunUntil([&] { return cashier.line->AvailableSlotsCount() == 0 && cashier.place->CurrentActor(); }, 10.0));
  EXPECT_EQ(cashier.place->CurrentActor(), customers[0].get());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cashier.line->GetActorsList()[i].get(), customers[i].get());
  Advance(2.0);
  EXPECT_EQ(cashier.pile->TotalIncome(), 0u);

  // The player steers the hero with the joystick into the worker area; the service starts once
  // the hero stands still there.
  TakeControl();
  const Vector3 counter = cashier.area->transform()->position();
  bool wasInsideWhileWalking = false;
  bool servedWhileWalking = false;
  cashier.area->OnCertainCharacterTriggerEnter.Add([&](auto*) {
    wasInsideWhileWalking = hero->IsMoving();
    servedWhileWalking = cashier.place->interactionProceed;
  });
  ASSERT_TRUE(WalkTo(counter, 15.0));
  EXPECT_TRUE(wasInsideWhileWalking) << "the trigger reports the hero as it walks in";
  EXPECT_FALSE(servedWhileWalking);
  ASSERT_TRUE(RunUntil([&] { return cashier.place->interactionProceed; }, 1.0));
  EXPECT_FALSE(hero->IsMoving());
  EXPECT_EQ(cashier.place->CurrentInteractionCharacter(), hero.get());

  // One service is ten 0.1 s steps.
  Advance(0.55);
  EXPECT_NEAR(cashier.place->interactionLeft, 0.6f, 0.15f);
  EXPECT_EQ(cashier.pile->TotalIncome(), 0u);
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->TotalIncome() > 0; }, 1.5));
  // The front customer pays as it leaves the front slot: 100 in the pile's 5 bills, from its
  // position at the height of 1.
  EXPECT_EQ(cashier.pile->TotalIncome(), 100u);
  EXPECT_EQ(cashier.pile->Bills(), (std::vector<uint64_t>{20, 20, 20, 20, 20}));
  EXPECT_FLOAT_EQ(cashier.pile->LastSpawnPoint().y, 1.0f);

  // The player steps out while the next customer is being served: the service pauses.
  ASSERT_TRUE(RunUntil([&] { return cashier.place->CurrentActor() == customers[1].get() && cashier.place->interactionProceed; }, 3.0));
  ASSERT_TRUE(WalkTo(counter + Vector3(0, 0, 4.0f), 5.0));
  Step(3);
  EXPECT_FALSE(cashier.area->IsCharactersInside());
  EXPECT_FALSE(cashier.place->interactionProceed);
  Advance(3.0);
  EXPECT_EQ(cashier.pile->TotalIncome(), 100u);

  // Back at the counter the rest of the line is served and everybody leaves through the exit.
  ASSERT_TRUE(WalkTo(counter, 5.0));
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->TotalIncome() == 300u; }, 10.0));
  ASSERT_TRUE(RunUntil([&] { return despawned == 3; }, 10.0));
  Actor::OnDespawn_static.Remove(onDespawn);
  EXPECT_EQ(cashier.pile->Bills().size(), 15u);
  EXPECT_EQ(cashier.line->AvailableSlotsCount(), 3);
  EXPECT_FALSE(cashier.place->CurrentActor());
  for (const auto& customer : customers) EXPECT_FALSE(Engine::Pool::IsSpawned(customer->gameObject()));

  // A new customer is served at once: the player is still at the counter.
  SendCustomer(cashier);
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->TotalIncome() == 400u; }, 10.0));
}

TEST_F(PlacesPlayTest, ARecipeMachineTurnsTheItemsThatLandInItsTrayIntoProducts) {
  BootToCity();
  ItemData flour, bread;
  TestSupport::DefineItemKind(flour, {.type = static_cast<ItemType>(70), .key = "play_flour"});  // Flour
  TestSupport::DefineItemKind(bread, {.type = static_cast<ItemType>(150), .key = "play_bread", .spawnable = true});  // Bread

  auto root = Engine::GameObject::Create("Oven");
  root->SetActive(false);
  root->transform()->SetPosition(origin);
  auto cells = [](int i) { return Vector3(0, 0.3f * i, 0); };
  auto tray = TestSupport::BuildItemHolder("Tray", 4, root->transform(), Vector3(-1, 1, 0), cells);
  auto table = TestSupport::BuildItemHolder("Table", 2, root->transform(), Vector3(1, 1, 0), cells);
  auto spawner = table->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  spawner->itemsHolder = table;
  auto oven = root->AddComponent<Recept_ProduceMachine>();
  oven->output_ItemSpawner = spawner;
  oven->inputs = {{tray, &flour}};
  auto recipe = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
  recipe->receptInput = {{&flour, 2}};
  recipe->receptOutput = {{&bread, 1}};
  oven->possibleRecepts = {recipe};
  root->SetActive(true);
  int spawned = 0;
  oven->OnItemSpawned().Add([&](Core::Interactions::IItemSpawner*, ItemType kind) {
    if (kind == bread.type) ++spawned;
  });

  // The player drops flour into the tray: each bag flies 0.3 s into its cell and lands there.
  std::vector<Engine::Ptr<Item>> bags;
  auto drop = [&] {
    auto bag = Engine::Pool::Spawn<Item>(flour.itemTemplate, hero->transform()->position(), Engine::Quat::identity);
    bag->SetItemData(&flour);
    bag->SetType(flour.type);
    bag->Init();
    auto cell = tray->GetFirstEmptySlot();
    cell->SetIsItemAvailable(false);
    tray->AddItem(bag.get());
    bag->transform()->SetParent(cell->transform(), true);
    Engine::Ptr<Item> flying = bag;
    Engine::Ptr<ItemHolder> to = tray;
    Engine::Tweening::DOLocalMove(*bag->transform(), Vector3(0.0f), 0.3f).OnComplete([flying, to] {
      if (flying && to) TestSupport::LandItem(*to, flying.get());
    });
    bags.push_back(bag);
  };
  drop();
  drop();
  EXPECT_EQ(table->GetItemCount(bread.type), 0) << "nothing is made of flour still in the air";
  ASSERT_TRUE(RunUntil([&] { return table->GetItemCount(bread.type) == 1; }, 1.0));
  EXPECT_TRUE(tray->IsEmpty());
  EXPECT_EQ(spawned, 1);

  // The bread pops in under its cell; the flour it was made of goes back to its pool.
  auto loaf = table->GetFirstItem();
  EXPECT_LT(loaf->transform()->localScale().x, 1.0f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(loaf->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(Engine::Pool::IsSpawned(bags[0]->gameObject()));

  // Three more bags: one more loaf fills the table, and the odd bag waits in the tray.
  drop();
  drop();
  drop();
  ASSERT_TRUE(RunUntil([&] { return table->GetItemCount(bread.type) == 2; }, 1.0));
  Advance(0.5);
  EXPECT_EQ(tray->GetItemCount(flour.type), 1);
  EXPECT_TRUE(table->IsFull());
  EXPECT_EQ(spawned, 2);

  // A loaf taken away makes room, and one more bag completes the next loaf.
  auto taken = table->GetFirstItem();
  table->RemoveItem(taken.get());
  drop();
  ASSERT_TRUE(RunUntil([&] { return table->GetItemCount(bread.type) == 2; }, 1.0));
  EXPECT_TRUE(tray->IsEmpty());
  EXPECT_EQ(spawned, 3);
}

}  // namespace
}  // namespace PlayTest
