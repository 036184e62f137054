#include "game/Core/Demand/DemandBasedActorSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Demand/DemandActorSpawnerHelper.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Demand/UI/DemandEnergyDecreaseUI.h"
#include "game/Core/Demand/UI/DemandSpawnerTimerUI.h"
#include "game/Helpers/Timer/Timer.h"

namespace Core::Demand {

void DemandBasedActorSpawner::Start() {
  DemandBasedSpawner::Start();
  if (!controlling) return;
  for (auto& helper : controlledSpawners) {
    if (!helper) continue;
    helper->Init();
    builtSubs_.emplace_back(helper, helper->OnBuilded.Add([this](bool built) { Helper_OnBuilded(built); }, this));
  }
  Engine::Ptr<DemandBasedActorSpawner> self(this);
  firstSpawn_ = Engine::Tweening::DOVirtual::DelayedCall(
      1.0f,
      [self] {
        if (self && self->TrySpawnAhead()) self->ScheduleAndShow();
      },
      true);
}

bool DemandBasedActorSpawner::TrySpawnAhead() {
  std::vector<DemandActorSpawnerHelper*> ready;
  for (auto& helper : controlledSpawners)
    if (helper && helper->IsBuilded() && helper->IsCanSpawn()) ready.push_back(helper.get());
  if (ready.empty()) {
    controlledActor = {};
    controlledSpawnerHelper = {};
    return false;
  }
  DemandActorSpawnerHelper* helper = ready[static_cast<size_t>(spawnedCount) % ready.size()];
  spawnedCount += 1;
  controlledActor = helper->Spawn();
  controlledSpawnerHelper = Engine::Ptr<DemandActorSpawnerHelper>(helper);
  return true;
}

void DemandBasedActorSpawner::ScheduleAndShow() {
  GenerateNextActorTimer();
  if (timerUI) timerUI->Show();
}

void DemandBasedActorSpawner::GenerateNextActorTimer(int seconds) {
  timerToStartMoveNextActor->Stop();
  timerToArriveNextActor->Stop();
  const float walk = controlledActor ? controlledActor->GetNeedTimeToMoveToPoint(enterPoint) : -1.0f;
  timerToArriveNextActor->Start(seconds + Engine::Mathf::RoundToInt(walk + 1.0f));
  timerToStartMoveNextActor->Start(seconds);
  if (timerUI) timerUI->Init(timerToArriveNextActor.get());
}

void DemandBasedActorSpawner::TimerToStartMoveNextActor_OnComplete() {
  auto* spawner = controlledSpawnerHelper ? controlledSpawnerHelper->ControlledSpawner() : nullptr;
  // Nowhere to go: the arrival countdown runs on and its end schedules the same customer again.
  if (!spawner || !controlledActor || !spawner->TryMoveActorToStartPlace(controlledActor.get())) return;
  StartCoroutine(WaitForArrival(controlledActor));
  if (TrySpawnAhead()) return;
  StartCoroutine(RetrySpawnAhead());
}

Engine::Routine DemandBasedActorSpawner::RetrySpawnAhead() {
  while (!TrySpawnAhead()) co_await Engine::NextFrame{};
  if (!timerToArriveNextActor->IsWork()) ScheduleAndShow();
}

void DemandBasedActorSpawner::TimerToArriveNextActor_OnComplete() {
  if (!controlledActor) {
    if (timerUI) timerUI->Hide();
    return;
  }
  if (timerUI) timerUI->Show();
  GenerateNextActorTimer();
}

void DemandBasedActorSpawner::Helper_OnBuilded(bool) {
  if (timerToStartMoveNextActor->IsWork()) return;
  if (TrySpawnAhead()) ScheduleAndShow();
}

Engine::Routine DemandBasedActorSpawner::WaitForArrival(Engine::Ptr<::Core::Characters::Actors::Actor> actor) {
  const float limit = distanceToActorArrive * distanceToActorArrive;
  for (;;) {
    if (!actor) co_return;
    const Engine::Vector3 d = actor->transform()->position() - enterPoint;
    if (Engine::Dot(d, d) <= limit) break;
    co_await Engine::NextFrame{};
  }
  const uint64_t removed = demandService ? demandService->RemoveEnergy(needEnergyToSpawn) : 0;
  if (removed == 0) co_return;
  auto label = Engine::Pool::Spawn<DemandEnergyDecreaseUI>(decreaseLabelPrefab,
                                                           actor->transform()->position() + Engine::Vector3(0.0f, 2.0f, 0.0f),
                                                           Engine::Quat::identity, actor->transform());
  if (label) label->Init(removed);
}

void DemandBasedActorSpawner::OnDestroy() {
  firstSpawn_.Kill(false);
  for (auto& [helper, sub] : builtSubs_)
    if (helper) helper->OnBuilded.Remove(sub);
  StopAllCoroutines();
  DemandBasedSpawner::OnDestroy();
}

}  // namespace Core::Demand
