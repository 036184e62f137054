/*
 * Follows the provider's type changes while enabled and turns them into marker animations. The
 * type already set when this is enabled is not applied; only later changes are.
 */
#include "game/Core/InteractableItems/ItemMarkerHelper.h"

namespace Core::InteractableItems {

void ItemMarkerHelper::OnValidate() {
  if (!itemsProvider) itemsProvider = GetComponentInChildren<ItemProvider>();
  if (!itemMarker) itemMarker = GetComponentInChildren<ItemMarker>();
}

void ItemMarkerHelper::OnEnable() {
  // Remembered so that OnDisable unsubscribes from this provider even if the field is reassigned
  // meanwhile.
  subscribedProvider_ = itemsProvider;
  if (subscribedProvider_) subscribedProvider_->OnProviderTypeChanged.Add(this, &ItemMarkerHelper::ItemsProvider_OnProviderTypeChanged);
}

void ItemMarkerHelper::OnDisable() {
  if (subscribedProvider_)
    subscribedProvider_->OnProviderTypeChanged.Remove(this, &ItemMarkerHelper::ItemsProvider_OnProviderTypeChanged);
  subscribedProvider_ = nullptr;
}

void ItemMarkerHelper::ItemsProvider_OnProviderTypeChanged(ItemProvider*, ProviderType type) {
  if (!itemMarker) return;
  if (type == ProviderType::Output) itemMarker->Show();
  if (type == ProviderType::Input) itemMarker->Hide();
}

}  // namespace Core::InteractableItems
