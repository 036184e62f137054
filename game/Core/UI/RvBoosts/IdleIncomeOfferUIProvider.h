#pragma once
// The idle-income offer: its popup, queued in the popup chain, and the HUD button that brings it
// back once closed. The bonus comes from the player's rewarded-income multiplier. Hiding keeps
// both for the next show; HideAll removes the offer.
#include <cstdint>
#include <functional>

#include "engine/core/Template.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvOfferUIProvider.h"

namespace Core::Characters {
class IRVIncomeMultiplierStatValue;
}

namespace Core::UI::Providers {

class IdleIncomeOfferUIProvider
    : public RvOfferUIProvider<IdleIncomeOfferUIProvider, ::Core::UI::RvIdleIncomeUI, ::Core::UI::RvIdleIncomeButtonUI> {
 public:
  static constexpr const char* kMissingPopup =
      "IdleIncomeOfferUIProvider has no popup template; the idle income offer is not shown.";

  // The popup's template, also its identity in the chain.
  Engine::Template rvIdleIncomeUIPrefab;
  Engine::Ptr<::Core::UI::RvIdleIncomeUI> spawnedRvIdleIncomeUI;
  Engine::Template rvIdleIncomeButtonUIPrefab;
  Engine::Ptr<::Core::UI::RvIdleIncomeButtonUI> spawnedRvIdleIncomeButtonUI;
  ::Core::Characters::IRVIncomeMultiplierStatValue* playerRVBoostStat = nullptr;
  uint64_t bonusMoneyAmount = 0;

  ~IdleIncomeOfferUIProvider() override;

  static void Init(uint64_t moneyAmount, std::function<void(bool)> onRvCallback);
  static uint64_t CalculateMoneyAmount(uint64_t moneyAmount, float multiplier);

  Engine::Template& PopupPrefab() { return rvIdleIncomeUIPrefab; }
  Engine::Ptr<::Core::UI::RvIdleIncomeUI>& PopupSlot() { return spawnedRvIdleIncomeUI; }
  Engine::Template& ButtonPrefab() { return rvIdleIncomeButtonUIPrefab; }
  Engine::Ptr<::Core::UI::RvIdleIncomeButtonUI>& ButtonSlot() { return spawnedRvIdleIncomeButtonUI; }

 private:
  void InternalInit(uint64_t moneyAmount, std::function<void(bool)> onRvCallback);
};

}  // namespace Core::UI::Providers
