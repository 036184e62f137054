#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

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

void IdleIncomeOfferUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void IdleIncomeOfferUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void IdleIncomeOfferUIProvider::ShowButton() {
  if (Instance) Instance->InternalShowButton();
}

void IdleIncomeOfferUIProvider::HideButton() {
  if (Instance) Instance->InternalHideButton();
}

void IdleIncomeOfferUIProvider::HideAll() {
  if (Instance) Instance->InternalHideAll();
}

uint64_t IdleIncomeOfferUIProvider::CalculateMoneyAmount(uint64_t moneyAmount, float multiplier) {
  return RvOfferBonus::CalculateMoneyAmount(moneyAmount, multiplier);
}

bool IdleIncomeOfferUIProvider::Spawn() {
  if (!spawnedRvIdleIncomeUI) spawnedRvIdleIncomeUI = SpawnWindow<::Core::UI::RvIdleIncomeUI>(rvIdleIncomeUIPrefab, generalOrder);
  if (!spawnedRvIdleIncomeUI) Engine::Log::Error("IdleIncomeOfferUIProvider has no popup template; the idle income offer is not shown.");
  return static_cast<bool>(spawnedRvIdleIncomeUI);
}

bool IdleIncomeOfferUIProvider::SpawnButton() {
  if (!spawnedRvIdleIncomeButtonUI) spawnedRvIdleIncomeButtonUI = SpawnOnScreen<::Core::UI::RvIdleIncomeButtonUI>(rvIdleIncomeButtonUIPrefab, OnScreenAwake::Never);
  return static_cast<bool>(spawnedRvIdleIncomeButtonUI);
}

void IdleIncomeOfferUIProvider::InternalInit(uint64_t moneyAmount, std::function<void(bool)> onRvCallback) {
  const bool popup = Spawn();
  const bool button = SpawnButton();
  bonusMoneyAmount = CalculateMoneyAmount(moneyAmount, RvOfferBonus::PlayerMultiplier(playerRVBoostStat));
  if (popup) spawnedRvIdleIncomeUI->Init(moneyAmount, bonusMoneyAmount, std::move(onRvCallback));
  if (button) spawnedRvIdleIncomeButtonUI->Init();
}

void IdleIncomeOfferUIProvider::InternalShow() {
  if (!Spawn()) return;
  QueueWindow(&rvIdleIncomeUIPrefab, kInternalOrder, spawnedRvIdleIncomeUI);
}

void IdleIncomeOfferUIProvider::InternalHide() {
  if (!spawnedRvIdleIncomeUI) return;
  spawnedRvIdleIncomeUI->Hide();
  clearFromChain_.Invoke(&rvIdleIncomeUIPrefab);
}

void IdleIncomeOfferUIProvider::InternalShowButton() {
  if (SpawnButton()) spawnedRvIdleIncomeButtonUI->ShowButtonBar();
}

void IdleIncomeOfferUIProvider::InternalHideButton() {
  if (spawnedRvIdleIncomeButtonUI) spawnedRvIdleIncomeButtonUI->HideButtonBar();
}

void IdleIncomeOfferUIProvider::InternalHideAll() {
  InternalHide();
  InternalHideButton();
  Despawn(spawnedRvIdleIncomeUI);
  Despawn(spawnedRvIdleIncomeButtonUI);
}

}  // namespace Core::UI::Providers
