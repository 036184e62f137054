/*
 * Gives a road piece's spline its world pose on demand and fills the successor list from child
 * objects.
 */
#include "game/Core/TrafficSystem/Path/PathNode.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Core::TrafficSystem {

const Engine::PathBase* PathNode::Path() const {
  if (!path) return nullptr;
  const Engine::Transform* t = transform();
  // Set on each call, so the path follows an object that has moved since the last one.
  path->SetPose({t->position(), t->rotation(), t->lossyScale()});
  return path.get();
}

void PathNode::CollectNextNodes() {
  std::erase_if(nextNodes, [](const Engine::Ptr<PathNode>& n) { return !n.get(); });
  for (Engine::Transform* child : transform()->children()) {
    auto node = child->GetComponent<PathNode>();
    if (!node.get()) continue;
    // Compared by node identity, so a second run adds no duplicates.
    if (std::none_of(nextNodes.begin(), nextNodes.end(), [&](const auto& n) { return n.get() == node.get(); }))
      nextNodes.push_back(node);
  }
}

}  // namespace Core::TrafficSystem
