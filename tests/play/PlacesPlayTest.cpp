// The real game booted to the city, with a small business built on the street: the player walks the
// hero with the stick into a cashier's worker area while customers from the street's spawner queue
// in its slots, are served in timed steps and pay on the money pile; the hero carries flour from a
// shelf into a recipe machine's tray, which turns it into bread.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Pool.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Interactions/InteractableArea.h"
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
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "game/Core/Income/IncomeSlot.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"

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
    // The places stand beside the street's spawn point, where a player who has come in by bus before starts.
    SeedPastArrival();
    PlayFixture::BootToCity();
    hero = Service::Get<Svc::GameFactory>()->Player();
    // Up the street from where the hero arrives.
    origin = hero->transform()->position() + Vector3(0.0f, 0.0f, 8.0f);
    origin.y = 0.0f;  // on the paving, where customers stand
    ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0)) << "the hero gets control after its arrival";
  }

  // Built inactive, so every part is wired before the place wakes up.
  Cashier BuildCashier() {
    Cashier c;
    // Slots 4.5 m apart: the street's crowd keeps customers that far from each other.
    auto parts = TestSupport::BuildPlace({.name = "Cashier", .at = origin, .slots = 3, .active = false,
                                          .slotAt = [](int i) { return Vector3(0, 0, -4.5f * i); },
                                          .areaAt = Vector3(2.0f, 0, 0), .pileAt = Vector3(-1.5f, 0, 1.0f),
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
    // The real pile: the game's bill lands in one of its slots per share of a payment.
    c.pile->itemPrefab = Engine::Template::Find(Content::kBillTemplate);
    for (int i = 0; i < 16; ++i) {
      auto slot = Engine::GameObject::Create("Cashier Money Slot" + std::to_string(i));
      slot->transform()->SetParent(c.pile->transform(), false);
      slot->transform()->SetLocalPosition(Vector3(0.5f * static_cast<float>(i % 4), 0, 0.5f * static_cast<float>(i / 4)));
      c.pile->slots.push_back(slot->AddComponent<Core::Income::IncomeSlot>());
    }
    auto exit = TestSupport::BuildPlace<DespawnPlace>({.name = "Exit", .at = origin + Vector3(-4.0f, 0, 8.0f), .slots = 3,
                                                       .areaAndPile = false, .active = false,
                                                       .slotAt = [](int i) { return Vector3(0, 0, i * 4.5f); }});
    c.exit = exit.place.As<DespawnPlace>();
    c.place = parts.place;
    c.place->interactionTime = 1.0f;
    c.place->nextPlaces = {c.exit};
    c.place->despawnPlace = c.exit;
    exit.root->SetActive(true);
    parts.root->SetActive(true);
    return c;
  }

  // Customers of the street's pool walk in from its far end to the cashier's line, a new one
  // whenever the line has room.
  void OpenToCustomers(Cashier& c) {
    board = TestSupport::BuildStuff("Cashier Board", 0);
    customers = TestSupport::BuildCustomerSpawner({.name = "Customers", .spawnAt = origin + Vector3(0, 0, -28.0f),
                                                   .customer = Content::CustomerTemplate(),
                                                   .presets = &Content::ActorsPresets(),
                                                   .startPlaces = {c.place}, .firstSpawnDelay = Engine::Vector2(0.3f, 0.5f),
                                                   .spawnDelay = Engine::Vector2(0.5f, 1.0f), .nameBoard = board});
    customers.spawner->OnActorSpawned().Add([this](Core::Characters::ICharacter* character) {
      if (auto* actor = dynamic_cast<Actor*>(character)) spawned.emplace_back(actor);
    });
    board->Build();
  }

  // The values of the bills lying in the pile's slots, smallest first.
  static std::vector<uint64_t> LyingBills(const Core::Income::IncomeHolder& pile) {
    std::vector<uint64_t> values;
    for (const auto& slot : pile.slots)
      if (slot->Item()) values.push_back(slot->Item()->value);
    std::sort(values.begin(), values.end());
    return values;
  }

  Engine::Ptr<Core::UpgradableStuff> board;
  TestSupport::CustomerSpawnerParts customers;
  std::vector<Engine::Ptr<Actor>> spawned;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  Vector3 origin{0.0f};
};

TEST_F(PlacesPlayTest, ThePlayerServesAQueueOfCustomersWhoPayOnTheMoneyPile) {
  BootToCity();
  Cashier cashier = BuildCashier();
  OpenToCustomers(cashier);
  const auto& customers = spawned;
  std::vector<Actor*> despawned;
  auto onDespawn = Actor::OnDespawn_static.Add([&](Actor* actor) { despawned.push_back(actor); });

  // The line forms; with nobody at the counter nobody is served.
  ASSERT_TRUE(RunUntil([&] { return cashier.line->AvailableSlotsCount() == 0 && cashier.place->CurrentActor(); }, 30.0));
  Advance(2.0);
  ASSERT_EQ(customers.size(), 3u) << "nobody more comes while the line is full";
  EXPECT_EQ(cashier.place->CurrentActor(), customers[0].get());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cashier.line->GetActorsList()[i].get(), customers[i].get());
  EXPECT_EQ(cashier.pile->GetCurrentIncomeAmount(), 0u);

  // The player steers the hero with the joystick into the worker area; the service starts once
  // the hero stands still there.
  const Vector3 counter = cashier.area->transform()->position();
  bool wasInsideWhileWalking = false;
  bool servedWhileWalking = false;
  cashier.area->OnCertainCharacterTriggerEnter.Add([&](auto*) {
    wasInsideWhileWalking = hero->IsMoving();
    servedWhileWalking = cashier.place->interactionProceed;
  });
  ASSERT_TRUE(WalkTo(*hero, counter, 15.0));
  EXPECT_TRUE(wasInsideWhileWalking) << "the trigger reports the hero as it walks in";
  EXPECT_FALSE(servedWhileWalking);
  ASSERT_TRUE(RunUntil([&] { return cashier.place->interactionProceed; }, 1.0));
  EXPECT_FALSE(hero->IsMoving());
  EXPECT_EQ(cashier.place->CurrentInteractionCharacter(), hero.get());

  // One service is ten 0.1 s steps.
  Advance(0.55);
  EXPECT_NEAR(cashier.place->interactionLeft, 0.6f, 0.15f);
  EXPECT_EQ(cashier.pile->GetCurrentIncomeAmount(), 0u);
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->GetCurrentIncomeAmount() > 0; }, 2.0));
  // The front customer pays as it leaves the front slot: 100 in the pile's 4 bills, which fly from
  // its position at the height of 1 into the slots one after another.
  EXPECT_LT(cashier.pile->GetCurrentIncomeAmount(), 100u);
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->GetCurrentIncomeAmount() == 100u; }, 2.0));
  EXPECT_EQ(LyingBills(*cashier.pile), (std::vector<uint64_t>{25, 25, 25, 25}));
  EXPECT_FLOAT_EQ(cashier.pile->LastSpawnPoint().y, 1.0f);

  // The player steps out while the next customer is being served: the service pauses.
  ASSERT_TRUE(RunUntil([&] { return cashier.place->CurrentActor() == customers[1].get() && cashier.place->interactionProceed; }, 3.0));
  ASSERT_TRUE(WalkTo(*hero, counter + Vector3(0, 0, 4.0f), 5.0));
  Step(3);
  EXPECT_FALSE(cashier.area->IsCharactersInside());
  EXPECT_FALSE(cashier.place->interactionProceed);
  Advance(3.0);
  EXPECT_EQ(cashier.pile->GetCurrentIncomeAmount(), 100u);

  // Back at the counter the rest of the line is served and everybody leaves through the exit.
  ASSERT_TRUE(WalkTo(*hero, counter, 5.0));
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->GetCurrentIncomeAmount() == 300u; }, 12.0));
  EXPECT_EQ(LyingBills(*cashier.pile), std::vector<uint64_t>(12, 25));
  ASSERT_TRUE(RunUntil([&] { return despawned.size() >= 3; }, 15.0));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(despawned[i], customers[i].get()) << "they leave in the order they came";

  // Freed places bring new customers, who are served in turn: the player is still at the counter.
  ASSERT_GT(customers.size(), 3u);
  ASSERT_TRUE(RunUntil([&] { return cashier.pile->GetCurrentIncomeAmount() == 400u; }, 32.0));
  Actor::OnDespawn_static.Remove(onDespawn);
}

