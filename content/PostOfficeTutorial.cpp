#include "content/VenueTutorial.h"
#include "content/VenueTutorialLists.h"

#include "content/Child.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/TaskSystem/Tasks/PostOffice_Task/ParcelTruckWaits.h"

namespace Content {

// The post office keeps the business-task panel hidden, so its sections show lines and effects
// only: the hall, the camera on the dock, the dock until the parcel truck is there, the dispatch
// dock and its first empty truck. No line leads to the counters: the first truck's parcels belong
// on the shelves, and a line to a counter would draw them there straight from the dock.
Engine::Ptr<Engine::GameObject> BuildPostOfficeTutorial(const PostOfficeTutorialParts& parts) {
  namespace Tasks = Core::TaskSystem::Tasks;
  VenueTutorial list("PO", kPostOfficeTutorialSaveKey, false);
  list.OpenArea("hall", "", parts.hall);
  list.CameraFlight("camera_to_dock", parts.intakeDock);
  auto docked = ChildWith<Tasks::WaitForColorParcelItemSpawnerTrackArrived>("Wait_ParcelTruck", list.Parent());
  docked->itemSpawnper = Engine::Ptr<Core::Locations::PO_PostOffice::ColorParcelItemSpawner>(&parts.intake);
  list.Section("parcel_truck", "", parts.intakeDock, docked);
  list.OpenArea("dispatch_area", "", parts.dispatchArea);
  auto parked = ChildWith<Tasks::WaitForOutputParcelStorageTrackArrived>("Wait_DispatchTruck", list.Parent());
  parked->storage = Engine::Ptr<Core::Locations::PO_PostOffice::OutputParcelStorage>(&parts.dispatch);
  list.Section("dispatch_truck", "", parts.dispatchLoading, parked);
  return list.Finish();
}

}  // namespace Content
