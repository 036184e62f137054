#include "game/Core/Demand/DemandBasedCarSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Demand/UI/DemandEnergyDecreaseUI.h"
#include "game/Core/Demand/UI/DemandSpawnerTimerUI.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Demand {

using ::Infrastructure::Services::Service;

DemandBasedCarSpawner::~DemandBasedCarSpawner() = default;

LocationKey DemandBasedCarSpawner::GetLocationKey() const {
  if (!Service::Has<::Core::Locations::LocationController>()) return LocationKey::None;
  auto* business = Service::Get<::Core::Locations::LocationController>()->BusinessData();
  return business ? business->locationKey : LocationKey::None;
}

void DemandBasedCarSpawner::Start() {
  if (carSpawnerEditor)
    for (const auto& c : carSpawnerEditor->components())
      if (auto* spawner = dynamic_cast<::Core::TrafficSystem::ICarSpawner*>(c.get())) {
        carSpawner = spawner;
        break;
      }
  demandService = DemandService::Instance;
  if (timerUI) timerUI->Hide();
  if (!DemandService::IsEnable() || !carSpawner) return;
  const LocationRemoteDemandData* entry = nullptr;
  // No entry for this business: stay passive, as with demand off.
  if (!demandService->TryGetLocationData(GetLocationKey(), entry)) return;
  energyPerSpawn = entry->needEnergyToSpawn;
  minMaxWithEnergy_ = Engine::Vector2(entry->minMaxTimeToSpawn_OnHasEnergy);
  minMaxWithoutEnergy_ = Engine::Vector2(entry->minMaxTimeToSpawn_OnNotHasEnergy);
  spawnTimer = std::make_unique<::Core::Helpers::Timer>(this);
  arriveTimer = std::make_unique<::Core::Helpers::Timer>(this);
  spawnDone_ = spawnTimer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { SpawnTimer_OnComplete(); });
  arriveDone_ = arriveTimer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { ArriveTimer_OnComplete(); });
  carSpawner->SetIsExternallyControlled(true);
  requestSub_ = carSpawner->OnInternalSpawnRequest().Add(
      [this](::Core::TrafficSystem::ICarSpawner*, SpawnRequest request) { CarSpawner_OnInternalSpawnRequest(std::move(request)); }, this);
  spawnedSub_ = carSpawner->OnCarSpawned().Add(
      [this](::Core::TrafficSystem::ICarSpawner*, ::Core::TrafficSystem::Car* car) { CarSpawner_OnCarSpawned(car); }, this);
  energySub_ = demandService->OnEnergyChanged.Add([this](uint64_t value) { DemandService_OnEnergyChanged(value); }, this);
  controlling_ = true;
}

void DemandBasedCarSpawner::CarSpawner_OnInternalSpawnRequest(SpawnRequest request) {
  spawnRequestsDebug.emplace_back("Spawn Request");
  spawnRequestsQueue.push_back(std::move(request));
  if (spawnRequestsQueue.size() == 1 && !arriveTimer->IsWork()) ScheduleNextCar();
}

void DemandBasedCarSpawner::ScheduleNextCar() {
  const Engine::Vector2 range = demandService->CurrentEnergy() >= energyPerSpawn ? minMaxWithEnergy_ : minMaxWithoutEnergy_;
  StartWith(Engine::Mathf::RoundToInt(Engine::Random::Range(range.x, range.y)));
}

void DemandBasedCarSpawner::StartWith(int seconds) {
  arriveTimer->Stop();
  spawnTimer->Stop();
  arriveTimer->Start(seconds + arriveTime);
  spawnTimer->Start(seconds);
  if (timerUI) {
    timerUI->Init(arriveTimer.get());
    timerUI->Show();
  }
}

void DemandBasedCarSpawner::SpawnTimer_OnComplete() {
  if (spawnRequestsQueue.empty()) return;
  SpawnRequest request = std::move(spawnRequestsQueue.front());
  spawnRequestsQueue.pop_front();
  if (!spawnRequestsDebug.empty()) spawnRequestsDebug.erase(spawnRequestsDebug.begin());
  carSpawner->InvokeSpawnRequest(std::move(request));
}

void DemandBasedCarSpawner::ArriveTimer_OnComplete() {
  if (!spawnRequestsQueue.empty()) ScheduleNextCar();
  else if (timerUI) timerUI->Hide();
}

void DemandBasedCarSpawner::CarSpawner_OnCarSpawned(::Core::TrafficSystem::Car* car) {
  StartCoroutine(WaitForArrival(Engine::Ptr<::Core::TrafficSystem::Car>(car)));
}

Engine::Routine DemandBasedCarSpawner::WaitForArrival(Engine::Ptr<::Core::TrafficSystem::Car> car) {
  while (!car) co_await Engine::NextFrame{};
  const float limit = arriveDistance * arriveDistance;
  for (;;) {
    if (!car) co_return;
    const Engine::Vector3 d = car->transform()->position() - enterPoint;
    if (Engine::Dot(d, d) <= limit) break;
    co_await Engine::NextFrame{};
  }
  const uint64_t removed = demandService ? demandService->RemoveEnergy(energyPerSpawn) : 0;
  if (removed == 0) co_return;
  auto label = Engine::Pool::Spawn<DemandEnergyDecreaseUI>(decreaseLabelPrefab, car->transform()->position() + Engine::Vector3(0.0f, 3.0f, 0.0f),
                                                           Engine::Quat::identity, car->transform());
  if (label) label->Init(removed);
}

void DemandBasedCarSpawner::DemandService_OnEnergyChanged(uint64_t value) {
  if (!spawnTimer || !spawnTimer->IsWork() || value < energyPerSpawn) return;
  const double left = spawnTimer->RemainTime().TotalSeconds();
  if (left < static_cast<double>(minMaxWithEnergy_.y)) return;
  const double total = spawnTimer->totalTime.TotalSeconds();
  const float fraction = total > 0.0 ? static_cast<float>(left / total) : 1.0f;
  const float t = std::max(1.0f, fraction * Engine::Random::Range(minMaxWithEnergy_.x, minMaxWithEnergy_.y));
  StartWith(static_cast<int>(t));
}

void DemandBasedCarSpawner::Hide() {
  if (timerUI) timerUI->Hide();
}

void DemandBasedCarSpawner::OnDestroy() {
  if (demandService && DemandService::Instance == demandService) demandService->OnEnergyChanged.Remove(energySub_);
  if (spawnTimer) spawnTimer->OnComplete.Remove(spawnDone_);
  if (arriveTimer) arriveTimer->OnComplete.Remove(arriveDone_);
  if (carSpawner && carSpawnerEditor) {
    carSpawner->OnInternalSpawnRequest().Remove(requestSub_);
    carSpawner->OnCarSpawned().Remove(spawnedSub_);
  }
  StopAllCoroutines();
  spawnTimer.reset();
  arriveTimer.reset();
}

}  // namespace Core::Demand
