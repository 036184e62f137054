#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"

namespace Core::UI::Providers {

IdleIncomeOfferUIProvider::~IdleIncomeOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void IdleIncomeOfferUIProvider::Init(uint64_t moneyAmount, std::function<void(bool)> onRvCallback) {
  if (!Instance) {
    Engine::Log::Warning("IdleIncomeOfferUIProvider is not awake; the idle income offer is not made.");
    return;
  }
  Instance->InternalInit(moneyAmount, std::move(onRvCallback));
}

uint64_t IdleIncomeOfferUIProvider::CalculateMoneyAmount(uint64_t moneyAmount, float multiplier) {
  return RvOfferBonus::CalculateMoneyAmount(moneyAmount, multiplier);
}

void IdleIncomeOfferUIProvider::InternalInit(uint64_t moneyAmount, std::function<void(bool)> onRvCallback) {
  const bool popup = Spawn();
  const bool button = SpawnButton();
  bonusMoneyAmount = CalculateMoneyAmount(moneyAmount, RvOfferBonus::PlayerMultiplier(playerRVBoostStat));
  if (popup) spawnedRvIdleIncomeUI->Init(moneyAmount, bonusMoneyAmount, std::move(onRvCallback));
  if (button) spawnedRvIdleIncomeButtonUI->Init();
}

}  // namespace Core::UI::Providers
