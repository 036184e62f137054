#include "game/Core/Monowheel/MonowheelService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Monowheel {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Services::Service;
using ::Infrastructure::Services::UserTimeTracker;

MonowheelService::~MonowheelService() {
  if (Instance == this) Instance = nullptr;
}

void MonowheelService::OnServiceCreated() {
  Instance = this;
  userTimeTracker_ = Service::Has<UserTimeTracker>() ? Service::Get<UserTimeTracker>() : nullptr;
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  if (RemainingSeconds() > 0) RestartTimer();
}

int64_t MonowheelService::NowTicks() const {
  if (userTimeTracker_) return userTimeTracker_->CurrentDateTime().Ticks();
  Engine::World* w = Engine::World::CurrentOrNull();
  return w ? w->clock().UtcNowTicks() : 0;
}

int MonowheelService::RemainingSeconds() const {
  if (saveData.endTime == 0) return 0;
  return static_cast<int>(std::max<int64_t>(0, (saveData.endTime - NowTicks()) / Engine::kTicksPerSecond));
}

void MonowheelService::RestartTimer() {
  if (timer) timer->Stop();
  timer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  timer->Start(RemainingSeconds());
}

void MonowheelService::AddTime(int seconds) {
  MonowheelService* self = Instance;
  if (!self) {
    Engine::Log::Error("<color=red>Something went wrong.. MonowheelService is not registered; no ride time is added.</color>");
    return;
  }
  if (self->saveData.endTime == 0) self->saveData.endTime = self->NowTicks();
  self->saveData.endTime += static_cast<int64_t>(seconds) * Engine::kTicksPerSecond;
  SaveLoadSystem::Save(self->uniqueID, self->saveData);
  self->RestartTimer();
  OnTimeAdded.Invoke(seconds);
}

}  // namespace Core::Monowheel
