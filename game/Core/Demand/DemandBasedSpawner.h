#pragma once
// The base of the customer demand spawners: the departure and arrival countdowns, their intervals
// by energy, the countdown above the entrance and the shortening of a long wait when energy comes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Demand/IDemandSpawner.h"

namespace Core::Helpers {
class Timer;
}

namespace Core::Demand {

class DemandService;
class DemandSpawnerTimerUI;

class DemandBasedSpawner : public Engine::Behaviour, public IDemandSpawner {
 public:
  Engine::Ptr<DemandSpawnerTimerUI> timerUI;
  Engine::Template decreaseLabelPrefab;
  Engine::Vector3 enterPoint{0.0f};
  float distanceToActorArrive = 1.0f;
  std::unique_ptr<::Core::Helpers::Timer> timerToStartMoveNextActor;
  std::unique_ptr<::Core::Helpers::Timer> timerToArriveNextActor;

  ~DemandBasedSpawner() override;

  ::Core::Helpers::Timer* NextSpawnTimer() const override { return timerToStartMoveNextActor.get(); }
  ::Core::Helpers::Timer* NextArriveTimer() const override { return timerToArriveNextActor.get(); }
  uint64_t GetTimeToNextSpawnInSeconds() const override { return SecondsLeft(timerToStartMoveNextActor.get()); }
  uint64_t GetTimeToNextArriveInSeconds() const override { return SecondsLeft(timerToArriveNextActor.get()); }
  bool IsControlling() const { return controlling; }

 protected:
  void Start() override;
  void OnDestroy() override;
  // Schedules the next customer from the range the energy calls for.
  virtual void GenerateNextActorTimer();
  virtual void GenerateNextActorTimer(int seconds);
  virtual void DemandService_OnEnergyChanged(uint64_t value);
  virtual void TimerToStartMoveNextActor_OnComplete() = 0;
  virtual void TimerToArriveNextActor_OnComplete() = 0;

  DemandService* demandService = nullptr;
  LocationKey myLocationKey = LocationKey::None;
  Engine::Vector2 minMaxTimeToSpawn_OnHasEnergy{3.0f, 5.0f};
  Engine::Vector2 minMaxTimeToSpawn_OnNotHasEnergy{30.0f, 60.0f};
  uint64_t needEnergyToSpawn = 1;
  int spawnedCount = 0;
  bool controlling = false;

 private:
  Engine::SubscriptionId energySub_ = 0;
};

}  // namespace Core::Demand
