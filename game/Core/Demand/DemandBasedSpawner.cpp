#include "game/Core/Demand/DemandBasedSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Demand/UI/DemandSpawnerTimerUI.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Demand {

using ::Infrastructure::Services::Service;

DemandBasedSpawner::~DemandBasedSpawner() = default;

void DemandBasedSpawner::Start() {
  demandService = DemandService::Instance;
  if (timerUI) timerUI->Hide();
  if (!DemandService::IsEnable()) return;
  if (Service::Has<::Core::Locations::LocationController>())
    if (auto* business = Service::Get<::Core::Locations::LocationController>()->BusinessData()) myLocationKey = business->locationKey;
  const LocationRemoteDemandData* entry = nullptr;
  // No entry for this business: stay passive, as with demand off.
  if (!demandService->TryGetLocationData(myLocationKey, entry)) return;
  minMaxTimeToSpawn_OnHasEnergy = Engine::Vector2(entry->minMaxTimeToSpawn_OnHasEnergy);
  minMaxTimeToSpawn_OnNotHasEnergy = Engine::Vector2(entry->minMaxTimeToSpawn_OnNotHasEnergy);
  needEnergyToSpawn = entry->needEnergyToSpawn;
  energySub_ = demandService->OnEnergyChanged.Add([this](uint64_t value) { DemandService_OnEnergyChanged(value); }, this);
  timerToStartMoveNextActor = std::make_unique<::Core::Helpers::Timer>(this);
  timerToArriveNextActor = std::make_unique<::Core::Helpers::Timer>(this);
  timerToStartMoveNextActor->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { TimerToStartMoveNextActor_OnComplete(); });
  timerToArriveNextActor->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { TimerToArriveNextActor_OnComplete(); });
  controlling = true;
}

void DemandBasedSpawner::GenerateNextActorTimer() {
  const Engine::Vector2 range =
      demandService->CurrentEnergy() >= needEnergyToSpawn ? minMaxTimeToSpawn_OnHasEnergy : minMaxTimeToSpawn_OnNotHasEnergy;
  GenerateNextActorTimer(Engine::Mathf::RoundToInt(Engine::Random::Range(range.x, range.y)));
}

void DemandBasedSpawner::GenerateNextActorTimer(int seconds) {
  timerToStartMoveNextActor->Stop();
  timerToArriveNextActor->Stop();
  timerToStartMoveNextActor->Start(seconds);
  if (timerUI) timerUI->Init(timerToStartMoveNextActor.get());
}

void DemandBasedSpawner::DemandService_OnEnergyChanged(uint64_t value) {
  if (!timerToStartMoveNextActor || !timerToStartMoveNextActor->IsWork() || value < needEnergyToSpawn) return;
  const double left = timerToStartMoveNextActor->RemainTime().TotalSeconds();
  // Only a wait longer than the longest short one is shortened.
  if (left <= static_cast<double>(minMaxTimeToSpawn_OnHasEnergy.y)) return;
  const double total = timerToStartMoveNextActor->totalTime.TotalSeconds();
  const float fraction = total > 0.0 ? static_cast<float>(left / total) : 1.0f;
  const float t = std::max(1.0f, fraction * Engine::Random::Range(minMaxTimeToSpawn_OnHasEnergy.x, minMaxTimeToSpawn_OnHasEnergy.y));
  GenerateNextActorTimer(static_cast<int>(t));
}

void DemandBasedSpawner::OnDestroy() {
  if (demandService && DemandService::Instance == demandService) demandService->OnEnergyChanged.Remove(energySub_);
  timerToStartMoveNextActor.reset();
  timerToArriveNextActor.reset();
}

}  // namespace Core::Demand
