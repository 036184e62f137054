#pragma once
// Creates the money-boost offer window, works out its bonus from the player's rewarded-income
// multiplier, queues it in the popup chain and destroys it when it hides.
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
class RvMoneyBoostUI;
}

namespace Core::UI::Providers {

class RvMoneyBoostUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline RvMoneyBoostUIProvider* Instance = nullptr;

  Engine::Template rvMoneyBoostUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::RvMoneyBoostUI> spawnedRvMoneyBoostUI;
  ::Core::Characters::IRVIncomeMultiplierStatValue* playerRVBoostStat = nullptr;
  uint64_t bonusMoneyAmount = 0;

  ~RvMoneyBoostUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(uint64_t moneyAmount, std::function<void(bool)> onRvCallback);
  static void Show();
  static void Hide();
  static bool IsSpawned() { return Instance && Instance->spawnedRvMoneyBoostUI; }
  // The bonus the window offers on top of `moneyAmount`: the single-precision product less the
  // amount, never below 0, display-rounded.
  static uint64_t CalculateMoneyAmount(uint64_t moneyAmount, float multiplier);

 private:
  void InternalInit(uint64_t moneyAmount, std::function<void(bool)> onRvCallback);
  void InternalShow();
  void InternalHide();
  bool Spawn();
};

}  // namespace Core::UI::Providers
