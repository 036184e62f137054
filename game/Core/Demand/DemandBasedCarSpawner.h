#pragma once
// Takes the pacing of a car spawner over while demand is on: one car at a time, a short wait while
// the energy suffices and a long one while not, a countdown above the entrance, and the energy
// taken when the car reaches the entrance.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Demand/IDemandSpawner.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"

namespace Core::Helpers {
class Timer;
}

namespace Core::Demand {

class DemandService;
class DemandSpawnerTimerUI;

class DemandBasedCarSpawner : public Engine::Behaviour, public IDemandSpawner {
 public:
  using SpawnRequest = ::Core::TrafficSystem::ICarSpawner::SpawnRequest;

  Engine::Ptr<Engine::GameObject> carSpawnerEditor;
  Engine::Ptr<DemandSpawnerTimerUI> timerUI;
  int arriveTime = 4;
  Engine::Template decreaseLabelPrefab;
  Engine::Vector3 enterPoint{0.0f};
  float arriveDistance = 1.0f;
  std::unique_ptr<::Core::Helpers::Timer> spawnTimer;
  std::unique_ptr<::Core::Helpers::Timer> arriveTimer;
  std::vector<std::string> spawnRequestsDebug;

  ~DemandBasedCarSpawner() override;

  ::Core::Helpers::Timer* NextSpawnTimer() const override { return spawnTimer.get(); }
  ::Core::Helpers::Timer* NextArriveTimer() const override { return arriveTimer.get(); }
  uint64_t GetTimeToNextSpawnInSeconds() const override { return SecondsLeft(spawnTimer.get()); }
  uint64_t GetTimeToNextArriveInSeconds() const override { return SecondsLeft(arriveTimer.get()); }

  Engine::Vector2 MinMaxSpawnTimeWithEnergy() const { return minMaxWithEnergy_; }
  Engine::Vector2 MinMaxSpawnTimeWithoutEnergy() const { return minMaxWithoutEnergy_; }
  LocationKey GetLocationKey() const;
  uint64_t EnergyPerSpawn() const { return energyPerSpawn; }
  size_t QueuedRequests() const { return spawnRequestsQueue.size(); }
  bool IsControlling() const { return controlling_; }
  void Hide();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CarSpawner_OnInternalSpawnRequest(SpawnRequest request);
  void CarSpawner_OnCarSpawned(::Core::TrafficSystem::Car* car);
  void ScheduleNextCar();
  void StartWith(int seconds);
  void SpawnTimer_OnComplete();
  void ArriveTimer_OnComplete();
  void DemandService_OnEnergyChanged(uint64_t value);
  Engine::Routine WaitForArrival(Engine::Ptr<::Core::TrafficSystem::Car> car);

  uint64_t energyPerSpawn = 1;
  ::Core::TrafficSystem::ICarSpawner* carSpawner = nullptr;
  std::deque<SpawnRequest> spawnRequestsQueue;
  DemandService* demandService = nullptr;
  Engine::Vector2 minMaxWithEnergy_{3.0f, 5.0f};
  Engine::Vector2 minMaxWithoutEnergy_{30.0f, 60.0f};
  bool controlling_ = false;
  Engine::SubscriptionId requestSub_ = 0, spawnedSub_ = 0, energySub_ = 0, spawnDone_ = 0, arriveDone_ = 0;
};

}  // namespace Core::Demand
