#pragma once
// The three chain events every chained provider raises, kept once here: a provider derives from
// this instead of the bare contract and raises them through the protected members.
#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "game/Core/UI/UIProvider/IUIChainProvider.h"

namespace Core::UI::Providers {

class UIChainEvents : public IUIChainProvider {
 public:
  Engine::Event<const AddToChainData&>& AddToChain() override { return addToChain_; }
  Engine::Event<IUIChainProvider*>& ContinueChain() override { return continueChain_; }
  Engine::Event<ChainUI>& ClearFromChain() override { return clearFromChain_; }

 protected:
  // Queues a window under its template: its turn shows it and then runs `shown`; a more urgent
  // window interrupts it. A window gone before its turn shows nothing.
  template <class Window>
  void QueueWindow(ChainUI chainUI, float internalOrder, Engine::Ptr<Window> window, std::function<void()> shown = {}) {
    addToChain_.Invoke(AddToChainData(
        this, chainUI, ChainPriority(GeneralOrder(), internalOrder),
        [window, shown = std::move(shown)] {
          if (!window) return;
          window->Show();
          if (shown) shown();
        },
        [window] {
          if (window) window->Interrupted();
        },
        nullptr));
  }

  Engine::Event<const AddToChainData&> addToChain_;
  Engine::Event<IUIChainProvider*> continueChain_;
  Engine::Event<ChainUI> clearFromChain_;
};

}  // namespace Core::UI::Providers
