// The real game from a fresh phone, with a hot-dog stand built on the street beside the hero: the
// player walks the hero to the shelf, which hands it hot dogs until its arms are full, carries them
// to the counter, which takes them in, and customers walk the street's navigation mesh into the
// counter's queue, take a hot dog each and leave through the exit. After the game is closed and
// opened again the hero keeps its look and answers the stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "content/Customers.h"
#include "content/Items.h"
#include "engine/anim/Animator.h"
#include "engine/core/Pool.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "test_support/ShopBuilders.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Core::Characters::Actors::Actor;
using Core::Characters::Player::Hero;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ITakeableBehavior;
using Core::InteractableItems::Items::Item;
using Engine::Vector3;
using Svc::Service;

// When each item came into a holder, in game seconds.
struct Arrivals {
  std::vector<double> times;
  void Watch(ItemHolderBase& holder) {
    holder.OnItemAdded.Add([this](ItemHolderBase*, Item*) { times.push_back(static_cast<double>(Engine::Time::time())); });
  }
  // Every item came on its own, at least `gap` seconds after the one before.
  bool OneByOne(double gap) const {
    for (size_t i = 1; i < times.size(); ++i)
      if (times[i] - times[i - 1] < gap) return false;
    return true;
  }
};

class MainRoadPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Engine::Random::InitState(18);
  }
  // The stand: a shelf of four on the left of the street, the counter on the right with its queue
  // running back toward the hero's spawn, the exit beyond the counter and customers coming from
  // the far end of the street.
  void BuildStand() {
    hotDog = &Content::HotDogItemData();
    shelf = TestSupport::BuildShelf("Shelf", *hotDog, 4, Vector3(-3.5f, 0.0f, 6.0f), Vector3(1.5f, 0.0f, 0.0f));
    shop = TestSupport::BuildShop({.name = "Stand",
                                   .counterAt = Vector3(3.0f, 0.0f, 6.0f),
                                   .queueSlots = 3,
                                   .counterAreaAt = Vector3(-1.8f, 0.0f, 0.5f),
                                   .exitAt = Vector3(2.0f, 0.0f, 18.0f),
                                   .spawnAt = Vector3(0.0f, 0.0f, -22.0f),
                                   .customer = Content::CustomerTemplate(),
                                   .presets = &Content::ActorsPresets()},
                                  *hotDog);
  }
  Vector3 ShelfSpot() const { return shelf.provider->transform()->position(); }
  Vector3 CounterSpot() const { return shop.counterProvider->transform()->position(); }

  Engine::Ptr<Hero> hero;
  ItemData* hotDog = nullptr;
  TestSupport::ShelfParts shelf;
  TestSupport::ShopParts shop;
};

// What each customer did from the moment it was spawned: "queue" when it first entered a queue slot,
// "hand" when it took a hot dog into its right hand, "off" when it was despawned. Arriving at the
// front slot and taking the waiting hot dog happen in one frame, in either order; leaving comes last.
// The pool hands the same customer out again, so every spawn starts a new visit.
struct Diary {
  std::vector<std::pair<Actor*, std::vector<std::string>>> visits;
  std::map<Actor*, size_t> current;
  void Spawned(Actor* actor) {
    current[actor] = visits.size();
    visits.push_back({actor, {}});
  }
  void Write(Actor* actor, const std::string& step) {
    auto it = current.find(actor);
    if (it == current.end()) return;
    auto& steps = visits[it->second].second;
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
  }
  // Visits that came into the queue, took a hot dog and then left.
  int Completed() const {
    int done = 0;
    for (const auto& [actor, steps] : visits) done += IsComplete(steps);
    return done;
  }
  static bool IsComplete(const std::vector<std::string>& steps) {
    return steps.size() == 3 && steps.back() == "off" && std::find(steps.begin(), steps.end(), "queue") != steps.end() &&
           std::find(steps.begin(), steps.end(), "hand") != steps.end();
  }
};

