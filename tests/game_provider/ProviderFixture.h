/*
 * Assembles transfer scenes from real holders, items, areas and providers, so that a test states
 * only what matters to it. A typical test makes a holder and a carrier, fills cells through Put,
 * then calls Provider, which wires an area to the holder and registers itself there. Put skips the
 * flight and marks items as landed, whereas items moved by a provider become available only later;
 * LandedCount tells the two states apart. The helpers take cells in slot order, so the order of
 * Put calls decides which item sits first.
 */
#pragma once
// Small scenes for the item provider: holders with cells in a row, items with a height, and a
// character that carries a stack.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "test_support/WorldFixture.h"

namespace ProviderTest {

using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Items::Item;
using Engine::GameObject;
using Engine::Vector3;

// A character reduced to what a transfer needs: a type, a scene object and a stack. Its type is
// the one that Provider lets into its area. Until holder is set, ItemsHolder returns null.
class Carrier : public Engine::Behaviour,
                public Core::Characters::IInteractableObject,
                public Core::Characters::IItemHolderOwner {
 public:
  Engine::Ptr<ItemHolderBase> holder;
  Core::Characters::CharacterType Type() const override { return Core::Characters::CharacterType::Player; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  ItemHolderBase* ItemsHolder() const override { return holder.get(); }
};

class ProviderFixture : public TestSupport::WorldTest {
 protected:
  // Cells at origin + i * step, children of the holder.
  Engine::Ptr<ItemHolder> Holder(const std::string& name, int cells, Vector3 origin = Vector3(0.0f),
                                 Vector3 step = Vector3(1.0f, 0.0f, 0.0f)) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(origin);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < cells; ++i) {
      auto cell = GameObject::Create(name + ".cell" + std::to_string(i));
      cell->transform()->SetParent(go->transform(), false);
      // Relative to the holder: with origin (3, 0, 0) and the default step, cell 1 stands at world
      // x = 4. Slots are pushed in the same order, so the slot index matches the place in the row.
      cell->transform()->SetLocalPosition(step * static_cast<float>(i));
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    return holder;
  }

  Engine::Ptr<Item> NewItem(const std::string& name, ::ItemType kind, float height = 0.5f, int cellSize = 1) {
    auto go = GameObject::Create(name);
    auto item = go->AddComponent<Item>();
    auto bounds = GameObject::Create(name + ".bounds");
    bounds->transform()->SetParent(go->transform(), false);
    // The height is put on a separate child, so the item's own scale stays at 1 and tests can
    // check it.
    bounds->transform()->SetLocalScale(Vector3(1.0f, height, 1.0f));
    item->bounds = Engine::Ptr<Engine::Transform>(bounds->transform());
    item->cellSize = cellSize;
    item->SetType(kind);
    // Comes last, once bounds, cell size and type are set, so that Init works on a complete item.
    item->Init();
    return item;
  }

  // Puts the item in the holder's first empty cell, landed.
  static void Put(ItemHolderBase& holder, Item& item) {
    // The holder must have room, because the slot is looked up and used straight away. Adding
    // comes first, since SlotOf can find the item only once a cell holds it.
    holder.AddItem(&item, false);
    holder.SlotOf(&item)->SetIsItemAvailable(true);
    holder.ResetItemPosition(&item);
  }

  Engine::Ptr<Carrier> NewCarrier(const std::string& name, int cells) {
    // The stack is an object of its own, not a child of the character, so moving the character
    // does not move it. Cells lie 2 apart along z at height 1: cell 2 is at (0, 1, 4).
    auto stack = Holder(name + ".stack", cells, Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 2.0f));
    auto carrier = GameObject::Create(name)->AddComponent<Carrier>();
    carrier->holder = stack;
    return carrier;
  }

  // A provider of the holder with an area that admits the player at once; built inactive so its
  // area is wired when it wakes.
  Engine::Ptr<ItemProvider> Provider(ItemHolder& holder, ProviderType type) {
    auto go = GameObject::Create(holder.gameObject()->name() + ".provider");
    go->SetActive(false);
    auto area = go->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    auto provider = go->AddComponent<ItemProvider>();
    provider->interactableArea = area;
    provider->providerType = type;
    // Linear easing keeps a jump's progress in proportion to the time passed, which makes moments
    // in mid-flight easy to work out.
    provider->jumpCurve = Engine::Tweening::Ease::Linear;
    go->SetActive(true);
    holder.AddProvider(provider.get());
    return provider;
  }

  static int LandedCount(const ItemHolderBase& holder) {
    int landed = 0;
    // A slot holds its item from the moment it is added, before it lands. With two filled slots
    // and one item still flying, the count is 1.
    for (const auto& slot : holder.slots)
      if (slot->item && slot->IsItemAvailable()) ++landed;
    return landed;
  }
};

}  // namespace ProviderTest
