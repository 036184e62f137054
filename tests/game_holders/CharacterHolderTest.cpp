/*
 * Checks what a stack carried by a character adds to a plain holder: slot heights that follow the
 * items below, take and release signals on items that support them, and haptic pulses. Each test
 * builds the stack with the shared shelf helper, then adds, lands and removes items, since the
 * effects hang on different steps of that sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/devices/Haptics.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/InteractableItems/Item_CharacterHandTakeableBehavior.h"
#include "HolderFixture.h"

namespace HolderTests {
namespace {

using Core::Characters::CharacterItemHolder;
using Core::Characters::CharacterType;

class CharacterHolderTest : public HolderFixture {
 protected:
  // An item whose bounds child is `height` tall.
  Ptr<Item> Tall(const std::string& name, float height) {
    // A bounds child is created just when the item has none. The height is the y scale of that
    // child, so it is the value the stack is expected to read.
    auto item = Make(name);
    if (!item->bounds) {
      auto extent = Engine::GameObject::Create("bounds");
      extent->transform()->SetParent(item->transform(), false);
      item->bounds = extent->transform();
    }
    item->bounds->SetLocalScale(Vector3(0.4f, height, 0.4f));
    return item;
  }
  size_t Pulses() { return world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact); }
};

TEST_F(CharacterHolderTest, AfterAReorderEachSlotSitsOnTheItemBelowByThatItemsHeight) {
  auto stack = Shelf<CharacterItemHolder>(5, "Hands");
  // The shelf helper spreads its cells along x. Putting them all at zero means that any offset
  // seen later comes from the reorder.
  for (const auto& cell : stack->slots) cell->transform()->SetLocalPosition(Vector3(0.0f));
  auto gone = Tall("Gone", 1.0f);
  std::vector<Ptr<Item>> held = {gone, Tall("A", 0.3f), Tall("B", 0.5f), Tall("C", 0.4f)};
  for (auto& item : held) {
    stack->AddItem(item.get());
    stack->InvokeOnItemAvailable(item.get());
  }
  // Removing the lowest item triggers the reorder. A is then in slot 0, B stands on A at 0.3, and
  // C stands on B at 0.3 + 0.5 = 0.8. C's own 0.4 goes unused because nothing lies on it.
  stack->RemoveItem(gone.get());
  ASSERT_EQ(Cells(*stack), "A B C - -");
  const float base = stack->slots[0]->transform()->localPosition().y;
  EXPECT_FLOAT_EQ(base, 0.0f) << "slot 0 keeps its place";
  EXPECT_NEAR(stack->slots[1]->transform()->localPosition().y - base, 0.3f, 1e-6f);
  EXPECT_NEAR(stack->slots[2]->transform()->localPosition().y - base, 0.8f, 1e-6f);
  EXPECT_FLOAT_EQ(stack->slots[3]->transform()->localPosition().y, 0.0f) << "empty slots behind the last item stay";
  EXPECT_NEAR(held[3]->transform()->position().y, 0.8f, 1e-6f) << "a landed item rides its slot";
}

TEST_F(CharacterHolderTest, HandTakeableItemsAreTakenWhenAddedAndReleasedWhenRemoved) {
  ItemData cup;
  // The kind in the data and the kind set on the spawned item must agree, so the same number
  // appears in the template below.
  cup.type = static_cast<ItemType>(153);
  cup.itemTemplate = Engine::Template("holders_cup", [](Engine::GameObject& root) {
    root.AddComponent<Item>()->SetType(static_cast<ItemType>(153));
    root.AddComponent<Core::InteractableItems::Items::Item_CharacterHandTakeableBehavior>();
  });
  auto stack = Shelf<CharacterItemHolder>(2, "Hands");
  auto item = Make("Cup", cup);
  auto plain = Make("Box");
  Ptr<Core::InteractableItems::ICharacterHandTakeableBehavior> hand;
  ASSERT_TRUE(item->TryGetInteractableItemsBehavior(hand));
  std::vector<std::string> journal;
  hand->OnTake().Add([&] { journal.push_back("take"); });
  hand->OnRevertTake().Add([&] { journal.push_back("release"); });

  // The cup goes in first and comes out last, so the plain box passes through while the cup is
  // held and must leave the journal alone.
  stack->AddItem(item.get());
  stack->AddItem(plain.get());
  stack->RemoveItem(plain.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"take"})) << "other items are only stacked";
  stack->RemoveItem(item.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"take", "release"}));
}

TEST_F(CharacterHolderTest, OnlyAPlayersStackPulsesOnLandingAndOnRemoval) {
  struct Case {
    CharacterType kind;
    size_t pulses;
  };
  for (const Case& c : {Case{CharacterType::Player, 2u}, Case{CharacterType::None, 0u}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The service belongs to the world and keeps counting across cases, so it is cleared before
    // each one.
    world->System<Engine::HapticsService>().Clear();
    auto stack = Shelf<CharacterItemHolder>(2, "Hands");
    stack->characterType = c.kind;
    auto item = Make("A");
    stack->AddItem(item.get());
    EXPECT_EQ(Pulses(), 0u) << "adding alone is silent";
    stack->InvokeOnItemAvailable(item.get());
    stack->RemoveItem(item.get());
    // For a player, one pulse comes from the landing and one from the removal, which makes 2.
    EXPECT_EQ(Pulses(), c.pulses);
  }
}

}  // namespace
}  // namespace HolderTests
