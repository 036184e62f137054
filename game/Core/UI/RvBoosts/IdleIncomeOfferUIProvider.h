#pragma once
// The idle-income offer: its popup, queued in the popup chain, and the HUD button that brings it
// back once closed. The bonus comes from the player's rewarded-income multiplier. Hiding keeps
// both for the next show; HideAll removes the offer.
#include <cstdint>
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Characters {
class IRVIncomeMultiplierStatValue;
}
namespace Core::UI {
class RvIdleIncomeButtonUI;
class RvIdleIncomeUI;
}  // namespace Core::UI

namespace Core::UI::Providers {

class IdleIncomeOfferUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline IdleIncomeOfferUIProvider* Instance = nullptr;

  // The popup's template, also its identity in the chain.
  Engine::Template rvIdleIncomeUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::RvIdleIncomeUI> spawnedRvIdleIncomeUI;
  Engine::Template rvIdleIncomeButtonUIPrefab;
  Engine::Ptr<::Core::UI::RvIdleIncomeButtonUI> spawnedRvIdleIncomeButtonUI;
  ::Core::Characters::IRVIncomeMultiplierStatValue* playerRVBoostStat = nullptr;
  uint64_t bonusMoneyAmount = 0;

  ~IdleIncomeOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(uint64_t moneyAmount, std::function<void(bool)> onRvCallback);
  static void Show();
  static void Hide();
  static void ShowButton();
  static void HideButton();
  static void HideAll();
  static uint64_t CalculateMoneyAmount(uint64_t moneyAmount, float multiplier);

 private:
  void InternalInit(uint64_t moneyAmount, std::function<void(bool)> onRvCallback);
  void InternalShow();
  void InternalHide();
  void InternalShowButton();
  void InternalHideButton();
  void InternalHideAll();
  bool Spawn();
  bool SpawnButton();
};

}  // namespace Core::UI::Providers
