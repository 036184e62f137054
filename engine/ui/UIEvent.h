#pragma once
// The listener list of a widget (a button's click, a toggle's or slider's value change). It is an
// engine event with the listener vocabulary widget code uses: AddListener / RemoveListener.
#include <functional>

#include "engine/core/Event.h"

namespace Engine::UI {

template <class... Args>
class UIEvent : public Event<Args...> {
 public:
  using Base = Event<Args...>;
  using typename Base::Handler;

  SubscriptionId AddListener(Handler handler, const Object* owner = nullptr) { return Base::Add(std::move(handler), owner); }
  template <class T, class M>
  SubscriptionId AddListener(T* target, M method) {
    return Base::Add(target, method);
  }
  bool RemoveListener(SubscriptionId id) { return Base::Remove(id); }
  template <class T, class M>
  bool RemoveListener(T* target, M method) {
    return Base::Remove(target, method);
  }
  void RemoveAllListeners() { Base::Clear(); }
  size_t listenerCount() const { return Base::Count(); }
};

}  // namespace Engine::UI
