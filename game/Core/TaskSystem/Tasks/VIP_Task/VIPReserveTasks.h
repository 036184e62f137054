#pragma once
// Keep VIP visitors from reserving chosen places, or let them again, as the step starts and when a
// resumed list replays it; the flags are not saved, so the replay is what restores them.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks::VIP_Task {

class VIPReserveTaskBase : public BasicTask {
 public:
  // Each carries a reservable place.
  std::vector<Engine::Ptr<Engine::GameObject>> reservablePlaces;

  // Drops objects that carry no reservable place.
  void OnValidate() override {
    BasicTask::OnValidate();
    std::erase_if(reservablePlaces, [](const Engine::Ptr<Engine::GameObject>& o) { return !o || !o->GetComponent<IReservable>(); });
  }
  void StartTask() override {
    Apply();
    RaiseComplete();
  }
  void CompleteTaskImmediately() override { Apply(); }

 protected:
  explicit VIPReserveTaskBase(bool disable) : disable_(disable) {}

 private:
  void Apply() {
    for (const auto& object : reservablePlaces) {
      if (!object) continue;
      if (auto place = object->GetComponent<IReservable>()) place->SetDisableVipReserve(disable_);
    }
  }
  bool disable_;
};

class DisableVIPReserveTask : public VIPReserveTaskBase {
 public:
  DisableVIPReserveTask() : VIPReserveTaskBase(true) {}
};

class EnableVIPReserveTask : public VIPReserveTaskBase {
 public:
  EnableVIPReserveTask() : VIPReserveTaskBase(false) {}
};

}  // namespace Core::TaskSystem::Tasks::VIP_Task
