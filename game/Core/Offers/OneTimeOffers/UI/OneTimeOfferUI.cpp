#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"

#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"

namespace Core::Offers {

using ::Core::UI::ConsumableItems::ConsumableItemViewBuilder;

void OneTimeOfferUI::BuildItemView(::Core::ConsumableItems::ConsumableItem* item) {
  if (itemsLayout)
    ConsumableItemViewBuilder().Construct(item, itemViewPrefab, itemsLayout->transform()).WithoutCurrencyIcon().WithNameText().AddToList(
        itemsViews);
}

bool OneTimeOfferUI::RequestPurchase(std::function<void(UICallback)> answer) {
  if (OneTimeOfferUIProvider::OnProductRequest.Empty()) return false;
  OneTimeOfferUIProvider::OnProductRequest.Invoke(answer);
  return true;
}

void OneTimeOfferUI::OnCloseTapped() { OneTimeOfferUIProvider::ShowWarning(); }

void OneTimeOfferUI::CloseAfterPurchase() { OneTimeOfferUIProvider::HideAll(); }

void OneTimeOfferWarningUI::BuildItemView(::Core::ConsumableItems::ConsumableItem* item) {
  if (itemsLayout)
    ConsumableItemViewBuilder().Construct(item, itemViewPrefab, itemsLayout->transform()).WithoutCurrencyIcon().AddToList(itemsViews);
}

// The dismissal: the windows go and the offer hears it through OnOfferClosed.
void OneTimeOfferWarningUI::OnCloseTapped() { OneTimeOfferUIProvider::HideAll(); }

}  // namespace Core::Offers
