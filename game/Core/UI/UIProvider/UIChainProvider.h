#pragma once
// The popup chain: shows one queued window at a time, the most urgent first; a strictly more
// urgent entry pushes the shown one aside, and the chain moves on when the shown window is cleared.
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Core/UI/UIProvider/IUIChainProvider.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class UIChainProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  using Entry = std::shared_ptr<IUIChainProvider::AddToChainData>;

  // The chained provider assets, as authored.
  std::vector<Engine::Ptr<Engine::DataAsset>> allUIChainProviders_Editor;
  std::vector<IUIChainProvider*> allUIChainProviders;
  // Sorted by order, highest first; equal orders keep their arrival order. Entries are shared so
  // an action that raises chain events never works on an entry removed meanwhile.
  std::vector<Entry> uiChain;
  Entry curActionData;

  ~UIChainProvider() override;

  // Authoring tool: lists every given project asset that is a chain provider, in the given order.
  void FindAllChainProviders(const std::vector<Engine::Ptr<Engine::DataAsset>>& projectAssets);
  // Authoring check: drops listed entries that are gone or are no chain providers.
  void OnValidate();

  // Empties the queue and subscribes to every listed provider, once per provider however often it runs.
  void ManualAwake() override;

 private:
  void Unsubscribe();
  void Provider_AddToChain(const IUIChainProvider::AddToChainData& data);
  void Provider_ContinueChain(IUIChainProvider* sender);
  void Provider_ClearFromChain(IUIChainProvider::ChainUI chainUI);
  void NextAction();
};

}  // namespace Core::UI::Providers
