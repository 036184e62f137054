#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"

#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"

namespace Core::Offers {

void GenericOfferUI::Init(const GenericOfferData& data, ::Core::Helpers::Timer* timer) {
  InitBundle(data.price, data.worth, data.consumableItems);
  InitializeTimer(timer);
  SetIcon(data.sprite);
}

void GenericOfferUI::InitializeTimer(::Core::Helpers::Timer* timer) {
  if (timerUI && timer) timerUI->Init(timer);
}

void GenericOfferUI::SetIcon(std::shared_ptr<const Engine::Rendering::Sprite> sprite) {
  if (icon) icon->SetSprite(std::move(sprite));
}

bool GenericOfferUI::RequestPurchase(std::function<void(UICallback)> answer) {
  if (GenericOfferUIProvider::OnProductRequest.Empty()) return false;
  GenericOfferUIProvider::OnProductRequest.Invoke(answer);
  return true;
}

void GenericOfferUI::OnCloseTapped() { GenericOfferUIProvider::HideOffer(); }

void GenericOfferUI::CloseAfterPurchase() { GenericOfferUIProvider::HideAll(); }

}  // namespace Core::Offers