TEST_F(PlacesPlayTest, ARecipeMachineTurnsTheItemsThatLandInItsTrayIntoProducts) {
  BootToCity();
  ItemData flour, bread;
  TestSupport::DefineItemKind(flour, {.type = static_cast<ItemType>(70), .key = "play_flour"});  // Flour
  TestSupport::DefineItemKind(bread, {.type = static_cast<ItemType>(150), .key = "play_bread", .spawnable = true});  // Bread

  auto root = Engine::GameObject::Create("Oven");
  root->SetActive(false);
  root->transform()->SetPosition(origin + Vector3(3.0f, 0, 0));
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
  // The player puts flour in through the tray's input area, in front of the oven.
  auto trayInput = TestSupport::BuildItemProvider(*tray, Core::InteractableItems::ProviderType::Input,
                                                  Vector3(-1.5f, -1.0f, 0), Vector3(2.0f, 2.0f, 1.5f));
  int spawned = 0;
  oven->OnItemSpawned().Add([&](Core::Interactions::IItemSpawner*, ItemType kind) {
    if (kind == bread.type) ++spawned;
  });
  // Flour comes off a shelf that refills itself.
  auto flourShelf = TestSupport::BuildShelf("Flour Shelf", flour, 4, origin + Vector3(-4.0f, 0, 0), Vector3(1.5f, 0, 0));
  std::vector<Engine::Ptr<Item>> bags;
  tray->OnItemAdded.Add([&](Core::InteractableItems::ItemHolderBase*, Item* bag) { bags.emplace_back(bag); });
  auto* stack = hero->ItemsHolder();
  ASSERT_TRUE(RunUntil([&] { return flourShelf.holder->IsFull(); }, 5.0));

  // One trip: the hero fills its arms at the shelf and empties them at the tray.
  auto trip = [&] {
    EXPECT_TRUE(WalkTo(*hero, flourShelf.provider->transform()->position(), 10.0));
    EXPECT_TRUE(RunUntil([&] { return stack->FreeSlotCount() == 0; }, 5.0));
    EXPECT_TRUE(WalkTo(*hero, trayInput->transform()->position(), 10.0));
    EXPECT_TRUE(RunUntil([&] { return stack->IsEmpty(); }, 5.0));
  };
  // Three bags: two make a loaf as soon as they have landed, the odd one waits in the tray.
  trip();
  EXPECT_EQ(bags.size(), 3u);
  ASSERT_TRUE(RunUntil([&] { return table->GetItemCount(bread.type) == 1; }, 2.0));
  EXPECT_EQ(spawned, 1);

  // The bread pops in under its cell; the flour it was made of goes back to its pool.
  auto loaf = table->GetFirstItem();
  EXPECT_LT(loaf->transform()->localScale().x, 1.0f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(loaf->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(Engine::Pool::IsSpawned(bags[0]->gameObject()));
  EXPECT_EQ(tray->GetItemCount(flour.type), 1);

  // Three more: one more loaf fills the table, and the two bags left wait in the tray.
  trip();
  ASSERT_TRUE(RunUntil([&] { return table->GetItemCount(bread.type) == 2; }, 2.0));
  Advance(1.0);
  EXPECT_TRUE(table->IsFull());
  EXPECT_EQ(tray->GetItemCount(flour.type), 2);
  EXPECT_EQ(spawned, 2);
}

}  // namespace
}  // namespace PlayTest
