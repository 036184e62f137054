#pragma once
// The one-time offer's window, and the warning that its close button brings up: the same bundle
// once more, whose own close dismisses the offer.
#include "game/Core/Offers/Common/OfferBundleWindow.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOfferData.h"

namespace Core::Offers {

class OneTimeOfferUI : public OfferBundleWindow {
 public:
  OneTimeOfferUI() { priceTextFormat = "Get {0}"; }
  void Init(const OneTimeOfferData& data) { InitBundle(data.price, data.worth, data.consumableItems); }

 protected:
  void BuildItemView(::Core::ConsumableItems::ConsumableItem* item) override;
  bool RequestPurchase(std::function<void(UICallback)> answer) override;
  void OnCloseTapped() override;
  void CloseAfterPurchase() override;
};

class OneTimeOfferWarningUI : public OneTimeOfferUI {
 public:
  OneTimeOfferWarningUI() { worthTextFormat = "+{0}%"; }

 protected:
  void BuildItemView(::Core::ConsumableItems::ConsumableItem* item) override;
  void OnCloseTapped() override;
};

}  // namespace Core::Offers
