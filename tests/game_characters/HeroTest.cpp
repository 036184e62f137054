/*
 * Drives an initialised Hero through pick-ups, teleports, skin changes, carrying and vehicles, and
 * checks what can be seen from outside: balances, events, bubble text, animator flags and pool
 * state. The fixture registers the services and the stats asset before any hero is built.
 * Initialisation ends in a callback, so both hero builders run the world until it fires. The
 * asset's set-up also fills g_stats, through which a test changes the very stats object the hero
 * holds.
 */
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "test_support/HeroBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/anim/Animator.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SceneLoader.h"

namespace CharacterTest {
namespace {

using Core::Characters::Player::Hero;
using Core::Characters::Player::PlayerMoveController;
using Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder;
using Infrastructure::Currencies::CurrencyType;
using Engine::Vector3;

// Borrowed pointer to the stats asset, filled by the set-up callback registered in SetUp. TearDown
// resets it so that the next test cannot pick up an object from the previous one.
PlayerStatsHolder* g_stats = nullptr;

// A hero with a two-cell stack, a carry animation and the warning bubble, initialised.
struct CarryingHero {
  Engine::Ptr<Hero> hero;
  Engine::Ptr<Core::Characters::CharacterItemHolder> stack;
  Engine::Ptr<::MaxItemsWarning> warning;
};


class HeroUnitTest : public CharacterFixture {
 protected:
  void SetUp() override {
    CharacterFixture::SetUp();
    // The registry is reached through static calls and outlasts a fixture, so it is emptied both
    // before and after each test.
    Engine::Assets::AssetRegistry::Clear();
    Engine::Assets::AssetRegistry::RegisterDataAsset<PlayerStatsHolder>("T/PlayerStats", [](PlayerStatsHolder& stats) {
      stats.defaultMoveSpeed = 4.0f;
      g_stats = &stats;
    });
    TestSupport::RegisterPlayerServices(locator, currencies, input, skins, scenes, loader);
  }
  void TearDown() override {
    // The base goes first, so the assets are still registered while it tears its part down.
    CharacterFixture::TearDown();
    Engine::Assets::AssetRegistry::Clear();
    g_stats = nullptr;
  }
  // A hero on legs with a trigger and a body model, initialised.
  Engine::Ptr<Hero> MakeHero() {
    auto hero = TestSupport::BuildHero();
    bool ready = false;
    hero->Init([&] { ready = true; });
    // A hero that is not ready within one second marks the test as failed, but EXPECT does not
    // stop it, so the hero is returned all the same.
    EXPECT_TRUE(RunUntil([&] { return ready; }, 1.0));
    return hero;
  }

  CarryingHero MakeCarryingHero();
  // An item kind whose items can be despawned.
  static void Kind(ItemData& data, int kind, const std::string& key) {
    // The numbers passed as kind only have to differ between items that should count as different
    // kinds.
    data.type = static_cast<ItemType>(kind);
    data.itemTemplate = Engine::Template(key, [](Engine::GameObject& root) {
      root.AddComponent<Core::InteractableItems::Items::Item>();
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
    });
  }
  static Engine::Ptr<Core::InteractableItems::Items::Item> Spawn(ItemData& data) {
    auto item = Engine::Pool::Spawn<Core::InteractableItems::Items::Item>(data.itemTemplate, Vector3(0.0f), Engine::Quat::identity);
    item->SetItemData(&data);
    item->SetType(data.type);
    item->Init();
    return item;
  }

