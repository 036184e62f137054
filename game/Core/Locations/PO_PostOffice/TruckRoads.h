#pragma once
// The two drives of a truck point's road: backing in from the road's start to the dock, and
// driving off from the exit to the road's end.
#include <functional>

namespace Core::TrafficSystem {
class PathCreator;
class PathNode;
}  // namespace Core::TrafficSystem

namespace Core::Locations::PO_PostOffice {

class ParcelTrack;

namespace TruckRoads {

// In reverse from the road's start node to `enterNode`, then `arrived`. Without a route the truck
// stays where it is and arrives at once.
void DriveIn(ParcelTrack& truck, Core::TrafficSystem::PathCreator* road, Core::TrafficSystem::PathNode* enterNode,
             std::function<void()> arrived);
// Forward from `exitNode` to the road's end node, then `gone`.
void DriveOut(ParcelTrack& truck, Core::TrafficSystem::PathCreator* road, Core::TrafficSystem::PathNode* exitNode,
              std::function<void()> gone);
// Straight to where a drive in ends: the start of the arrival route's last piece, facing its way.
void PlaceAtDock(ParcelTrack& truck, Core::TrafficSystem::PathCreator* road, Core::TrafficSystem::PathNode* enterNode);

}  // namespace TruckRoads
}  // namespace Core::Locations::PO_PostOffice
