#include "game/Core/TaskSystem/Tasks/PostOffice_Task/ParcelTruckWaits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"

namespace Core::TaskSystem::Tasks {

namespace {
void WarnUnset(const Engine::Component& step, const char* kind) {
  Engine::Log::Warning(std::string(kind) + " \"" + step.gameObject()->name() + "\" has nothing to listen to; it waits for ever.");
}
}  // namespace

void WaitForColorParcelItemSpawnerTrackArrived::StartTask() {
  if (!itemSpawnper) return WarnUnset(*this, "WaitForColorParcelItemSpawnerTrackArrived");
  itemSpawnper->OnTrackArrived.Add(this, &WaitForColorParcelItemSpawnerTrackArrived::ItemSpawner_OnTrackArrived);
}

void WaitForColorParcelItemSpawnerTrackArrived::ItemSpawner_OnTrackArrived() {
  Unsubscribe();
  RaiseComplete();
}

void WaitForColorParcelItemSpawnerTrackArrived::Unsubscribe() {
  if (itemSpawnper) itemSpawnper->OnTrackArrived.Remove(this, &WaitForColorParcelItemSpawnerTrackArrived::ItemSpawner_OnTrackArrived);
}

void WaitForOutputParcelStorageTrackArrived::StartTask() {
  if (!storage) return WarnUnset(*this, "WaitForOutputParcelStorageTrackArrived");
  storage->OnTrackArrived.Add(this, &WaitForOutputParcelStorageTrackArrived::Storage_OnTrackArrived);
}

void WaitForOutputParcelStorageTrackArrived::Storage_OnTrackArrived() {
  Unsubscribe();
  RaiseComplete();
}

void WaitForOutputParcelStorageTrackArrived::Unsubscribe() {
  if (storage) storage->OnTrackArrived.Remove(this, &WaitForOutputParcelStorageTrackArrived::Storage_OnTrackArrived);
}

void WaitForOutputParcelStorageTrackMoveEnd::StartTask() {
  if (!storage) return WarnUnset(*this, "WaitForOutputParcelStorageTrackMoveEnd");
  storage->OnTrackMoveEnd.Add(this, &WaitForOutputParcelStorageTrackMoveEnd::Storage_OnTrackMoveEnd);
}

void WaitForOutputParcelStorageTrackMoveEnd::Storage_OnTrackMoveEnd(std::string id) {
  if (!isAnyTrack && id != trackID) return;
  Unsubscribe();
  RaiseComplete();
}

void WaitForOutputParcelStorageTrackMoveEnd::Unsubscribe() {
  if (storage) storage->OnTrackMoveEnd.Remove(this, &WaitForOutputParcelStorageTrackMoveEnd::Storage_OnTrackMoveEnd);
}

}  // namespace Core::TaskSystem::Tasks