  // Members rather than locals, so a test can reach the same instances that SetUp hands to the
  // locator: currencies to read a balance, loader to raise a load event.
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  Svc::AllScenesData scenes;
  Svc::SceneLoader loader;
};

// One pick-up: the item's value, the global income multiplier in force, and the exact balance
// expected when starting from nothing.
struct CollectCase {
  const char* name;
  uint64_t value;
  float multiplier;
  uint64_t credited;
};

TEST_F(HeroUnitTest, APickUpCreditsTheValueTimesTheGlobalMultiplierInDoublePrecision) {
  auto hero = MakeHero();
  ASSERT_TRUE(g_stats);
  EXPECT_EQ(hero->playerStats.get(), g_stats);
  // A float holds 24 significant bits, so 16,777,217 (2^24 + 1) would turn into 16,777,216 in
  // single precision. In double, 16,777,217 * 1.5 is 25,165,825.5, truncated to 25,165,825, and
  // 2^53 - 1 is still exact. The last value is 2^63 - 1; times 4 it is about 2^65, which does not
  // fit in 64 bits and is capped.
  const CollectCase cases[] = {
      {"a multiplier of 1.5", 100, 1.5f, 150},
      {"above 2^24 every coin counts", 16'777'217, 1.0f, 16'777'217},
      {"above 2^24 a fraction is truncated", 16'777'217, 1.5f, 25'165'825},
      {"every coin counts up to 2^53", (uint64_t{1} << 53) - 1, 1.0f, (uint64_t{1} << 53) - 1},
      {"a negative product credits nothing", 100, -2.0f, 0},
      {"a product that is not a number credits nothing", 100, std::nanf(""), 0},
      {"beyond 64 bits credits the most", std::numeric_limits<uint64_t>::max() / 2, 4.0f, std::numeric_limits<uint64_t>::max()},
  };
  std::vector<uint64_t> reported;
  hero->OnResourceCollected.Add([&](Core::Characters::ICanResourceCollect* who, Core::Income::ResourceItem*, CurrencyType,
                                    uint64_t amount, std::string place) {
    EXPECT_EQ(who, static_cast<Core::Characters::ICanResourceCollect*>(hero.get()));
    EXPECT_EQ(place, "currency_income_loot");
    reported.push_back(amount);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the balance would add up over the cases and no longer equal the credit of the
    // current one.
    currencies.currencyDictionary.Clear();
    // Changed after the hero was initialised, so the multiplier has to take effect on later
    // pick-ups too.
    g_stats->globalIncomeMultiplierStat->defaultStatValue = c.multiplier;
    hero->HandleCollect(nullptr, CurrencyType::BlueMoney, c.value, "currency_income_loot");
    EXPECT_EQ(currencies.GetValue(CurrencyType::BlueMoney), c.credited);
    ASSERT_FALSE(reported.empty());
    // A credit of nothing is reported as well: after the negative product the last entry must be
    // 0, not the 2^53 - 1 left by the case before.
    EXPECT_EQ(reported.back(), c.credited);
  }
}

TEST_F(HeroUnitTest, AMoneyItemTouchedByTheHeroIsCreditedOnceThroughItsCollector) {
  auto hero = MakeHero();
  auto ground = Engine::GameObject::Create("Ground");
  // One unit high and centred at y = -0.5, the box has its top at y = 0 and gives the hero a floor
  // while the world steps.
  ground->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(50.0f, 1.0f, 50.0f));
  ground->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
  auto bill = Engine::GameObject::Create("Bill");
  // One unit above the hero's origin, so the bill overlaps the hero from the start and no movement
  // is needed.
  bill->transform()->SetPosition(hero->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
  auto trigger = bill->AddComponent<Engine::SphereCollider>();
  trigger->SetIsTrigger(true);
  auto item = bill->AddComponent<Core::Income::ResourceItem>();
  item->type = CurrencyType::BlueMoney;
  item->value = 40;
  int collected = 0;
  item->OnCollected.Add([&](Core::Income::ResourceItem*) { ++collected; });
  const uint64_t before = currencies.GetValue(CurrencyType::BlueMoney);
  // Several steps pass while the two overlap, so a repeated credit would show as more than 40 and
  // as a second OnCollected.
  Step(5);
  EXPECT_EQ(currencies.GetValue(CurrencyType::BlueMoney), before + 40u);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(item->IsInteractionEnabled());
}

TEST_F(HeroUnitTest, ATeleportLeavesTheStickDeadForItsDelayAndReportsThePointWithoutTheOffset) {
  auto hero = MakeHero();
  auto point = Engine::GameObject::Create("Spawn");
  point->transform()->SetPosition(Vector3(3.0f, 0.0f, 4.0f));
  std::vector<Vector3> placed;
  hero->OnPositionChanged.Add([&](Vector3 p) { placed.push_back(p); });
  hero->SetPosition(point->transform(), 0.5f, true);
  ASSERT_EQ(placed.size(), 1u);
  // The event carries the target point with y = 0, while the hero itself ends at y = 0.2; the lift
  // applies to the hero's own position only.
  EXPECT_EQ(placed[0], Vector3(3.0f, 0.0f, 4.0f));
  EXPECT_FLOAT_EQ(hero->transform()->position().y, 0.2f);
  EXPECT_FALSE(hero->IsWork());
  EXPECT_FALSE(hero->DefaultMoveController()->IsEnabled());
  // 0.45 s is just short of the 0.5 s delay and the next 0.1 s goes just past it, so the two
  // checks bracket the moment control returns.
  Advance(0.45);
  EXPECT_FALSE(hero->IsWork());
  Advance(0.1);
  EXPECT_TRUE(hero->IsWork());
  EXPECT_TRUE(hero->DefaultMoveController()->IsEnabled());
}

TEST_F(HeroUnitTest, ChangingTheSavedLookReskinsTheHeroAtOnce) {
  SkinPartData maleBody, femaleBody;
  maleBody.type = femaleBody.type = SkinPartType::Body;
  maleBody.mesh = Engine::Mesh::Create("MaleBody");
  femaleBody.mesh = Engine::Mesh::Create("FemaleBody");
  PlayerSkinPreset male, female;
  for (auto [preset, person, body] : {std::tuple{&male, PersonType::Male, &maleBody}, std::tuple{&female, PersonType::Female, &femaleBody}}) {
    // Both presets share this id and differ in person type and body mesh, so the person alone has
    // to decide which one is worn.
    preset->uniqueID = "default_gd_skin";
    preset->characterType = person;
    SkinPart part;
    part.type = SkinPartType::Body;
    part.data = {Engine::Ptr<SkinPartData>(body)};
    preset->skinParts = {part};
    skins.skinsPartData.emplace_back(body);
    skins.playerSkinPresets.emplace_back(preset);
  }
  // Called once both lists are filled, so the creation hook sees the two presets.
  skins.OnServiceCreated();
  auto go = Engine::GameObject::Create("Body");
  // Kept inactive until the holder has its renderer and type and the model knows the holder, so
  // they wake fully connected.
  go->SetActive(false);
  auto model = go->AddComponent<Core::Characters::CharacterModel>();
  auto holder = go->AddComponent<Core::Characters::SkinPartHolder>();
  holder->skinnedMeshRenderer = go->AddComponent<Engine::SkinnedMeshRenderer>();
  holder->type = SkinPartType::Body;
  model->skinPartHolders = {holder};
  go->SetActive(true);

  auto hero = MakeHero();
  hero->characterModel = model;
  // The model was assigned after Init, so the first dressing is asked for by hand. It relies on
  // the saved person starting as Male. No second call follows the change to Female: the saved
  // value's own notification must reskin the hero.
  hero->SetupSkin();
  EXPECT_EQ(holder->SkinnedMeshRenderer()->sharedMesh()->name(), "MaleBody");
  globalData.saveData->selectedPerson.SetValue(PersonType::Female);
  EXPECT_EQ(holder->SkinnedMeshRenderer()->sharedMesh()->name(), "FemaleBody");
}

// Assembles the stack, animator and bubble under an inactive object and adds the Hero last, so
// that everything is in place when the object wakes and Init runs. Callers must check the returned
// hero before using any of the handles.
CarryingHero HeroUnitTest::MakeCarryingHero() {
  auto go = Engine::GameObject::Create("Player");
  go->SetActive(false);
  auto hands = Engine::GameObject::Create("Hands");
  hands->transform()->SetParent(go->transform(), false);
  auto stack = hands->AddComponent<Core::Characters::CharacterItemHolder>();
  for (int i = 0; i < 2; ++i) {
    auto cell = Engine::GameObject::Create("cell");
    cell->transform()->SetParent(hands->transform(), false);
    stack->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
  }
  auto model = Engine::GameObject::Create("Model");
  model->transform()->SetParent(go->transform(), false);
  auto controller = std::make_shared<Engine::AnimatorController>();
  // The tests read this flag by name to tell whether the carry pose is on, so the controller has
  // to declare it.
  controller->AddBool("IsCarrying");
  controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
  model->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
  go->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
  auto bubble = Engine::GameObject::Create("Bubble");
  bubble->transform()->SetParent(go->transform(), false);
  auto warning = bubble->AddComponent<::MaxItemsWarning>();
  auto hero = go->AddComponent<Hero>();
  hero->playerStatsReference = Engine::Assets::AssetReference("T/PlayerStats");
  go->SetActive(true);
  bool ready = false;
  hero->Init([&] { ready = true; });
  // Fatal assertions cannot be used in a function that returns a value, so a failure is recorded
  // here and empty handles are returned. The second condition makes sure the hero uses the stack
  // built above, not merely some stack.
  if (!RunUntil([&] { return ready; }, 1.0) || hero->ItemsHolder() != stack.get()) {
    ADD_FAILURE() << "the hero did not become ready with its stack";
    return {};
  }
  return {hero, stack, warning};
}

TEST_F(HeroUnitTest, TheStackShowsMaxWhenFullUntilAnItemLeavesAndALocationLoadEmptiesIt) {
  ItemData burger;
  Kind(burger, 100, "hero_burger");
  auto [hero, stack, warning] = MakeCarryingHero();
  ASSERT_TRUE(hero);
  std::vector<Engine::Ptr<Core::InteractableItems::Items::Item>> held;
  // Two items fill both cells. The availability notice is raised here by hand after each add, so
  // the second one arrives when no cell is left.
  for (int i = 0; i < 2; ++i) {
    held.push_back(Spawn(burger));
    stack->AddItem(held.back().get());
    stack->InvokeOnItemAvailable(held.back().get());
  }
  auto* animator = hero->animator->animator.get();
  EXPECT_TRUE(animator->GetBool("IsCarrying")) << "the first item starts the carry pose";
  EXPECT_TRUE(warning->IsShown());
  EXPECT_EQ(warning->WarningText(), "max");
  // Longer than the 2 s after which "too heavy" disappears, so this shows that "max" does not run
  // on that timer.
  Advance(3.0);
  EXPECT_TRUE(warning->IsShown()) << "max stays until an item leaves";
  // One of two items remains, so the bubble must go while the carry pose stays.
  stack->RemoveItem(held[1].get());
  EXPECT_FALSE(warning->IsShown());
  EXPECT_TRUE(animator->GetBool("IsCarrying"));

  // Raised directly on the loader, so the reaction is tested without loading a location.
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_TRUE(stack->IsEmpty());
  EXPECT_FALSE(animator->GetBool("IsCarrying")) << "the last item leaving ends the carry pose";
  EXPECT_FALSE(Engine::Pool::IsSpawned(held[0]->gameObject()));
}

// What is offered to a full stack of two equal items, and whether the whole stack should be
// dropped as a result.
struct OfferCase {
  const char* name;
  bool offerOtherKind;
  bool oneHeldIsNonRemovable;
  bool dropped;
};

TEST_F(HeroUnitTest, OfferedAnotherKindTheHeroDropsItsStackUnlessSomethingHeldMustStay) {
  const std::vector<OfferCase> cases = {
      {"another kind", true, false, true},
      {"the same kind", false, false, false},
      {"another kind while a held item is non-removable", true, true, false},
  };
  ItemData burger;
  Kind(burger, 100, "hero_burger");
  ItemData soda;
  Kind(soda, 101, "hero_soda");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [hero, stack, warning] = MakeCarryingHero();
    ASSERT_TRUE(hero);
    std::vector<Engine::Ptr<Core::InteractableItems::Items::Item>> held = {Spawn(burger), Spawn(burger)};
    // Only the second of the two items must stay, yet the case expects both to be kept: one such
    // item holds back the whole drop.
    if (c.oneHeldIsNonRemovable) held[1]->SetLifeCycleType(ItemLifeCycleType::NonAutoRemove);
    for (auto& item : held) stack->AddItem(item.get());
    auto offered = Spawn(c.offerOtherKind ? soda : burger);

    // The reaction happens inside the call. A dropped stack is already empty when the answer is
    // given, so "not full" is expected; a kept one still has both cells taken and answers "full".
    EXPECT_TRUE(stack->DetectIsFull(offered.get()) != c.dropped) << "the check answers after the reaction";
    EXPECT_EQ(stack->IsEmpty(), c.dropped);
    for (auto& item : held) EXPECT_EQ(Engine::Pool::IsSpawned(item->gameObject()), !c.dropped);
    // Each case builds its own hero, so the old one is destroyed and the world stepped once before
    // the next is made.
    Engine::Object::Destroy(hero->gameObject());
    Step(1);
  }
}

TEST_F(HeroUnitTest, TooHeavyShowsForTwoSecondsWhenAnItemDoesNotFitAndATakenToolRaisesNoHands) {
  ItemData burger;
  Kind(burger, 100, "hero_burger");
  auto [hero, stack, warning] = MakeCarryingHero();
  ASSERT_TRUE(hero);
  // Makes the stack compare an item's size with the free cells instead of only asking whether it
  // is full.
  stack->isCheckFreeCellCount = true;
  auto first = Spawn(burger);
  stack->AddItem(first.get());
  auto big = Spawn(burger);
  // One of the two cells is taken, so an item needing 2 does not fit although the stack still has
  // room for a smaller one.
  big->cellSize = 2;

  EXPECT_FALSE(stack->IsCanGetItem(big.get()));
  EXPECT_TRUE(warning->IsShown());
  EXPECT_EQ(warning->WarningText(), "too heavy");
  // 1.9 s and then 2.1 s in total bracket the 2 s for which the text is shown.
  Advance(1.9);
  EXPECT_TRUE(warning->IsShown());
  Advance(0.2);
  EXPECT_FALSE(warning->IsShown()) << "too heavy goes after 2 s";
  EXPECT_FALSE(stack->IsEmpty()) << "the same kind stays in the hands";

  // Refused again to bring the bubble back. No time passes before the check below, so it is the
  // fitting item that hides it, not the timer.
  EXPECT_FALSE(stack->IsCanGetItem(big.get()));
  auto small = Spawn(burger);
  EXPECT_TRUE(stack->IsCanGetItem(small.get()));
  EXPECT_FALSE(warning->IsShown()) << "an item that fits hides the bubble";

  stack->RemoveAll();
  auto* animator = hero->animator->animator.get();
  // The pose must be off after emptying the hands; otherwise the final check would say nothing
  // about the tool.
  ASSERT_FALSE(animator->GetBool("IsCarrying"));
  auto tool = Engine::GameObject::Create("Mop")->AddComponent<Core::InteractableItems::Tools::Tool>();
  tool->Init();
  stack->AddItem(tool.get());
  EXPECT_FALSE(animator->GetBool("IsCarrying")) << "a tool as first item starts no carry pose";
}

TEST_F(HeroUnitTest, RidingAVehicleParentsTheHeroAndHandsItsMotionToTheVehiclesController) {
  auto hero = MakeHero();
  auto seat = Engine::GameObject::Create("Seat");
  seat->transform()->SetPosition(Vector3(5.0f, 0.0f, 5.0f));
  hero->EnterVehicle(seat->transform());
  EXPECT_TRUE(hero->IsOnVehicle());
  EXPECT_EQ(hero->transform()->parent(), seat->transform());
  // The hero sits exactly at the seat's position, without the 0.2 lift of a teleport.
  EXPECT_EQ(hero->transform()->position(), Vector3(5.0f, 0.0f, 5.0f));
  EXPECT_FALSE(hero->DefaultMoveController()->IsEnabled());
  hero->LeaveVehicle();
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_EQ(hero->transform()->parent(), nullptr);
  // Checked without advancing time: leaving a vehicle gives control back at once, unlike a
  // teleport with a delay.
  EXPECT_TRUE(hero->DefaultMoveController()->IsEnabled());
  EXPECT_EQ(hero->CurrentMoveController(), hero->DefaultMoveController());
}

}  // namespace
}  // namespace CharacterTest
