#pragma once
// The contract of a provider whose windows wait their turn in the popup chain.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Template.h"

namespace Core::UI::Providers {

class IUIChainProvider {
 public:
  // A window's identity in the chain is its template: all entries of one window kind share it.
  using ChainUI = const Engine::Template*;

  struct AddToChainData {
    AddToChainData(IUIChainProvider* sender, ChainUI chainUI, float order, std::function<void()> mainAction,
                   std::function<void()> interruptAction, std::function<void()> cancelAction)
        : sender(sender),
          chainUI(chainUI),
          order(order),
          mainAction(std::move(mainAction)),
          interruptAction(std::move(interruptAction)),
          cancelAction(std::move(cancelAction)) {}

    IUIChainProvider* sender;
    ChainUI chainUI;
    // Higher is more urgent.
    float order;
    std::function<void()> mainAction;
    std::function<void()> interruptAction;
    std::function<void()> cancelAction;
  };

  virtual ~IUIChainProvider() = default;
  virtual int32_t GeneralOrder() const = 0;
  virtual Engine::Event<const AddToChainData&>& AddToChain() = 0;
  virtual Engine::Event<IUIChainProvider*>& ContinueChain() = 0;
  virtual Engine::Event<ChainUI>& ClearFromChain() = 0;

  // generalOrder + 1 - clamp(internal order, -1, 1): a smaller internal order is more urgent.
  static float ChainPriority(int32_t generalOrder, float internalOrder) {
    return static_cast<float>(generalOrder) + 1.0f - std::clamp(internalOrder, -1.0f, 1.0f);
  }
};

}  // namespace Core::UI::Providers
