#pragma once
// The holder of places and machines: a stack with the transfer areas that move items in and out.
#include <vector>

#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::InteractableItems {

class ItemHolder : public ItemHolderBase {
 public:
  // The transfer areas through which characters put items in or take them out.
  std::vector<Engine::Ptr<ItemProvider>> itemsProviders;

  // The trigger areas of the item providers, in provider order, as a new list.
  std::vector<Engine::Ptr<Core::Interactions::InteractableArea>> InteractableAreas() const;
  void ShowInteractableAreas();
  void HideInteractableAreas(bool immediately);
  // Also lists every provider under the holder that is not listed yet.
  void OnValidate() override;
  // Appends the provider and makes this its holder.
  void AddProvider(ItemProvider* provider);

 protected:
  // Every provider of the list gets this holder as its own.
  void Awake() override;
};

}  // namespace Core::InteractableItems
