/*
 * Runs the offer panel only while the remote data switches review mode on; otherwise the panel is
 * deactivated. ManualAwake attaches the listeners once, then sets each button from its offer's
 * current state. Later changes arrive through the provider's added and removed events, which
 * SetButton turns into showing or hiding. Unsubscribe undoes the wiring and is run by the
 * destructor, since the handlers hold this object.
 */
#include "game/Core/Shop/ShopOffersPanel.h"

#include "engine/ui/Selectable.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/IAP/Offers/IAPOffer.h"
#include "game/Core/IAP/Offers/IAPOffersProvider.h"
#include "game/Core/IAP/Offers/ITimerOwner.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

ShopOffersPanel::~ShopOffersPanel() { Unsubscribe(); }

void ShopOffersPanel::ManualAwake() {
  auto* iap = ::Core::IAP::IAPProvider::Instance;
  if (!iap || !iap->RemoteData().reviewModeEnabled) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // A repeated ManualAwake adds no second set of listeners but still brings the buttons up to date
  // below.
  if (!subscribed_) {
    subscribed_ = true;
    for (const auto& button : offersButtons)
      if (button) button->onClick.AddListener(this, &ShopOffersPanel::CloseShop);
    offers_ = ::Infrastructure::Services::Service::Find<::Core::IAP::IAPOffersProvider>();
    if (offers_) {
      offers_->OnOfferAdded.Add([this](::Core::IAP::IAPOffer* offer) { SetButton(offer, true); }, this);
      offers_->OnOfferRemoved.Add([this](::Core::IAP::IAPOffer* offer) { SetButton(offer, false); }, this);
    }
  }
  SetUpButtons();
}

void ShopOffersPanel::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  for (const auto& button : offersButtons)
    if (button) button->onClick.RemoveListener(this, &ShopOffersPanel::CloseShop);
  // offers_ is a raw pointer that does not keep the provider alive, so it is used only if the
  // registered service is still that same object.
  if (offers_ && ::Infrastructure::Services::Service::Find<::Core::IAP::IAPOffersProvider>() == offers_) {
    offers_->OnOfferAdded.RemoveAll(this);
    offers_->OnOfferRemoved.RemoveAll(this);
  }
  offers_ = nullptr;
}

void ShopOffersPanel::SetUpButtons() {
  for (const auto& entry : offersData) {
    if (!entry.offer || !entry.button) continue;
    // An offer with a timer shares it with the first component on its button that can hold one.
    if (auto* owner = dynamic_cast<::Core::IAP::ITimerOwner*>(entry.offer.get()))
      for (const auto& component : entry.button->GetComponents<Engine::Component>())
        if (auto* shown = dynamic_cast<::Core::IAP::ITimerOwner*>(component.get())) {
          shown->InitializeTimer(owner->Timer());
          break;
        }
    entry.button->SetActive(entry.offer->IsActive());
  }
}

void ShopOffersPanel::SetButton(::Core::IAP::IAPOffer* offer, bool active) {
  if (!offer) return;
  // Offers are matched by id, not by pointer, and the search ends at the first match.
  for (const auto& entry : offersData)
    if (entry.offer && entry.offer->UniqueID() == offer->UniqueID()) {
      if (entry.button) entry.button->SetActive(active);
      return;
    }
}

void ShopOffersPanel::CloseShop() { ::Core::UI::Providers::ShopUIProvider::HideShopUI(); }

void ShopOffersPanel::CollectButtons() {
  offersButtons = gameObject()->GetComponentsInChildren<Engine::UI::Button>(true);
}

}  // namespace Core::Shop
