/*
 * Gathers the world positions of the points in LateUpdate and hands them to the line renderer,
 * either directly or expanded into a Catmull-Rom path. The smooth mode needs a scratch object,
 * which is created on first use, reused afterwards and destroyed along with the effect.
 */
#include "game/Core/Effects/LineRendererEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/Extensions/TweeningExtensions.h"

namespace Core::Effects {

void LineRendererEffect::Awake() {
  lineRenderer = GetComponent<Engine::LineRenderer>();
  SetPositionCount(static_cast<int>(points.size()));
}

void LineRendererEffect::SetPositionCount(int count) {
  if (lineRenderer) lineRenderer->SetPositionCount(count);
}

// Null points are dropped, so the result can be shorter than points.
std::vector<Engine::Vector3> LineRendererEffect::WorldPoints() const {
  std::vector<Engine::Vector3> world;
  world.reserve(points.size());
  for (const auto& point : points)
    if (point) world.push_back(point->position());
  return world;
}

void LineRendererEffect::LateUpdate() {
  if (!lineRenderer) return;
  std::vector<Engine::Vector3> world = WorldPoints();
  // Fewer than two positions cannot form a curve, so they are passed on as they are even in smooth
  // mode, and no scratch object is made for them.
  if (IsStraightforward() || world.size() < 2) {
    lineRenderer->SetPositions(std::move(world));
    return;
  }
  if (!dummy) dummy = Engine::GameObject::Create(gameObject()->name() + " path");
  lineRenderer->SetPositions(
      TweeningExtensions::GetPathPoints(*dummy, world, Engine::PathType::CatmullRom, pathSimulationParent.get()));
}

void LineRendererEffect::OnDestroy() {
  if (dummy) Engine::Object::Destroy(dummy.get());
}

}  // namespace Core::Effects
