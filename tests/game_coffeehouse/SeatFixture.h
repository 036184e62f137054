#pragma once
// A coffee house seat at its table, with a next place to walk on to, a hero who brings the orders
// and cleans, and customers who can sit, drink and eat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_TakeableBehavior.h"
#include "game/Core/InteractableItems/Item_UsableBehaviorPart.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"
#include "game/Core/RvPlacements/ReservableSign.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace CoffeeHouseTests {

using Core::Characters::Actors::Actor;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::InteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::Items::Item;
using Core::Interactions::ActorSlot;
using Core::Locations::C1_CoffeeHouse::C1_SitPlace;
using InteractionAssistantTask = Core::Interactions::INeedInteraction::InteractionAssistantTask;

class SeatTest : public TestSupport::WorldTest {
 protected:
  static constexpr uint64_t kTableIncome = 40;

  void SetUp() override {
    WorldTest::SetUp();
    DefineUsable(water, ItemType::WaterBottle, "test_water");
    DefineUsable(coffee, ItemType::CoffeeCup, "test_coffee");
    DefineUsable(croissant, ItemType::Croissant, "test_croissant");
    DefineUsable(hotDog, ItemType::HotDog, "test_hot_dog");
    auto nextParts = TestSupport::BuildPlace({.name = "Next", .at = Engine::Vector3(0, 0, 10), .slots = 1, .areaAndPile = false});
    next = nextParts.place;
    nextSlot = nextParts.slots[0];
    hero = Engine::GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();
    destroySound.audioKey = ::Audio::AudioKey::Item_Destroy_1;
    destroySound.audioClip = Engine::AudioClip::Create("destroy", 0.5f);
    audio.audioDictionary[::Audio::AudioKey::Item_Destroy_1] = &destroySound;
    ::Infrastructure::Services::AudioService::Instance = &audio;
  }
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    WorldTest::TearDown();
  }

  // A kind whose items go into a hand and look used once consumed: "Full" hides, "Empty" shows.
  static void DefineUsable(ItemData& data, ItemType type, const std::string& key) {
    data.type = type;
    data.icon = Engine::Rendering::Sprite::Create(key, Engine::Rect(0, 0, 1, 1));
    data.itemTemplate = Engine::Template(key, [type](Engine::GameObject& root) {
      using namespace Core::InteractableItems::Items;
      root.AddComponent<Item>()->SetType(type);
      root.AddComponent<Item_DespawnableBehavior>();
      root.AddComponent<Item_TakeableBehavior>();
      auto usable = root.AddComponent<Item_UsableBehaviorPart>();
      for (const char* look : {"Full", "Empty"}) {
        auto part = Engine::GameObject::Create(look);
        part->transform()->SetParent(root.transform(), false);
        (std::string(look) == "Full" ? usable->hideOnUse : usable->showOnUse).push_back(part->transform());
      }
      usable->showOnUse.front()->gameObject()->SetActive(false);
    });
  }
  static bool LooksUsed(const Item& item) { return item.transform()->Find("Empty")->gameObject()->activeSelf(); }

  // The seat under a table paying `income`, ordering `order`, cleaned in 1 s; it wakes at once.
  Engine::Ptr<C1_SitPlace> Seat(ItemData* order = nullptr, uint64_t income = kTableIncome) {
    generator = std::make_unique<Core::Generation::ItemData_WeightedGenerator>();
    generator->default_DataToGeneration->emplace_back(Engine::Ptr<ItemData>(order ? order : &coffee), 10);
    table = TestSupport::BuildStuff("Table", income);
    parts = TestSupport::BuildPlace<C1_SitPlace>({.name = "Seat", .slots = 1, .active = false});
    parts.root->transform()->SetParent(table->transform(), false);
    auto seat = parts.place.As<C1_SitPlace>();
    items = TestSupport::BuildItemHolder("Seat Items", 1, parts.root->transform());
    bar = TestSupport::BuildBar({.name = "Seat Bar", .parent = parts.root->transform()});
    orderBar = TestSupport::BuildBar({.name = "Seat Order", .parent = parts.root->transform()});
    bar->Show();
    orderBar->Show();
    trash = Engine::GameObject::Create("Trash");
    trash->transform()->SetParent(parts.root->transform(), false);
    trash->SetActive(false);
    auto signGo = Engine::GameObject::Create("Sign");
    signGo->SetActive(false);
    signGo->transform()->SetParent(parts.root->transform(), false);
    signPart = Engine::GameObject::Create("Sign Part");
    signPart->transform()->SetParent(signGo->transform(), false);
    sign = signGo->AddComponent<Core::RvPlacements::ReservableSign>();
    sign->reserveParts = {signPart->transform()};
    signGo->SetActive(true);
    seat->itemsHolder = items;
    seat->progressBar = bar;
    seat->itemBar = orderBar;
    seat->trash = trash;
    seat->reservedSign = sign;
    seat->interactionTime = 1.0f;
    seat->itemType_WeightedGenerator = generator.get();
    seat->nextPlaces = {next};
    seat->OnValidate();  // finds the table among its parents
    seat->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { events.push_back("order " + Name(t)); });
    seat->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { events.push_back("delivered " + Name(t)); });
    seat->OnInteractionNeed().Add([this, seat](InteractionAssistantTask t) {
      events.push_back(t.needPlace.get() == seat.get() ? "dirty" : "dirty (elsewhere)");
    });
    seat->OnInteractionComplete().Add([this, seat](InteractionAssistantTask t) {
      events.push_back(t.needPlace.get() == seat.get() ? "clean" : "clean (elsewhere)");
    });
    seat->OnSlotAvailable.Add([this](InteractablePlace*) { events.push_back("room"); });
    parts.root->SetActive(true);
    Step(1);
    return seat;
  }

  std::string Name(const ItemsCarrierTask& t) const {
    const ItemType kind = t.needItem;
    const char* name = kind == ItemType::CoffeeCup     ? "coffee"
                       : kind == ItemType::WaterBottle ? "water"
                       : kind == ItemType::Croissant   ? "croissant"
                       : kind == ItemType::HotDog      ? "hot dog"
                                                       : "none";
    const bool ours = t.targetHolder.get() == items.get() && t.needPlace;
    return std::string(name) + (ours ? "" : " (elsewhere)");
  }

  // A customer with a right hand and the pose, drink and eat triggers, walked to `slot`.
  Engine::Ptr<Actor> Customer(ActorSlot* slot, Engine::Vector3 at = Engine::Vector3(0, 0, -3)) {
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers), at);
    auto* go = actor->gameObject();
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const auto& trigger : {"StandToSit", "SitToStand", "DrinkWater", "DrinkCoffee", "EatRoll", "Sick"}) {
      controller->AddTrigger(trigger);
    }
    controller->AddLayer("Base").AddState("Idle", 1.0f, true);
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    actor->animator = go->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    actor->characterVisual = go->AddComponent<Core::Characters::CharacterModel>();
    auto hand = Engine::GameObject::Create("Hand");
    hand->transform()->SetParent(go->transform(), false);
    actor->characterVisual->rightHand = hand->transform();
    TestSupport::SendTo(*actor, slot);
    Step(2);
    return actor;
  }
  static bool Triggered(const Actor& actor, const std::string& name) {
    return actor.gameObject()->GetComponent<Engine::Animator>()->IsTriggerSet(Engine::Animator::StringToHash(name));
  }
  Engine::Ptr<ActorSlot> Front() const { return parts.slots[0]; }
  Engine::Ptr<ActorSlot> At(const Actor& actor) const { return actor.TaskManager()->currentSlot; }

  // The hero's item flies onto the table and lands, as the drop-off provider moves it.
  Engine::Ptr<Item> Deliver(ItemData& kind) {
    auto item = TestSupport::DropItem(*items, kind, false);
    item->SetLastItemOwner(hero.get());
    TestSupport::LandItem(*items, item.get());
    return item;
  }
  // A seated customer who has had a coffee and walked on, leaving the table dirty.
  Engine::Ptr<Item> ServeOne() {
    auto customer = Customer(Front().get());
    auto cup = Deliver(coffee);
    Advance(6.0 + 1.2);
    EXPECT_EQ(At(*customer), nextSlot);
    customer->TaskManager()->SetDespawnTask();
    Step(1);
    return cup;
  }
  Engine::Ptr<::Audio::AudioPlayer> SoundAtSeat() const { return parts.root->GetComponentInChildren<::Audio::AudioPlayer>(); }

  ItemData water, coffee, croissant, hotDog;
  std::unique_ptr<Core::Generation::ItemData_WeightedGenerator> generator;
  Engine::Ptr<InteractablePlace> next;
  Engine::Ptr<ActorSlot> nextSlot;
  Engine::Ptr<TestSupport::TestWorker> hero;
  TestSupport::PlaceParts parts;
  Engine::Ptr<Core::UpgradableStuff> table;
  Engine::Ptr<ItemHolder> items;
  Engine::Ptr<Core::UI::ProgressBar> bar, orderBar;
  Engine::Ptr<Engine::GameObject> trash, signPart;
  Engine::Ptr<Core::RvPlacements::ReservableSign> sign;
  ::Audio::AudioData destroySound;
  ::Infrastructure::Services::AudioService audio;
  std::vector<std::string> events;
  int customers = 0;
};

}  // namespace CoffeeHouseTests
