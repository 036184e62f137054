#pragma once
// The shop's screens and its message hub: the shop screen waits its turn in the popup chain, the
// HUD button opens it, and the screen's and widgets' intents come back out as static events the
// shop controller listens to. A feature short of gems asks for the gem offer window for that many
// (online only) and hears back when a gem pack was bought there.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::IAP {
class ProductData;
}
namespace Core::Shop {
class ShopItemData;
}
namespace Core::UI {
class GemOfferUI;
class ShopButton;
class ShopUI;
}  // namespace Core::UI

namespace Core::UI::Providers {

class ShopUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  using CurrencyType = ::Infrastructure::Currencies::CurrencyType;
  static constexpr float kInternalOrder = 0.1f;
  static inline ShopUIProvider* Instance = nullptr;

  int generalOrder = 7;
  Engine::Template shopUIPrefab;
  Engine::Template shopOpenButtonUIPrefab;
  Engine::Template gemOfferUIPrefab;
  Engine::Ptr<::Core::UI::ShopUI> spawnedShopUI;
  Engine::Ptr<::Core::UI::ShopButton> spawnedShopButton;
  Engine::Ptr<::Core::UI::GemOfferUI> spawnedGemOfferUI;
  // The section the shop screen scrolls to when it opens.
  static inline CurrencyType ShopCurrencySection = CurrencyType::None;

  static inline Engine::Event<> OnMainUIShowed;
  static inline Engine::Event<> OnMainUIHided;
  static inline Engine::Event<> OnMoneyOffersRefreshed;
  static inline Engine::Event<CurrencyType> OnShopCurrencyBarScroll;
  static inline Engine::Event<::Core::IAP::ProductData*, ::Core::Shop::ShopItemData*, std::function<void(bool)>> OnPurchaseRequest;
  static inline Engine::Event<> OnOpenButtonPressed;
  static inline Engine::Event<> OnCloseButtonPressed;
  static inline Engine::Event<bool> OnOpenButtonRedDotStateChange;

  ~ShopUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  // The shop screen.
  static void InitShopUI();
  static void ShowShopUI();
  static void HideShopUI();
  static void ShowShopFirstPurchaseBonus();
  static void HideShopFirstPurchaseBonus();
  static void OnShopCloseButtonPressed() { OnCloseButtonPressed.Invoke(); }
  static void OnShopMoneyOffersRefreshed() { OnMoneyOffersRefreshed.Invoke(); }
  static void InvokePurchaseRequest(::Core::IAP::ProductData* data, ::Core::Shop::ShopItemData* itemData,
                                    std::function<void(bool)> action);
  // Sends the player to the section of a currency that is short: stored first, so a screen
  // already open and one opened by the request both scroll there.
  static void InvokeShopCurrencyBarScroll(CurrencyType currencyType);

  // The HUD button.
  static void InitShopButton(bool isShopEnabled);
  static void ShowShopButton();
  static void HideShopButton();
  static void OpenButtonUI_RedDotActive(bool isActive);
  static void OpenButtonUI_OnPressed();
  static void OpenButtonUI_OnRedDotStateChange(bool activeState) { OnOpenButtonRedDotStateChange.Invoke(activeState); }

  // The gem offer window, outside the chain. Offline no window is made, so nothing shows and
  // the callback is never called.
  static void InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> resultCallback);
  static void ShowGemOfferUI();
  static void HideGemOfferUI();
};

}  // namespace Core::UI::Providers
