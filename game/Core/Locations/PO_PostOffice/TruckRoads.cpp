/*
 * Turns a road and a dock node into a route and hands it to the truck's own path movement. DriveIn
 * and PlaceAtDock ask for the same route, so a truck placed directly stands where a drive in would
 * end. A null road and a route that is not found are treated alike: a warning is logged and the
 * route is empty.
 */
#include "game/Core/Locations/PO_PostOffice/TruckRoads.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"

namespace Core::Locations::PO_PostOffice::TruckRoads {

namespace {
using Route = std::vector<Core::TrafficSystem::PathNode*>;

Route Found(const std::optional<Route>& route, const ParcelTrack& truck, const char* what) {
  if (route) return *route;
  Engine::Log::Warning(std::string("No road ") + what + " for the truck " + truck.gameObject()->name(), &truck);
  return {};
}
}  // namespace

void DriveIn(ParcelTrack& truck, Core::TrafficSystem::PathCreator* road, Core::TrafficSystem::PathNode* enterNode,
             std::function<void()> arrived) {
  const Route route = Found(road ? road->GetPathFromStart(enterNode) : std::nullopt, truck, "to the dock");
  // A pooled truck remembers where its last drive ended; backing in starts from the end of the
  // first road piece instead.
  if (truck.moveController) truck.moveController->currentPositionOnPath = 0.0f;
  // An empty route is passed on as well, because `arrived` is left to the move call and is not
  // called here.
  truck.MoveByPathBackward(route, std::move(arrived));
}

void DriveOut(ParcelTrack& truck, Core::TrafficSystem::PathCreator* road, Core::TrafficSystem::PathNode* exitNode,
              std::function<void()> gone) {
  const Route route = Found(road ? road->GetPathToEndNode(exitNode) : std::nullopt, truck, "from the dock");
  // As in DriveIn, the callback goes along even with an empty route.
  truck.MoveByPathForward(route, std::move(gone));
}

void PlaceAtDock(ParcelTrack& truck, Core::TrafficSystem::PathCreator* road, Core::TrafficSystem::PathNode* enterNode) {
  const Route route = Found(road ? road->GetPathFromStart(enterNode) : std::nullopt, truck, "to the dock");
  // An empty route has no last node to read, so the truck stays where it is.
  if (route.empty() || !truck.moveController) return;
  // Position 0 is the start of the piece: on a route A, B, C the truck is put at the start of C.
  truck.moveController->SetPositionOnPath(route.back(), 0.0f);
}

}  // namespace Core::Locations::PO_PostOffice::TruckRoads
