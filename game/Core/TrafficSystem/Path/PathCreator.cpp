/*
 * Finds a route by recursive depth-first search and measures its length. GetPath resets visited_,
 * stack_ and found_, which Visit then fills, so the two must run as a pair.
 */
#include "game/Core/TrafficSystem/Path/PathCreator.h"

#include "engine/math/Vector.h"

namespace Core::TrafficSystem {

std::optional<std::vector<PathNode*>> PathCreator::GetPath(PathNode* firstNode, PathNode* lastNode) {
  visited_.clear();
  stack_.clear();
  found_ = false;
  if (!firstNode) return std::nullopt;
  Visit(firstNode, lastNode);
  if (!found_) return std::nullopt;
  return stack_;
}

void PathCreator::Visit(PathNode* node, PathNode* target) {
  visited_.insert(node);
  stack_.push_back(node);
  if (node == target) {
    found_ = true;
    return;
  }
  for (const auto& next : node->NextNodes()) {
    PathNode* n = next.get();
    // Skipping visited nodes also ends the recursion on looping roads.
    if (!n || visited_.count(n)) continue;
    Visit(n, target);
    if (found_) return;
    // A failed Visit leaves just its own node on top. From A, trying B and then C, the stack goes
    // A B, A, A C.
    stack_.pop_back();
  }
}

float PathCreator::GetPathLenght(PathNode* node) {
  const auto route = GetPathFromStart(node);
  if (!route) return 0.0f;
  float length = 0.0f;
  for (PathNode* n : *route) {
    const Engine::PathBase* path = n->Path();
    if (!path) continue;
    for (int i = 1; i < path->WaypointCount(); ++i)
      length += Engine::Distance(path->WaypointWorldPosition(i - 1), path->WaypointWorldPosition(i));
  }
  return length;
}

}  // namespace Core::TrafficSystem
