#pragma once
// Shows a point's marker when its provider starts giving items and hides it when it starts taking
// them.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemMarker.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::InteractableItems {

class ItemMarkerHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<ItemProvider> itemsProvider;
  Engine::Ptr<ItemMarker> itemMarker;

  // Fills empty references from the children.
  void OnValidate();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ItemsProvider_OnProviderTypeChanged(ItemProvider* provider, ProviderType type);

  Engine::Ptr<ItemProvider> subscribedProvider_;
};

}  // namespace Core::InteractableItems
