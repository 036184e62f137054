/*
 * Merges the events of many providers into one sorted queue and runs the actions of its head.
 * ManualAwake turns the authored assets into provider pointers and subscribes three handlers to
 * each; the handlers edit uiChain and curActionData and leave the choice of the next window to
 * NextAction. The shown entry stays in uiChain while curActionData also points to it, so a removal
 * has to deal with both.
 */
#include "game/Core/UI/UIProvider/UIChainProvider.h"

#include <algorithm>

#include "game/Extensions/EditorTools.h"

namespace Core::UI::Providers {

UIChainProvider::~UIChainProvider() { Unsubscribe(); }

void UIChainProvider::Unsubscribe() {
  for (IUIChainProvider* provider : allUIChainProviders) {
    provider->AddToChain().RemoveAll(this);
    provider->ContinueChain().RemoveAll(this);
    provider->ClearFromChain().RemoveAll(this);
  }
}

void UIChainProvider::FindAllChainProviders(const std::vector<Engine::Ptr<Engine::DataAsset>>& projectAssets) {
  allUIChainProviders_Editor.clear();
  for (const auto& asset : projectAssets)
    if (dynamic_cast<IUIChainProvider*>(asset.get())) allUIChainProviders_Editor.push_back(asset);
  EditorTools::SetDirty(this);
}

void UIChainProvider::OnValidate() {
  std::erase_if(allUIChainProviders_Editor,
                [](const Engine::Ptr<Engine::DataAsset>& asset) { return !dynamic_cast<IUIChainProvider*>(asset.get()); });
}

void UIChainProvider::ManualAwake() {
  uiChain.clear();
  curActionData.reset();
  // Must run before the list is cleared, since it walks that list; otherwise a second awake would
  // leave old handlers attached and events would arrive twice.
  Unsubscribe();
  allUIChainProviders.clear();
  for (const auto& asset : allUIChainProviders_Editor) {
    auto* provider = dynamic_cast<IUIChainProvider*>(asset.get());
    if (!provider) continue;
    if (std::find(allUIChainProviders.begin(), allUIChainProviders.end(), provider) != allUIChainProviders.end())
      continue;
    allUIChainProviders.push_back(provider);
  }
  for (IUIChainProvider* provider : allUIChainProviders) {
    provider->AddToChain().Add(this, &UIChainProvider::Provider_AddToChain);
    provider->ContinueChain().Add(this, &UIChainProvider::Provider_ContinueChain);
    provider->ClearFromChain().Add(this, &UIChainProvider::Provider_ClearFromChain);
  }
}

void UIChainProvider::Provider_AddToChain(const IUIChainProvider::AddToChainData& data) {
  uiChain.push_back(std::make_shared<IUIChainProvider::AddToChainData>(data));
  std::stable_sort(uiChain.begin(), uiChain.end(), [](const Entry& a, const Entry& b) { return a->order > b->order; });
  NextAction();
}

void UIChainProvider::Provider_ContinueChain(IUIChainProvider* /*sender*/) {
  if (curActionData) {
    // Matches the shared entry itself, not its chainUI, so a second entry queued for the same
    // window keeps its place.
    auto it = std::find(uiChain.begin(), uiChain.end(), curActionData);
    if (it != uiChain.end()) uiChain.erase(it);
  }
  curActionData.reset();
  NextAction();
}

void UIChainProvider::Provider_ClearFromChain(IUIChainProvider::ChainUI chainUI) {
  std::erase_if(uiChain, [chainUI](const Entry& e) { return e->chainUI == chainUI; });
  if (curActionData) {
    if (curActionData->chainUI != chainUI) return;
    // The current entry is emptied before the action runs, so chain events raised from inside it
    // find nothing shown.
    Entry cancelled = std::move(curActionData);
    curActionData.reset();
    if (cancelled->cancelAction) cancelled->cancelAction();
  }
  NextAction();
}

void UIChainProvider::NextAction() {
  if (uiChain.empty()) return;
  Entry head = uiChain.front();
  if (head == curActionData) return;
  if (curActionData) {
    // An equal order waits its turn. An interrupted entry stays in uiChain, so its mainAction runs
    // again once it is back at the head.
    if (!(curActionData->order < head->order)) return;
    Entry interrupted = curActionData;
    if (interrupted->interruptAction) interrupted->interruptAction();
  }
  // Set before the action runs: a nested NextAction then sees this head as current and does not
  // start it twice.
  curActionData = head;
  if (head->mainAction) head->mainAction();
}

}  // namespace Core::UI::Providers
