#pragma once
// The three chain events every chained provider raises, kept once here: a provider derives from
// this instead of the bare contract and raises them through the protected members.
#include "engine/core/Event.h"
#include "game/Core/UI/UIProvider/IUIChainProvider.h"

namespace Core::UI::Providers {

class UIChainEvents : public IUIChainProvider {
 public:
  Engine::Event<const AddToChainData&>& AddToChain() override { return addToChain_; }
  Engine::Event<IUIChainProvider*>& ContinueChain() override { return continueChain_; }
  Engine::Event<ChainUI>& ClearFromChain() override { return clearFromChain_; }

 protected:
  Engine::Event<const AddToChainData&> addToChain_;
  Engine::Event<IUIChainProvider*> continueChain_;
  Engine::Event<ChainUI> clearFromChain_;
};

}  // namespace Core::UI::Providers
