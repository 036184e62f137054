#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"

#include "game/Core/Offers/Common/OfferScreens.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferButton.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUI.h"

namespace Core::Offers {

PickOneOfferUIProvider::~PickOneOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void PickOneOfferUIProvider::CreateOffer(const std::vector<PickOneOfferData>& data, ::Core::Helpers::Timer* timer) {
  if (!Instance || Instance->spawnedOffer) return;
  auto& self = *Instance;
  auto window = Screens::Spawn<PickOneOfferUI>(self.offerUIPrefab, "the pick-one offer window");
  if (!window) return;
  window->Init(data, timer);
  self.spawnedOffer = window;
  Screens::RegisterWindow(self.generalOrder, window.get());
}

void PickOneOfferUIProvider::CreateButton(::Core::Helpers::Timer* timer) {
  if (!Instance || Instance->spawnedButton) return;
  auto button = Screens::Spawn<PickOneOfferButton>(Instance->buttonPrefab, "the pick-one offer button");
  if (!button) return;
  button->InitializeTimer(timer);
  Instance->spawnedButton = button;
  Screens::RegisterButton(button.get());
}

void PickOneOfferUIProvider::ShowOffer() {
  if (!Instance || !Instance->spawnedOffer) return;
  auto* self = Instance;
  self->QueueWindow(&self->offerUIPrefab, kInternalOrder, self->spawnedOffer, [self] { self->OnShow(); });
}

void PickOneOfferUIProvider::HideOffer() {
  if (!Instance) return;
  auto& self = *Instance;
  self.OnHide();
  if (self.spawnedOffer) self.spawnedOffer->Hide();
  self.clearFromChain_.Invoke(&self.offerUIPrefab);
}

void PickOneOfferUIProvider::ShowButton() {
  if (Instance && Instance->spawnedButton) Instance->spawnedButton->Show();
}

void PickOneOfferUIProvider::HideButton() {
  if (Instance && Instance->spawnedButton) Instance->spawnedButton->Hide();
}

void PickOneOfferUIProvider::HideAll() {
  if (!Instance) return;
  HideOffer();
  HideButton();
  Screens::DespawnWindow(Instance->spawnedOffer);
  Screens::DespawnButton(Instance->spawnedButton);
}

}  // namespace Core::Offers
