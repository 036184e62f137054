#pragma once
// One piece of road: a smooth open spline on this object, and the nodes that continue where it
// ends, in the order the route search tries them.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/SplinePath.h"

namespace Core::TrafficSystem {

class PathNode : public Engine::Behaviour {
 public:
  // Control points in this object's space; the pose follows the object's transform.
  std::shared_ptr<Engine::SmoothPath> path;
  std::vector<Engine::Ptr<PathNode>> nextNodes;

  // The path placed where this object stands; none when no path is authored.
  const Engine::PathBase* Path() const;
  const std::vector<Engine::Ptr<PathNode>>& NextNodes() const { return nextNodes; }

  // The editor's authoring rule: empty entries dropped, then every direct child carrying a node
  // and not yet listed appended after the listed ones, in sibling order.
  void CollectNextNodes();
};

}  // namespace Core::TrafficSystem
