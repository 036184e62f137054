#include "game/Core/UI/Shop/ShopUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Shop/GemOfferUI.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI::Providers {

ShopUIProvider::~ShopUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void ShopUIProvider::InitShopUI() {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedShopUI) {
    self.spawnedShopUI = Engine::Instantiate<::Core::UI::ShopUI>(self.shopUIPrefab);
    if (!self.spawnedShopUI) return;
    self.spawnedShopUI->ManualAwake();
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedShopUI.get()));
  }
  self.spawnedShopUI->Init();
}

void ShopUIProvider::ShowShopUI() {
  if (!Instance) return;
  auto* self = Instance;
  auto screen = self->spawnedShopUI;
  self->addToChain_.Invoke(AddToChainData(
      self, &self->shopUIPrefab, ChainPriority(self->generalOrder, kInternalOrder),
      [screen] {
        if (!screen) return;
        screen->Show();
        OnMainUIShowed.Invoke();
      },
      [screen] {
        if (screen) screen->Interrupted();
      },
      nullptr));
}

void ShopUIProvider::HideShopUI() {
  if (!Instance || !Instance->spawnedShopUI) return;
  auto* self = Instance;
  auto screen = self->spawnedShopUI;
  screen->Hide([self, screen] {
    if (!screen) return;
    UIRoot::UnregisterUI(static_cast<IUIElement*>(static_cast<Foundation::IConfigurableUIElement*>(screen.get())));
    Engine::Object::Destroy(screen->gameObject());
    if (self->spawnedShopUI.get() == screen.get()) self->spawnedShopUI = {};
  });
  OnMainUIHided.Invoke();
  self->clearFromChain_.Invoke(&self->shopUIPrefab);
}

void ShopUIProvider::ShowShopFirstPurchaseBonus() {
  if (Instance && Instance->spawnedShopUI) Instance->spawnedShopUI->ShowShopFirstPurchaseBonus();
}

void ShopUIProvider::HideShopFirstPurchaseBonus() {
  if (Instance && Instance->spawnedShopUI) Instance->spawnedShopUI->HideFirstPurchaseBonus();
}

void ShopUIProvider::InvokePurchaseRequest(::Core::IAP::ProductData* data, ::Core::Shop::ShopItemData* itemData,
                                           std::function<void(bool)> action) {
  OnPurchaseRequest.Invoke(data, itemData, std::move(action));
}

void ShopUIProvider::InvokeShopCurrencyBarScroll(CurrencyType currencyType) {
  ShopCurrencySection = currencyType;
  OnShopCurrencyBarScroll.Invoke(currencyType);
  OnOpenButtonPressed.Invoke();
}

void ShopUIProvider::InitShopButton(bool isShopEnabled) {
  if (!Instance) return;
  auto& self = *Instance;
  if (!self.spawnedShopButton) {
    self.spawnedShopButton = Engine::Instantiate<::Core::UI::ShopButton>(self.shopOpenButtonUIPrefab);
    if (!self.spawnedShopButton) return;
    self.spawnedShopButton->ManualAwake();
    UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(self.spawnedShopButton.get()));
  }
  self.spawnedShopButton->Init(isShopEnabled);
}

void ShopUIProvider::ShowShopButton() {
  if (Instance && Instance->spawnedShopButton) Instance->spawnedShopButton->Show();
}

void ShopUIProvider::HideShopButton() {
  if (!Instance || !Instance->spawnedShopButton) return;
  auto button = Instance->spawnedShopButton;
  Instance->spawnedShopButton = {};
  button->Hide();
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(button.get()));
  Engine::Object::Destroy(button->gameObject());
}

void ShopUIProvider::OpenButtonUI_RedDotActive(bool isActive) {
  if (Instance && Instance->spawnedShopButton) Instance->spawnedShopButton->ActivateAlert(isActive);
}

void ShopUIProvider::OpenButtonUI_OnPressed() {
  ShopCurrencySection = CurrencyType::None;
  OnOpenButtonPressed.Invoke();
}

void ShopUIProvider::InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> resultCallback) {
  if (!Instance || !::Infrastructure::Services::InternetStatus::IsConnected()) return;
  auto& self = *Instance;
  if (!self.spawnedGemOfferUI) self.spawnedGemOfferUI = SpawnWindow<::Core::UI::GemOfferUI>(self.gemOfferUIPrefab, self.generalOrder);
  if (!self.spawnedGemOfferUI) {
    Engine::Log::Error("ShopUIProvider has no gem offer template; the gem offer is not shown.");
    return;
  }
  self.spawnedGemOfferUI->Init(requiredGems, std::move(resultCallback));
}

void ShopUIProvider::ShowGemOfferUI() {
  if (Instance && Instance->spawnedGemOfferUI) Instance->spawnedGemOfferUI->Show();
}

void ShopUIProvider::HideGemOfferUI() {
  if (!Instance || !Instance->spawnedGemOfferUI) return;
  auto* self = Instance;
  auto window = self->spawnedGemOfferUI;
  window->Hide([self, window] { Despawn(self->spawnedGemOfferUI, window.get()); });
}

}  // namespace Core::UI::Providers
