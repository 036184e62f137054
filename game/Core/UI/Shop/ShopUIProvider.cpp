#include "game/Core/UI/Shop/ShopUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/Shop/ShopButton.h"
#include "game/Core/UI/Shop/ShopUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI::Providers {

ShopUIProvider::~ShopUIProvider() {
  closeCall.Kill(false);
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

void ShopUIProvider::InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> callback) {
  if (!Instance) return;
  Instance->requiredGems = requiredGems;
  Instance->gemOfferCallback = std::move(callback);
}

void ShopUIProvider::ShowGemOfferUI() {
  if (!Instance || !::Infrastructure::Services::InternetStatus::IsConnected()) return;
  Instance->isGemOfferShown = true;
}

void ShopUIProvider::HideGemOfferUI() {
  if (Instance) Instance->isGemOfferShown = false;
}

void ShopUIProvider::GemOfferPurchased() {
  if (!Instance || !Instance->isGemOfferShown) return;
  ShopUIProvider* self = Instance;
  self->closeCall.Kill(false);
  self->closeCall = Engine::Tweening::DOVirtual::DelayedCall(kCloseAfterPurchase, [] {
    if (!Instance) return;
    Instance->isGemOfferShown = false;
    auto callback = std::move(Instance->gemOfferCallback);
    Instance->gemOfferCallback = nullptr;
    if (callback) callback(true);
  });
}

}  // namespace Core::UI::Providers
