#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::InteractableItems {

std::vector<Engine::Ptr<Core::Interactions::InteractableArea>> ItemHolder::InteractableAreas() const {
  std::vector<Engine::Ptr<Core::Interactions::InteractableArea>> areas;
  for (const auto& provider : itemProviders) {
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

}  // namespace Core::InteractableItems
