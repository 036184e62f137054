#pragma once
// The income-boost offer: its HUD button with the multiplier and, where the boost has one, its
// popup queued in the popup chain. Hiding keeps both for the next show; HideAll removes the offer.
#include <functional>

#include "engine/core/Template.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/RvBoosts/RvOfferUIProvider.h"

namespace Core::UI::Providers {

class IncomeBoostOfferUIProvider
    : public RvOfferUIProvider<IncomeBoostOfferUIProvider, ::Core::UI::RvIncomeBoostUI, ::Core::UI::RvIncomeBoostButton> {
 public:
  static constexpr const char* kMissingPopup =
      "IncomeBoostOfferUIProvider has no popup template; the income boost offer is not shown.";

  // The popup's template, also its identity in the chain.
  Engine::Template rvIncomeUIPrefab;
  Engine::Ptr<::Core::UI::RvIncomeBoostUI> spawnedUI;
  Engine::Template rvIncomeBoostButtonUIPrefab;
  Engine::Ptr<::Core::UI::RvIncomeBoostButton> spawnedButton;

  ~IncomeBoostOfferUIProvider() override;

  static void Init(float incomeMultiplier, std::function<void(bool)> onRvCallback);
  // The popup's video request without showing it.
  static void Apply();

  Engine::Template& PopupPrefab() { return rvIncomeUIPrefab; }
  Engine::Ptr<::Core::UI::RvIncomeBoostUI>& PopupSlot() { return spawnedUI; }
  Engine::Template& ButtonPrefab() { return rvIncomeBoostButtonUIPrefab; }
  Engine::Ptr<::Core::UI::RvIncomeBoostButton>& ButtonSlot() { return spawnedButton; }

 private:
  void InternalInit(float incomeMultiplier, std::function<void(bool)> onRvCallback);
};

}  // namespace Core::UI::Providers
