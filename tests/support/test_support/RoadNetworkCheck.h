#pragma once
// The authoring check of a road network: the drives check nothing, so every car place's node
// must be reachable from the network's entry node, and its exit node from the place's node.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace TestSupport {

// One line per fault, naming the place's node; empty when the network is sound.
inline std::vector<std::string> RoadNetworkFaults(Core::TrafficSystem::PathCreator& network,
                                                  const std::vector<Core::TrafficSystem::PathNode*>& carPlaceNodes) {
  std::vector<std::string> faults;
  if (!network.startNode || !network.endNode) faults.push_back("the network has no entry or no exit node");
  for (Core::TrafficSystem::PathNode* node : carPlaceNodes) {
    const std::string name = node ? node->gameObject()->name() : "an empty place node";
    if (!node || !network.GetPathFromStart(node)) faults.push_back(name + " is not reachable from the entry node");
    if (!node || !network.GetPathToEndNode(node)) faults.push_back("the exit node is not reachable from " + name);
  }
  return faults;
}

}  // namespace TestSupport
