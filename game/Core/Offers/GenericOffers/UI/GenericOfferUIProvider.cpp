/*
 * Spawns one offer window and one HUD button from their templates and drives them through static
 * calls that act on the live Instance. The window must be created before it can be shown:
 * ShowOffer queues what CreateOffer spawned. With no Instance the calls do nothing.
 */
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"

#include "game/Core/Offers/Common/OfferScreens.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"
#include "game/Core/Offers/GenericOffers/UI/GenericOfferUI.h"

namespace Core::Offers {

GenericOfferUIProvider::~GenericOfferUIProvider() {
  // A provider destroyed after a newer one has awoken must not clear the newer one's registration.
  if (Instance == this) Instance = nullptr;
}

void GenericOfferUIProvider::CreateOffer(const GenericOfferData& data, ::Core::Helpers::Timer* timer) {
  // While a window exists a further call changes nothing, so new data or another timer does not
  // reach it.
  if (!Instance || Instance->spawnedOffer) return;
  auto window = Screens::Spawn<GenericOfferUI>(Instance->offerUIPrefab, "the generic offer window");
  if (!window) return;
  window->Init(data, timer);
  Instance->spawnedOffer = window;
  Screens::RegisterWindow(Instance->generalOrder, window.get());
}

void GenericOfferUIProvider::CreateButton(::Core::Helpers::Timer* timer) {
  if (!Instance || Instance->spawnedButton) return;
  auto button = Screens::Spawn<GenericOfferButton>(Instance->buttonPrefab, "the generic offer button");
  if (!button) return;
  button->InitializeTimer(timer);
  Instance->spawnedButton = button;
  Screens::RegisterButton(button.get());
  button->Show();
}

void GenericOfferUIProvider::ShowOffer() {
  if (!Instance || !Instance->spawnedOffer) return;
  auto* self = Instance;
  self->QueueWindow(&self->offerUIPrefab, kInternalOrder, self->spawnedOffer, [self] { self->OnShow(); });
}

void GenericOfferUIProvider::HideOffer() {
  if (!Instance) return;
  auto& self = *Instance;
  self.OnHide();
  if (self.spawnedOffer) self.spawnedOffer->Hide();
  // The template's address is the key the window was queued under, so the same address takes it
  // out of the chain.
  self.clearFromChain_.Invoke(&self.offerUIPrefab);
}

void GenericOfferUIProvider::HideAll() {
  if (!Instance) return;
  HideOffer();
  if (Instance->spawnedButton) Instance->spawnedButton->Hide();
  Screens::DespawnWindow(Instance->spawnedOffer);
  Screens::DespawnButton(Instance->spawnedButton);
}

}  // namespace Core::Offers
