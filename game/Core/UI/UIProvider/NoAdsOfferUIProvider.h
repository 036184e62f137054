#pragma once
// The no-ads offer's window, queued in the popup chain, and its HUD button. Both stay when hidden
// and go only with HideAll, once the offer is bought.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class NoAdsOfferButton;
class NoAdsOfferUI;
}  // namespace Core::UI

namespace Core::UI::Providers {

class NoAdsOfferUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.5f;
  static inline NoAdsOfferUIProvider* Instance = nullptr;

  int generalOrder = 5;
  // The window's template, also its identity in the chain.
  Engine::Template offerUIPrefab;
  Engine::Template offerButtonPrefab;
  Engine::Ptr<::Core::UI::NoAdsOfferUI> spawnedOfferUI;
  Engine::Ptr<::Core::UI::NoAdsOfferButton> spawnedOfferButton;
  // The bonus gems of the last Initialize or Show; the HUD button opens the offer with them.
  uint64_t gemsValue = 0;

  ~NoAdsOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Initialize(uint64_t gemsValue, std::function<void()> onPurchaseRequestCallback);
  // Queues the window Initialize made.
  static void Show(uint64_t gemsValue);
  static void Hide();
  static void SetPrice(const std::string& price);
  static void ShowButton();
  static void HideButton();
  static void HideAll();
};

}  // namespace Core::UI::Providers
