#pragma once
// Waits on the post office's parcel trucks: an incoming truck at the intake, an empty outgoing
// truck parked for loading, and an outgoing truck done moving (any, or one by id).
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::Locations::PO_PostOffice {
class ColorParcelItemSpawner;
class OutputParcelStorage;
}  // namespace Core::Locations::PO_PostOffice

namespace Core::TaskSystem::Tasks {

class WaitForColorParcelItemSpawnerTrackArrived : public BasicTask {
 public:
  Engine::Ptr<::Core::Locations::PO_PostOffice::ColorParcelItemSpawner> itemSpawnper;
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void ItemSpawner_OnTrackArrived();
  void Unsubscribe();
};

class WaitForOutputParcelStorageTrackArrived : public BasicTask {
 public:
  Engine::Ptr<::Core::Locations::PO_PostOffice::OutputParcelStorage> storage;
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Storage_OnTrackArrived();
  void Unsubscribe();
};

class WaitForOutputParcelStorageTrackMoveEnd : public BasicTask {
 public:
  Engine::Ptr<::Core::Locations::PO_PostOffice::OutputParcelStorage> storage;
  bool isAnyTrack = true;
  // The truck waited for when isAnyTrack is off; other ids are ignored.
  std::string trackID;
  void StartTask() override;
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void Storage_OnTrackMoveEnd(std::string id);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
