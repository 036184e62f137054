/*
 * Ties a holder to its item providers. `Awake` and `AddProvider` hand each provider this holder,
 * and the area calls reach the trigger areas through the same provider list.
 */
#include "game/Core/InteractableItems/ItemHolder.h"

#include <algorithm>

namespace Core::InteractableItems {

std::vector<Engine::Ptr<Core::Interactions::InteractableArea>> ItemHolder::InteractableAreas() const {
  std::vector<Engine::Ptr<Core::Interactions::InteractableArea>> areas;
  for (const auto& provider : itemsProviders) {
    if (provider && provider->interactableArea) areas.push_back(provider->interactableArea);
  }
  return areas;
}

void ItemHolder::ShowInteractableAreas() {
  for (const auto& area : InteractableAreas()) area->Show();
}

void ItemHolder::HideInteractableAreas(bool immediately) {
  for (const auto& area : InteractableAreas()) {
    if (immediately) area->HideImmediately();
    else area->Hide();
  }
}

void ItemHolder::OnValidate() {
  ItemHolderBase::OnValidate();
  for (const auto& provider : GetComponentsInChildren<ItemProvider>(true)) {
    // Only unlisted providers are appended, so an order set by hand survives and repeated
    // validation adds nothing twice.
    if (std::find(itemsProviders.begin(), itemsProviders.end(), provider) == itemsProviders.end()) itemsProviders.push_back(provider);
  }
}

void ItemHolder::AddProvider(ItemProvider* provider) {
  if (!provider) return;
  itemsProviders.emplace_back(provider);
  // A provider added after `Awake` missed the loop there, so it gets its holder here.
  provider->Init(this);
}

void ItemHolder::Awake() {
  ItemHolderBase::Awake();
  for (const auto& provider : itemsProviders) {
    if (provider) provider->Init(this);
  }
}

}  // namespace Core::InteractableItems
