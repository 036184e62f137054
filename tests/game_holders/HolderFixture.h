/*
 * Gives the holder tests their building blocks: shelves woken with a complete cell list, items
 * spawned from pooled templates, and two printers that show a holder once in map order and once
 * cell by cell.
 */
#pragma once
// A shelf of named cells one metre apart along x, and items of two kinds made by name, so that
// orders read as strings.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "test_support/WorldFixture.h"

namespace HolderTests {

using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::Items::Item;
using Engine::Ptr;
using Engine::Vector3;

class HolderFixture : public TestSupport::WorldTest {
 protected:
  // The templates are built from the types, so the types must be set first.
  void SetUp() override {
    WorldTest::SetUp();
    box.type = static_cast<ItemType>(150);
    can.type = static_cast<ItemType>(151);
    box.itemTemplate = Template("holders_box", box.type);
    can.itemTemplate = Template("holders_can", can.type);
  }
  static Engine::Template Template(const std::string& key, ItemType kind) {
    // The kind is captured by value because the callback outlives this call.
    return Engine::Template(key, [kind](Engine::GameObject& root) {
      root.AddComponent<Item>()->SetType(kind);
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
    });
  }
  template <class H = ItemHolder>
  Ptr<H> Shelf(int cells, const std::string& name = "Shelf") {
    auto go = Engine::GameObject::Create(name);
    // The holder stays inactive until its cells are in the list, so it wakes with all of them
    // present.
    go->SetActive(false);
    auto holder = go->AddComponent<H>();
    for (int i = 0; i < cells; ++i) {
      auto cell = Engine::GameObject::Create("c" + std::to_string(i));
      cell->transform()->SetParent(go->transform(), false);
      cell->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0.0f, 0.0f));
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    go->SetActive(true);
    return holder;
  }
  Ptr<Item> Make(const std::string& name, const ItemData& data = {}, int cells = 1) {
    // Data without a template falls back to the box, so Make("A") gives a one-cell box.
    const ItemData& kind = data.itemTemplate ? data : box;
    // Items come from the pool, so the name and the cell size are set again on each call.
    auto item = Engine::Pool::Spawn<Item>(kind.itemTemplate, Vector3(0.0f), Engine::Quat::identity);
    item->gameObject()->SetName(name);
    item->Init();
    item->cellSize = cells;
    return item;
  }
  // The held items' names in map order.
  static std::string MapOrder(const ItemHolderBase& holder) {
    std::string out;
    for (const auto& item : holder.Items()) out += (out.empty() ? "" : " ") + item->gameObject()->name();
    return out;
  }
  // Each cell in list order as "-" (empty), its item's name, or "(name)" when reserved for it.
  static std::string Cells(const ItemHolderBase& holder) {
    std::string out;
    for (const auto& cell : holder.slots) {
      if (!out.empty()) out += " ";
      // The reserved test must come before the last branch: a reserved cell also points to an item
      // and would otherwise read as holding it. A two-cell A on five cells prints as "A - - -
      // (A)".
      if (cell->isEmpty) out += "-";
      else if (cell->IsReserved()) out += "(" + (cell->item ? cell->item->gameObject()->name() : std::string()) + ")";
      else out += cell->item->gameObject()->name();
    }
    return out;
  }

  ItemData box;
  ItemData can;
};

}  // namespace HolderTests