TEST_F(MainRoadPlayTest, TheHeroCarriesHotDogsFromTheShelfToTheCounterWhereCustomersTakeThemAndLeave) {
  BootToCity();
  hero = Service::Get<Svc::GameFactory>()->Player();
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0)) << "the hero gets control after its arrival";
  BuildStand();
  ASSERT_TRUE(shelf.provider && shop.counter);
  auto* stack = hero->ItemsHolder();
  ASSERT_TRUE(stack);
  ASSERT_EQ(stack->slots.size(), 3u) << "three carry slots";
  auto* animator = hero->animator->animator.get();
  ASSERT_TRUE(animator);
  ASSERT_TRUE(hero->maxItemsWarning);

  // Everything the customers do is written down as it happens.
  Diary diary;
  std::vector<Engine::Ptr<Actor>> spawned;
  bool offMesh = false;
  shop.spawner->OnActorSpawned().Add([&](Core::Characters::ICharacter* character) {
    if (auto* actor = dynamic_cast<Actor*>(character)) {
      spawned.emplace_back(actor);
      diary.Spawned(actor);
    }
  });
  for (auto& slot : shop.queueSlots) slot->OnActorEnter.Add([&](Actor* actor) { diary.Write(actor, "queue"); });
  auto onDespawn = Actor::OnDespawn_static.Add([&](Actor* actor) { diary.Write(actor, "off"); });
  Arrivals onHero, onCounter;
  onHero.Watch(*stack);
  onCounter.Watch(*shop.counterItems);
  // A hot dog taken from the counter is in the front customer's right hand at that moment.
  shop.counterItems->OnItemAdded.Add([&](ItemHolderBase*, Item* item) {
    Engine::Ptr<ITakeableBehavior> takeable;
    if (!item->TryGetInteractableItemsBehavior(takeable)) return;
    Engine::Ptr<Item> held(item);
    takeable->OnTake().Add([&, held] {
      Actor* front = shop.counter->CurrentActor();
      if (held && front && front->Visual() && held->transform()->parent() == front->Visual()->RightHand())
        diary.Write(front, "hand");
    });
  });

  // The shelf fills itself one hot dog at a time.
  ASSERT_TRUE(RunUntil([&] { return shelf.holder->IsFull(); }, 5.0));

  // Standing at the shelf, the hero takes hot dogs one by one until its arms are full and "max"
  // shows; it carries them in the carry pose.
  ASSERT_TRUE(WalkTo(*hero, ShelfSpot(), 10.0));
  auto allLanded = [](const ItemHolderBase& holder) {
    for (const auto& slot : holder.slots)
      if (slot->item && !slot->IsItemAvailable()) return false;
    return true;
  };
  ASSERT_TRUE(RunUntil([&] { return stack->FreeSlotCount() == 0 && allLanded(*stack); }, 5.0));
  Advance(1.0);
  EXPECT_EQ(stack->GetItemCount(hotDog->type), 3);
  EXPECT_EQ(onHero.times.size(), 3u) << "no more than its three slots hold";
  EXPECT_TRUE(onHero.OneByOne(0.25));
  EXPECT_TRUE(hero->maxItemsWarning->IsShown());
  EXPECT_EQ(hero->maxItemsWarning->WarningText(), "max");
  EXPECT_TRUE(animator->GetBool("IsCarrying"));

  // The shelf refills behind the hero.
  ASSERT_TRUE(RunUntil([&] { return shelf.holder->IsFull(); }, 5.0));

  // At the counter the stack goes onto it one by one, the carry pose and the bubble end.
  ASSERT_TRUE(WalkTo(*hero, CounterSpot(), 15.0));
  ASSERT_TRUE(RunUntil([&] { return stack->IsEmpty(); }, 5.0));
  EXPECT_EQ(onCounter.times.size(), 3u);
  EXPECT_TRUE(onCounter.OneByOne(0.25));
  Advance(0.5);
  EXPECT_FALSE(animator->GetBool("IsCarrying"));
  EXPECT_FALSE(hero->maxItemsWarning->IsShown());

  // Customers walk the street's mesh into the queue, each takes a hot dog and leaves by the exit.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& actor : spawned) {
          if (!actor || !Engine::Pool::IsSpawned(actor->gameObject())) continue;
          Engine::NavMeshHit hit;
          if (!Engine::NavMesh::SamplePosition(actor->transform()->position(), hit, 0.3f, Engine::NavMesh::AllAreas))
            offMesh = true;
        }
        return diary.Completed() >= 3;
      },
      60.0));
  Actor::OnDespawn_static.Remove(onDespawn);
  EXPECT_FALSE(offMesh) << "customers keep to the navigation mesh";
  for (const auto& actor : spawned) ASSERT_TRUE(actor->Mover() && actor->Mover()->navMeshAgent);
  EXPECT_EQ(diary.Completed(), 3) << "one customer for each hot dog";
  EXPECT_TRUE(shop.counterItems->IsEmpty());
  EXPECT_EQ(shop.pile->TotalIncome(), 3 * 10u) << "each sale pays the counter's income";

  // Closed and opened again: the saved look stays, and the hero takes the stick again.
  world.reset();
  ResetProcess();
  NewWorld();
  // The owned list is written at the first start; the worn skin and the person are read back as
  // saved, their defaults until the player chooses.
  EXPECT_TRUE(store->HasKey("PlayerOwnedSkins"));
  BootToCity();
  hero = Service::Get<Svc::GameFactory>()->Player();
  auto* save = Service::Get<Svc::GlobalData>()->saveData.get();
  EXPECT_EQ(*save->playerOwnedSkins.items, std::vector<std::string>{"default_gd_skin"});
  EXPECT_EQ(save->playerEquippedSkin.value(), "default_gd_skin");
  EXPECT_EQ(save->selectedPerson.value(), PersonType::Male);
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork(); }, 3.0));
  const Vector3 before = hero->transform()->position();
  ASSERT_TRUE(WalkTo(*hero, before + Vector3(0.0f, 0.0f, 3.0f), 5.0));
}

}  // namespace
}  // namespace PlayTest
