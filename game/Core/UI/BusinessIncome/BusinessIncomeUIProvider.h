#pragma once
// The business-income window's provider. The window never calls the service: it sends the static
// requests below, which the service answers; the service hands the window its rows and totals.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"
#include "game/Core/Income/BusinessIncomeTable.h"
#include "game/Core/UI/UICallback.h"

namespace Core::UI::Providers {

class BusinessIncomeUIProvider {
 public:
  using UpgradeAnswer = std::function<void(const ::Core::Income::BusinessIncomeUpgradeData&, int)>;

  static inline Engine::Event<> ShowRequest;
  static inline Engine::Event<LocationKey, std::function<void()>> IncomeCollectRequest;
  static inline Engine::Event<LocationKey, UpgradeAnswer> BusinessUpgradeRequest;
  static inline Engine::Event<const ::Core::IAP::IAPProductData&, std::function<void(UICallback)>> AutoCollectPurchaseRequest;
  static inline Engine::Event<::Core::Income::BusinessIncomeProgressData*, bool> AutoCollectChangeRequest;

  // What the window was last given.
  static inline std::vector<::Core::Businesses::BusinessData*> businesses;
  static inline uint64_t totalIncomePerHour = 0;
  static inline bool isShown = false;
  static inline bool isButtonCreated = false;

  static void Initialize(std::vector<::Core::Businesses::BusinessData*> withIncome, uint64_t total) {
    businesses = std::move(withIncome);
    totalIncomePerHour = total;
  }
  static void Show() { isShown = true; }
  static void UpdateTotalIncome(uint64_t total) { totalIncomePerHour = total; }
  static void CreateButton() { isButtonCreated = true; }
  // The on-screen button: asks the service to open the window.
  static void OnButtonPressed() { ShowRequest.Invoke(); }
  static void Reset() {
    businesses.clear();
    totalIncomePerHour = 0;
    isShown = isButtonCreated = false;
  }
};

}  // namespace Core::UI::Providers
