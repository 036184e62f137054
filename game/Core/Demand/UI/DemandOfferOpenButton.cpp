/*
 * Ties the button's click to the provider's show request from Start until OnDestroy, and drops the
 * click while the service reports enough energy.
 */
#include "game/Core/Demand/UI/DemandOfferOpenButton.h"

#include "game/Core/Demand/DemandService.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"

namespace Core::Demand {

void DemandOfferOpenButton::Start() {
  if (openButton) click_ = openButton->onClick.AddListener([this] { OpenButton_OnClick(); }, this);
}

void DemandOfferOpenButton::OnDestroy() {
  if (openButton) openButton->onClick.RemoveListener(click_);
}

void DemandOfferOpenButton::OpenButton_OnClick() {
  auto* service = DemandService::Instance;
  // Without a service the request still goes out.
  if (service && service->HasEnergyToSpawn()) return;
  if (auto& request = ::Core::UI::Providers::DemandEnergyRestoreOfferProvider::TryShowOfferRequest) request();
}

}  // namespace Core::Demand
