/*
 * While the component is enabled, a coroutine wakes at a fixed interval and, unless paused, saves
 * through TrySave. One overload picks the nearest point and passes it to the other, which writes
 * its position into the global save data. Pausing stops only the timed saves: the loop keeps
 * running, and direct TrySave calls still write.
 */
#include "game/Core/Locations/Player/PlayerSaveHelper.h"

#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

namespace Svc = ::Infrastructure::Services;

namespace {
// The registry of the loaded location, or none while no location is up or one is being torn down.
PlayerSpawnPointsHelper* ReadyRegistry() {
  if (!Svc::Service::Has<PlayerSpawnPointsHelper>()) return nullptr;
  auto* registry = Svc::Service::Get<PlayerSpawnPointsHelper>();
  return registry && registry->IsInited() ? registry : nullptr;
}
}  // namespace

void PlayerSaveHelper::OnEnable() {
  // Ends a loop left from an earlier enable, so that two never save side by side.
  StopCoroutine(saveRoutine);
  saveRoutine = StartCoroutine(SaveRoutine());
}

void PlayerSaveHelper::OnDisable() {
  StopCoroutine(saveRoutine);
  saveRoutine = {};
}

Engine::Routine PlayerSaveHelper::SaveRoutine() {
  for (;;) {
    // The wait comes first, so the first save falls one interval after enabling.
    co_await Engine::WaitForSeconds{kSaveIntervalSeconds};
    if (isWork) TrySave();
  }
}

bool PlayerSaveHelper::TrySave() {
  PlayerSpawnPointsHelper* registry = ReadyRegistry();
  if (!registry) return false;
  return TrySave(registry->GetClosestSpawnPoint(transform()->position()));
}

bool PlayerSaveHelper::TrySave(PlayerSpawnpoint* playerSpawnpoint) {
  if (!playerSpawnpoint) return false;
  // The lookup is repeated on later calls until the service exists, then the pointer is kept.
  if (!globalData && Svc::Service::Has<Svc::GlobalData>()) Svc::Service::SetTo(globalData);
  // The registry is tested here too, because callers with a point of their own do not pass through
  // the other overload.
  if (!globalData || !ReadyRegistry()) return false;
  auto& saved = globalData->saveData->playerSpawnpoint;
  Engine::Vector3 position = playerSpawnpoint->transform()->position();
  if (saved.value() == position) {
    saved.Save();
  } else {
    saved.SetValue(position);
  }
  return true;
}

}  // namespace Core::Locations
