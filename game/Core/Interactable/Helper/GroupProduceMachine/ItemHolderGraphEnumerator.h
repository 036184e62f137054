/*
 * Walks its own list of holders with a cursor that rests before the first entry, so MoveNext must
 * return true before Current may be read.
 */
#pragma once
// Steps through a snapshot of a holder graph: root first, then the children in order.
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/InvalidOperationException.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable {

class ItemHolderGraphEnumerator {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  std::vector<Engine::Ptr<ItemHolderBase>> holders;
  int position = -1;

  explicit ItemHolderGraphEnumerator(std::vector<Engine::Ptr<ItemHolderBase>> list) : holders(std::move(list)) {}
  ~ItemHolderGraphEnumerator() { Dispose(); }

  bool MoveNext() {
    ++position;
    return position < static_cast<int>(holders.size());
  }
  void Reset() { position = -1; }
  void Dispose() { position = -1; }

  // Throws outside the list: with two holders, positions 0 and 1 can be read, while -1 and 2
  // throw. The reference points into holders and lasts only until that vector changes.
  const Engine::Ptr<ItemHolderBase>& Current() const {
    if (position < 0 || position >= static_cast<int>(holders.size()))
      throw InvalidOperationException("Enumeration has either not started or has already finished.");
    return holders[static_cast<size_t>(position)];
  }
};

}  // namespace Core::Interactable
