#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"

#include "engine/core/Log.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"

namespace Core::UI::Providers {

IncomeBoostOfferUIProvider::~IncomeBoostOfferUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void IncomeBoostOfferUIProvider::Init(float incomeMultiplier, std::function<void(bool)> onRvCallback) {
  if (!Instance) {
    Engine::Log::Warning("IncomeBoostOfferUIProvider is not awake; the income boost offer is not made.");
    return;
  }
  Instance->InternalInit(incomeMultiplier, std::move(onRvCallback));
}

void IncomeBoostOfferUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void IncomeBoostOfferUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void IncomeBoostOfferUIProvider::ShowButton() {
  if (Instance) Instance->InternalShowButton();
}

void IncomeBoostOfferUIProvider::HideButton() {
  if (Instance) Instance->InternalHideButton();
}

void IncomeBoostOfferUIProvider::HideAll() {
  if (Instance) Instance->InternalHideAll();
}

void IncomeBoostOfferUIProvider::Apply() {
  if (Instance && Instance->spawnedUI) Instance->spawnedUI->Apply();
}

bool IncomeBoostOfferUIProvider::Spawn() {
  if (!spawnedUI) spawnedUI = SpawnWindow<::Core::UI::RvIncomeBoostUI>(rvIncomeUIPrefab, generalOrder);
  if (!spawnedUI) Engine::Log::Error("IncomeBoostOfferUIProvider has no popup template; the income boost offer is not shown.");
  return static_cast<bool>(spawnedUI);
}

bool IncomeBoostOfferUIProvider::SpawnButton() {
  if (!spawnedButton) spawnedButton = SpawnOnScreen<::Core::UI::RvIncomeBoostButton>(rvIncomeBoostButtonUIPrefab, OnScreenAwake::Never);
  return static_cast<bool>(spawnedButton);
}

void IncomeBoostOfferUIProvider::InternalInit(float incomeMultiplier, std::function<void(bool)> onRvCallback) {
  if (Spawn()) spawnedUI->Init(std::move(onRvCallback));
  if (SpawnButton()) spawnedButton->Init(incomeMultiplier);
}

void IncomeBoostOfferUIProvider::InternalShow() {
  if (!Spawn()) return;
  QueueWindow(&rvIncomeUIPrefab, kInternalOrder, spawnedUI);
}

void IncomeBoostOfferUIProvider::InternalHide() {
  if (!spawnedUI) return;
  spawnedUI->Hide();
  clearFromChain_.Invoke(&rvIncomeUIPrefab);
}

void IncomeBoostOfferUIProvider::InternalShowButton() {
  if (SpawnButton()) spawnedButton->ShowButtonBar();
}

void IncomeBoostOfferUIProvider::InternalHideButton() {
  if (spawnedButton) spawnedButton->HideButtonBar();
}

void IncomeBoostOfferUIProvider::InternalHideAll() {
  InternalHide();
  InternalHideButton();
  Despawn(spawnedUI);
  Despawn(spawnedButton);
}

}  // namespace Core::UI::Providers
