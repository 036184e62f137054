#pragma once
// One machine's input holders, main holder first. Iterating walks a snapshot, so changing Children
// while a walk is under way does not disturb it.
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "game/Core/Interactable/Helper/GroupProduceMachine/ItemHolderGraphEnumerator.h"

namespace Core::Interactable {

class ItemHolderGraph {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using HolderPtr = Engine::Ptr<ItemHolderBase>;

  HolderPtr Root;
  std::vector<HolderPtr> Children;

  ItemHolderGraph() = default;
  explicit ItemHolderGraph(HolderPtr root) : Root(std::move(root)) {}

  ItemHolderGraphEnumerator GetEnumerator() const { return ItemHolderGraphEnumerator(Snapshot()); }

  // Range-for support over a snapshot held by the iterator.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = HolderPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const HolderPtr*;
    using reference = const HolderPtr&;

    iterator() = default;
    explicit iterator(std::shared_ptr<ItemHolderGraphEnumerator> e) : e_(std::move(e)) {
      if (e_ && !e_->MoveNext()) e_.reset();
    }
    reference operator*() const { return e_->Current(); }
    pointer operator->() const { return &e_->Current(); }
    iterator& operator++() {
      if (e_ && !e_->MoveNext()) e_.reset();
      return *this;
    }
    bool operator==(const iterator& o) const { return e_ == o.e_; }

   private:
    std::shared_ptr<ItemHolderGraphEnumerator> e_;
  };
  iterator begin() const { return iterator(std::make_shared<ItemHolderGraphEnumerator>(Snapshot())); }
  iterator end() const { return iterator(); }

 private:
  std::vector<HolderPtr> Snapshot() const {
    std::vector<HolderPtr> list;
    list.reserve(Children.size() + 1);
    list.push_back(Root);
    list.insert(list.end(), Children.begin(), Children.end());
    return list;
  }
};

}  // namespace Core::Interactable
