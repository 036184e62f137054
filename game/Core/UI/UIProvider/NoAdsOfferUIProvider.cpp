/*
 * Runs the purchase window and HUD button of one offer through static calls on the live Instance.
 * Initialize has to come first: it makes the window, and Show, Hide and SetPrice quietly do
 * nothing without one. Show does not open the window itself but hands the popup chain callbacks to
 * run when its turn comes. The button is independent of that and is made on its first ShowButton.
 */
#include "game/Core/UI/UIProvider/NoAdsOfferUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/Offers/NoAdsOfferButton.h"
#include "game/Core/UI/Offers/NoAdsOfferUI.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

namespace Core::UI::Providers {

using ::Core::UI::NoAdsOfferButton;
using ::Core::UI::NoAdsOfferUI;

NoAdsOfferUIProvider::~NoAdsOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void NoAdsOfferUIProvider::Initialize(uint64_t gemsValue, std::function<void()> onPurchaseRequestCallback) {
  if (!Instance) {
    Engine::Log::Warning("NoAdsOfferUIProvider is not awake; the no-ads offer is not made.");
    return;
  }
  auto& self = *Instance;
  // A repeated call keeps the live window and only replaces its gems and purchase callback.
  if (!self.spawnedOfferUI) self.spawnedOfferUI = SpawnWindow<NoAdsOfferUI>(self.offerUIPrefab, self.generalOrder, false);
  if (!self.spawnedOfferUI) {
    Engine::Log::Error("NoAdsOfferUIProvider has no window template; the no-ads offer is not made.");
    return;
  }
  self.gemsValue = gemsValue;
  self.spawnedOfferUI->SetGemsValue(gemsValue);
  self.spawnedOfferUI->Init(std::move(onPurchaseRequestCallback));
}

void NoAdsOfferUIProvider::Show(uint64_t gemsValue) {
  if (!Instance || !Instance->spawnedOfferUI) return;
  auto* self = Instance;
  self->gemsValue = gemsValue;
  auto window = self->spawnedOfferUI;
  self->addToChain_.Invoke(AddToChainData(
      self, &self->offerUIPrefab, ChainPriority(self->generalOrder, kInternalOrder),
      [window, gemsValue] {
        if (!window) return;
        window->SetGemsValue(gemsValue);
        window->Show();
      },
      [window] {
        if (window) window->Interrupted();
      },
      nullptr));
}

void NoAdsOfferUIProvider::Hide() {
  if (!Instance || !Instance->spawnedOfferUI) return;
  Instance->spawnedOfferUI->Hide();
  // Also removes an entry that is still waiting, which would otherwise open the window after it
  // was hidden.
  Instance->clearFromChain_.Invoke(&Instance->offerUIPrefab);
}

void NoAdsOfferUIProvider::SetPrice(const std::string& price) {
  if (Instance && Instance->spawnedOfferUI) Instance->spawnedOfferUI->SetPriceText(price);
}

void NoAdsOfferUIProvider::ShowButton() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedOfferButton) self.spawnedOfferButton = SpawnOnScreen<NoAdsOfferButton>(self.offerButtonPrefab, OnScreenAwake::AfterRegister);
  if (self.spawnedOfferButton) self.spawnedOfferButton->Show();
}

void NoAdsOfferUIProvider::HideButton() {
  if (Instance && Instance->spawnedOfferButton) Instance->spawnedOfferButton->Hide();
}

void NoAdsOfferUIProvider::HideAll() {
  if (!Instance) return;
  // Hide must run before the window is despawned: it returns early without a live window, and the
  // chain entry would stay behind.
  Hide();
  HideButton();
  Despawn(Instance->spawnedOfferUI);
  Despawn(Instance->spawnedOfferButton);
}

}  // namespace Core::UI::Providers
