#pragma once
// Synchronous multicast events. A raise runs over the subscriptions as they were when it began, so
// handlers may subscribe and unsubscribe while it runs (a handler removed during a raise still
// receives that raise, as with multicast delegates; one added during it does not). A subscription
// made for an engine object is skipped once that object is destroyed, so an event never keeps a
// dead subscriber callable.
//
// The subscriptions lie side by side in one list and a raise walks it in place: raising copies
// nothing. While a raise runs the list is left where it is; removals only mark their entry and
// additions wait beside it, both settled when the outermost raise of the event ends.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

using SubscriptionId = uint64_t;

namespace detail {
inline SubscriptionId NextSubscriptionId() {
  static SubscriptionId next = 1;
  return next++;
}
template <class T>
std::shared_ptr<Lifetime> LifetimeOf(const T* target) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (auto* o = dynamic_cast<const Object*>(target)) return o->lifetime();
  }
  return nullptr;
}
// The raises running on this thread, innermost first, across every event. Nesting is shallow, so
// an event finds its own raises by walking the chain.
struct RaiseFrame {
  const void* event;
  void* state;
  RaiseFrame* outer;
};
inline thread_local RaiseFrame* innermostRaise = nullptr;
inline RaiseFrame* OutermostRaiseOf(const void* event) {
  RaiseFrame* found = nullptr;
  for (RaiseFrame* f = innermostRaise; f; f = f->outer) {
    if (f->event == event) found = f;
  }
  return found;
}
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    // Destroyed by one of its own handlers: the raises still running keep the list until they end.
    if (detail::innermostRaise) {
      if (RaiseState* state = Raising()) {
        state->orphan = std::move(entries_);
        state->orphaned = true;
      }
    }
  }

  // An anonymous handler; remove it with the returned id. With an owner, it is skipped once the
  // owner is destroyed and RemoveAll(owner) removes it.
  SubscriptionId Add(Handler handler, const Object* owner = nullptr) {
    Entry e;
    e.call = &CallFunction;
    e.fn = std::move(handler);
    e.id = detail::NextSubscriptionId();
    e.target = owner;
    if (owner) e.life = owner->lifetime();
    return Push(std::move(e));
  }

  // A member handler, identified by (target, method) so it can be removed as it was added.
  template <class T, class M>
  SubscriptionId Add(T* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    Entry e;
    e.call = &CallMember<T, M>;
    e.id = detail::NextSubscriptionId();
    e.target = target;
    e.life = detail::LifetimeOf(target);
    e.SetMethod(method);
    return Push(std::move(e));
  }

  // Removes the most recent matching subscription; true when one was removed.
  template <class T, class M>
  bool Remove(T* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    Entry probe;
    probe.SetMethod(method);
    const void* key = target;
    auto matches = [&](const Entry& e) { return e.removedAt == 0 && e.target == key && e.SameMethod(probe); };
    RaiseState* state = Raising();
    if (state) {
      for (auto it = state->added.rbegin(); it != state->added.rend(); ++it) {
        if (matches(**it)) return Drop(**it, state);
      }
    }
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (!matches(*it)) continue;
      if (state) return Drop(*it, state);
      entries_.erase(std::next(it).base());
      return true;
    }
    return false;
  }

  bool Remove(SubscriptionId id) {
    RaiseState* state = Raising();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id != id || it->removedAt != 0) continue;
      if (state) return Drop(*it, state);
      entries_.erase(it);
      return true;
    }
    if (state) {
      for (auto& e : state->added) {
        if (e->id == id && e->removedAt == 0) return Drop(*e, state);
      }
    }
    return false;
  }

  // Removes every subscription whose target or owner is `target`.
  void RemoveAll(const void* target) {
    RaiseState* state = Raising();
    if (!state) {
      std::erase_if(entries_, [target](const Entry& e) { return e.target == target; });
      return;
    }
    for (auto& e : entries_) {
      if (e.removedAt == 0 && e.target == target) Drop(e, state);
    }
    for (auto& e : state->added) {
      if (e->removedAt == 0 && e->target == target) Drop(*e, state);
    }
  }

  void Clear() {
    RaiseState* state = Raising();
    if (!state) {
      entries_.clear();
      return;
    }
    for (auto& e : entries_) {
      if (e.removedAt == 0) Drop(e, state);
    }
    for (auto& e : state->added) {
      if (e->removedAt == 0) Drop(*e, state);
    }
  }

  // Where the subscriptions lie (none: null), for fetching them ahead of a raise; only a hint.
  const void* SubscriptionsAddress() const { return entries_.empty() ? nullptr : entries_.data(); }

  size_t Count() const {
    const RaiseState* state = Raising();
    if (!state) return entries_.size();
    size_t count = 0;
    for (const auto& e : entries_) count += e.removedAt == 0 ? 1 : 0;
    for (const auto& e : state->added) count += e->removedAt == 0 ? 1 : 0;
    return count;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) const {
    // Nothing added while raising can be waiting when the list is empty: a raise of an empty list
    // never begins.
    if (entries_.empty()) return;
    detail::RaiseFrame* outermost = detail::innermostRaise ? detail::OutermostRaiseOf(this) : nullptr;
    RaiseState own;
    RaiseState* state = outermost ? static_cast<RaiseState*>(outermost->state) : &own;
    Raise raise(this, state, outermost == nullptr);
    // Neither moves while a raise runs (nor when a handler destroys the event).
    const Entry* entries = entries_.data();
    const size_t count = entries_.size();
    const size_t added = state->added.size();
    const uint32_t start = state->changes;
    for (size_t i = 0; i < count; ++i) {
      const Entry& e = entries[i];
      if (e.removedAt == 0 || e.removedAt > start) Call(e, args...);
    }
    for (size_t i = 0; i < added; ++i) {
      const Entry& e = *state->added[i];
      if (e.removedAt == 0 || e.removedAt > start) Call(e, args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    // What a raise reads comes first.
    void (*call)(const Entry&, Args&...) = nullptr;
    const void* target = nullptr;
    std::shared_ptr<Lifetime> life;
    std::array<unsigned char, 16> method{};
    // Object::DestroyedCount() when the owner was last seen alive: until something is destroyed
    // its lifetime need not be read again.
    mutable uint64_t aliveAt = UINT64_MAX;
    // 0 while subscribed; else the change count of the raise in which it was removed.
    uint32_t removedAt = 0;
    SubscriptionId id = 0;
    Handler fn;
    const std::type_info* methodType = nullptr;

    template <class M>
    void SetMethod(M m) {
      static_assert(sizeof(M) <= 16);
      std::memcpy(method.data(), &m, sizeof(M));
      methodType = &typeid(M);
    }
    bool SameMethod(const Entry& o) const { return methodType && o.methodType && *methodType == *o.methodType && method == o.method; }
  };

  // Kept by the outermost raise of the event, on its stack.
  struct RaiseState {
    // Subscriptions made while raising, each on its own so that none moves while called.
    std::vector<std::unique_ptr<Entry>> added;
    // The list of an event destroyed while raised.
    std::vector<Entry> orphan;
    uint32_t changes = 0;
    bool orphaned = false;
  };

  class Raise {
   public:
    Raise(const Event* event, RaiseState* state, bool outermost)
        : frame_{event, state, detail::innermostRaise}, outermost_(outermost) {
      detail::innermostRaise = &frame_;
    }
    Raise(const Raise&) = delete;
    Raise& operator=(const Raise&) = delete;
    ~Raise() {
      detail::innermostRaise = frame_.outer;
      if (!outermost_) return;
      auto* state = static_cast<RaiseState*>(frame_.state);
      if (state->orphaned) return;
      if (state->changes != 0 || !state->added.empty()) {
        static_cast<const Event*>(frame_.event)->Settle(*state);
      }
    }

   private:
    detail::RaiseFrame frame_;
    bool outermost_;
  };

  static void CallFunction(const Entry& e, Args&... args) { e.fn(args...); }
  template <class T, class M>
  static void CallMember(const Entry& e, Args&... args) {
    M method;
    std::memcpy(&method, e.method.data(), sizeof(M));
    (static_cast<T*>(const_cast<void*>(e.target))->*method)(static_cast<Args>(args)...);
  }
  static void Call(const Entry& e, Args&... args) {
    if (e.life) {
      const uint64_t destroyed = Object::DestroyedCount();
      if (e.aliveAt != destroyed) {
        if (!e.life->alive) return;
        e.aliveAt = destroyed;
      }
    }
    e.call(e, args...);
  }

  RaiseState* Raising() const {
    if (!detail::innermostRaise) return nullptr;
    detail::RaiseFrame* f = detail::OutermostRaiseOf(this);
    return f ? static_cast<RaiseState*>(f->state) : nullptr;
  }

  SubscriptionId Push(Entry&& e) {
    const SubscriptionId id = e.id;
    if (RaiseState* state = Raising()) state->added.push_back(std::make_unique<Entry>(std::move(e)));
    else entries_.push_back(std::move(e));
    return id;
  }

  static bool Drop(Entry& e, RaiseState* state) {
    e.removedAt = ++state->changes;
    return true;
  }

  // The outermost raise has ended: marked entries go, waiting ones join at the end, in order.
  void Settle(RaiseState& state) const {
    if (state.changes != 0) std::erase_if(entries_, [](const Entry& e) { return e.removedAt != 0; });
    for (auto& e : state.added) {
      if (e->removedAt == 0) entries_.push_back(std::move(*e));
    }
    state.added.clear();
    state.changes = 0;
  }

  // Settled by the outermost raise, which runs on a const event.
  mutable std::vector<Entry> entries_;
};

}  // namespace Engine
