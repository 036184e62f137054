#pragma once
// Synchronous multicast events. Raising iterates over a snapshot of the subscriptions, so handlers
// may subscribe and unsubscribe while it runs (a handler removed during a raise still receives that
// raise, as with multicast delegates). A subscription made for an engine object is skipped once
// that object is destroyed, so an event never keeps a dead subscriber callable.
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
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // An anonymous handler; remove it with the returned id. With an owner, it is skipped once the
  // owner is destroyed and RemoveAll(owner) removes it.
  SubscriptionId Add(Handler handler, const Object* owner = nullptr) {
    auto e = std::make_shared<Entry>();
    e->fn = std::move(handler);
    e->id = detail::NextSubscriptionId();
    e->target = owner;
    if (owner) e->life = owner->lifetime();
    entries_.push_back(e);
    return e->id;
  }

  // A member handler, identified by (target, method) so it can be removed as it was added.
  template <class T, class M>
  SubscriptionId Add(T* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    auto e = std::make_shared<Entry>();
    e->fn = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    e->id = detail::NextSubscriptionId();
    e->target = target;
    e->life = detail::LifetimeOf(target);
    e->SetMethod(method);
    entries_.push_back(e);
    return e->id;
  }

  // Removes the most recent matching subscription; true when one was removed.
  template <class T, class M>
  bool Remove(T* target, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    Entry probe;
    probe.SetMethod(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->target == target && (*it)->SameMethod(probe)) {
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  bool Remove(SubscriptionId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  // Removes every subscription whose target or owner is `target`.
  void RemoveAll(const void* target) {
    std::erase_if(entries_, [target](const std::shared_ptr<Entry>& e) { return e->target == target; });
  }

  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    const size_t count = entries_.size();
    if (count == 0) return;
    // The snapshot of the usual few subscriptions lives on the stack: raising costs no allocation.
    if (count <= kInlineSnapshot) {
      std::array<std::shared_ptr<Entry>, kInlineSnapshot> snapshot;
      std::copy(entries_.begin(), entries_.end(), snapshot.begin());
      for (size_t i = 0; i < count; ++i) Call(*snapshot[i], args...);
      return;
    }
    auto snapshot = entries_;
    for (auto& e : snapshot) Call(*e, args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Handler fn;
    SubscriptionId id = 0;
    const void* target = nullptr;
    std::shared_ptr<Lifetime> life;
    std::array<unsigned char, 16> method{};
    const std::type_info* methodType = nullptr;

    template <class M>
    void SetMethod(M m) {
      static_assert(sizeof(M) <= 16);
      std::memcpy(method.data(), &m, sizeof(M));
      methodType = &typeid(M);
    }
    bool SameMethod(const Entry& o) const { return methodType && o.methodType && *methodType == *o.methodType && method == o.method; }
  };
  static constexpr size_t kInlineSnapshot = 8;
  static void Call(const Entry& e, Args&... args) {
    if (e.life && !e.life->alive) return;
    e.fn(args...);
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace Engine
