#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"

#include "game/Core/Offers/Common/OfferScreens.h"
#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUI.h"

namespace Core::Offers {

namespace {
// Gone from the UI root and destroyed once its fade has ended.
template <class Window>
void FadeAndDespawn(Engine::Ptr<Window>& spawned) {
  if (!spawned) return;
  Engine::Ptr<Window> window = spawned;
  spawned = {};
  window->Hide([window]() mutable {
    if (window) Screens::DespawnWindow(window);
  });
}
}  // namespace

OneTimeOfferUIProvider::~OneTimeOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void OneTimeOfferUIProvider::CreateOffer(const OneTimeOfferData& data) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedOffer) {
    auto window = Screens::Spawn<OneTimeOfferUI>(self.offerUIPrefab, "the one-time offer window");
    if (!window) return;
    window->Init(data);
    self.spawnedOffer = window;
    Screens::RegisterWindow(self.generalOrder, window.get());
  }
  if (!self.spawnedWarning) {
    auto warning = Screens::Spawn<OneTimeOfferWarningUI>(self.warningUIPrefab, "the one-time offer warning");
    if (!warning) return;
    warning->Init(data);
    self.spawnedWarning = warning;
    Screens::RegisterWindow(self.generalOrder, warning.get());
  }
}

void OneTimeOfferUIProvider::ShowOffer() {
  if (!Instance || !Instance->spawnedOffer) return;
  auto* self = Instance;
  self->QueueWindow(&self->offerUIPrefab, kInternalOrder, self->spawnedOffer, [self] { self->OnShow(); });
}

void OneTimeOfferUIProvider::HideOffer() {
  if (!Instance) return;
  auto& self = *Instance;
  self.OnHide();
  if (self.spawnedOffer) self.spawnedOffer->Hide();
  self.clearFromChain_.Invoke(&self.offerUIPrefab);
}

void OneTimeOfferUIProvider::ShowWarning() {
  if (Instance && Instance->spawnedWarning) Instance->spawnedWarning->Show();
}

void OneTimeOfferUIProvider::HideWarning() {
  if (Instance && Instance->spawnedWarning) Instance->spawnedWarning->Hide();
}

void OneTimeOfferUIProvider::HideAll() {
  if (!Instance) return;
  auto& self = *Instance;
  self.OnHide();
  self.clearFromChain_.Invoke(&self.offerUIPrefab);
  FadeAndDespawn(self.spawnedOffer);
  FadeAndDespawn(self.spawnedWarning);
  OnOfferClosed.Invoke();
}

}  // namespace Core::Offers
