#pragma once
// A road network's entry and exit, and the routes through it. The search is depth-first and
// returns the first route found in successor-list order, not the shortest.
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace Core::TrafficSystem {

class PathCreator : public Engine::Behaviour {
 public:
  Engine::Ptr<PathNode> startNode;
  Engine::Ptr<PathNode> endNode;

  // From the first node to the last, both included, in driving order; none when unreachable.
  std::optional<std::vector<PathNode*>> GetPath(PathNode* firstNode, PathNode* lastNode);
  // The route into a car place.
  std::optional<std::vector<PathNode*>> GetPathFromStart(PathNode* lastNode) { return GetPath(startNode.get(), lastNode); }
  // The route out of a car place; it begins with the given node itself.
  std::optional<std::vector<PathNode*>> GetPathToEndNode(PathNode* currentNode) { return GetPath(currentNode, endNode.get()); }
  // The polyline length through the control points of every node on the route from the entry
  // to the node; 0 when no route reaches it.
  float GetPathLenght(PathNode* node);

 private:
  void Visit(PathNode* node, PathNode* target);

  std::unordered_set<PathNode*> visited_;
  std::vector<PathNode*> stack_;
  bool found_ = false;
};

}  // namespace Core::TrafficSystem
