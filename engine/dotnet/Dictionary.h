#pragma once
// A hash map whose iteration order is its storage order: entries are appended, and a removal frees
// the entry's slot, which the next insertion reuses (most recently freed first). Code that takes
// "the first entry" of such a map depends on exactly this order.
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary {
  struct Slot {
    std::optional<std::pair<K, V>> entry;
    int nextFree = -1;
  };

 public:
  using value_type = std::pair<K, V>;

  template <bool Const>
  class Iter {
    using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;
    using Ref = std::conditional_t<Const, const value_type&, value_type&>;

   public:
    Iter(Owner* d, size_t i) : d_(d), i_(i) { Skip(); }
    Ref operator*() const { return *d_->slots_[i_].entry; }
    auto* operator->() const { return &*d_->slots_[i_].entry; }
    Iter& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }
    bool operator!=(const Iter& o) const { return i_ != o.i_; }

   private:
    void Skip() {
      while (i_ < d_->slots_.size() && !d_->slots_[i_].entry) ++i_;
    }
    Owner* d_;
    size_t i_;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, slots_.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, slots_.size()); }

  size_t Count() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

  // Adds a new key; false (and no change) when the key is already present.
  bool Add(const K& key, V value) {
    if (index_.count(key)) return false;
    int slot;
    if (freeHead_ >= 0) {
      slot = freeHead_;
      freeHead_ = slots_[static_cast<size_t>(slot)].nextFree;
      slots_[static_cast<size_t>(slot)].nextFree = -1;
    } else {
      slot = static_cast<int>(slots_.size());
      slots_.emplace_back();
    }
    slots_[static_cast<size_t>(slot)].entry.emplace(key, std::move(value));
    index_.emplace(key, slot);
    return true;
  }
  bool TryAdd(const K& key, V value) { return Add(key, std::move(value)); }

  // Sets the value of a key in place (keeping its position), or adds it.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }
  // Reference to the key's value, added with a default value when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    Add(key, V{});
    return *Find(key);
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const int slot = it->second;
    index_.erase(it);
    slots_[static_cast<size_t>(slot)].entry.reset();
    slots_[static_cast<size_t>(slot)].nextFree = freeHead_;
    freeHead_ = slot;
    return true;
  }

  void Clear() {
    slots_.clear();
    index_.clear();
    freeHead_ = -1;
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[static_cast<size_t>(it->second)].entry->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[static_cast<size_t>(it->second)].entry->second;
  }
  bool TryGetValue(const K& key, V& out) const {
    if (const V* v = Find(key)) {
      out = *v;
      return true;
    }
    return false;
  }

  std::vector<K> Keys() const {
    std::vector<K> r;
    for (const auto& e : *this) r.push_back(e.first);
    return r;
  }
  std::vector<V> Values() const {
    std::vector<V> r;
    for (const auto& e : *this) r.push_back(e.second);
    return r;
  }

 private:
  std::vector<Slot> slots_;
  std::unordered_map<K, int, Hash, Eq> index_;
  int freeHead_ = -1;
};

}  // namespace Engine
