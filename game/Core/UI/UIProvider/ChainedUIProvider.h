#pragma once
// A provider that is one instance, woken once, whose windows block while shown and queue in the
// popup chain under its generalOrder: the instance, the order and the chain's three requests.
// `Derived` declares `int generalOrder` with its own default and lets the instance go in its
// destructor.
#include <cstdint>
#include <functional>
#include <utility>

#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

template <class Derived>
class ChainedUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static inline Derived* Instance = nullptr;

  void ManualAwake() override { Instance = static_cast<Derived*>(this); }
  int32_t GeneralOrder() const override { return static_cast<const Derived*>(this)->generalOrder; }

  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain(ChainUI chainUI) { clearFromChain_.Invoke(chainUI); }

 protected:
  // Queues an entry at `priority`; nothing while no chain listens.
  void AddToChainAt(float priority, ChainUI chainUI, std::function<void()> mainAction,
                    std::function<void()> interruptAction, std::function<void()> cancelAction) {
    if (addToChain_.Empty()) return;
    addToChain_.Invoke(AddToChainData(this, chainUI, priority, std::move(mainAction), std::move(interruptAction),
                                      std::move(cancelAction)));
  }
};

}  // namespace Core::UI::Providers
