#pragma once
// One subscription of a step to an item holder's event, dropped by Stop or when the watch goes.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

class StepHolderWatch {
 public:
  using HolderEvent = Engine::Event<::Core::InteractableItems::ItemHolderBase*, ::Core::InteractableItems::Items::Item*>;
  using Holder = ::Core::InteractableItems::ItemHolderBase;
  using Which = HolderEvent Holder::*;

  StepHolderWatch() = default;
  StepHolderWatch(const StepHolderWatch&) = delete;
  StepHolderWatch& operator=(const StepHolderWatch&) = delete;
  ~StepHolderWatch() { Stop(); }

  void Watch(::Core::InteractableItems::ItemHolderBase* holder, Which which, std::function<void()> handler) {
    Stop();
    if (!holder) return;
    holder_ = holder;
    which_ = which;
    id_ = (holder->*which).Add([handler = std::move(handler)](::Core::InteractableItems::ItemHolderBase*,
                                                             ::Core::InteractableItems::Items::Item*) { handler(); });
  }
  void Stop() {
    if (holder_ && which_) ((*holder_).*which_).Remove(id_);
    holder_ = {};
    which_ = nullptr;
    id_ = 0;
  }

 private:
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> holder_;
  Which which_ = nullptr;
  Engine::SubscriptionId id_ = 0;
};

// True when no cell of the holder holds an item (a missing holder holds none).
inline bool HolderIsEmpty(const ::Core::InteractableItems::ItemHolderBase* holder) {
  return !holder || holder->GetFirstSlotWithItem() == nullptr;
}

}  // namespace Core::Interactable::InteractionBehavior
