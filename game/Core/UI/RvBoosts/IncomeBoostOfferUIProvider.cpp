#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"

#include "engine/core/Log.h"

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

void IncomeBoostOfferUIProvider::Apply() {
  if (Instance && Instance->spawnedUI) Instance->spawnedUI->Apply();
}

void IncomeBoostOfferUIProvider::InternalInit(float incomeMultiplier, std::function<void(bool)> onRvCallback) {
  if (Spawn()) spawnedUI->Init(std::move(onRvCallback));
  if (SpawnButton()) spawnedButton->Init(incomeMultiplier);
}

}  // namespace Core::UI::Providers
