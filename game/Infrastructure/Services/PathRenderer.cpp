#include "game/Infrastructure/Services/PathRenderer.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

using ::Core::Infrastructure::CoroutineRunner;
using Engine::Vector3;

PathRenderer::~PathRenderer() {
  if (sceneLoader) sceneLoader->OnLocationLoadStart.Remove(this, &PathRenderer::SceneLoader_OnLocationLoadStart);
}

void PathRenderer::OnServiceCreated() {
  sceneLoader = Engine::Ptr<SceneLoader>(Service::Find<SceneLoader>());

  auto line = Engine::Instantiate(lineRenderPrefab);
  if (line) lineRender = line->GetComponent<Engine::LineRenderer>();
  if (!lineRender) {
    // Drawn with the renderer's defaults rather than not at all.
    Engine::Log::Error("PathRenderer: the line template has no LineRenderer; the guide line uses a bare one.");
    if (!line) line = Engine::GameObject::Create("PathRenderer Line");
    lineRender = line->AddComponent<Engine::LineRenderer>();
  }
  // Faces along its own Z axis, which the rotation turns straight down: flat on the ground.
  lineRender->alignment = Engine::LineAlignment::TransformZ;
  lineRender->transform()->SetRotation(Engine::Euler(Vector3(90.0f, 0.0f, 0.0f)));
  Engine::Object::DontDestroyOnLoad(line.get());

  if (sceneLoader) sceneLoader->OnLocationLoadStart.Add(this, &PathRenderer::SceneLoader_OnLocationLoadStart);
}

std::string PathRenderer::NewUniqueId() {
  // The presentation stream: drawing a guide line never shifts a roll or a check of play.
  Engine::RandomGenerator random(Engine::Random::presentation().NextUInt());
  char digits[33];
  for (int i = 0; i < 4; ++i) std::snprintf(digits + 8 * i, 9, "%08x", random.NextUInt());
  return std::string(digits, 32);
}

Engine::RoutineHandle PathRenderer::ShowPath(Engine::Transform* startPoint, Engine::Transform* endPoint,
                                             const std::string& generatedUniqueId) {
  _generatedUniqueId = generatedUniqueId.empty() ? NewUniqueId() : generatedUniqueId;
  isPathShowing = true;
  endTarget = endPoint;
  calculatedPath = Engine::NavMeshPath{};
  if (lineRender) lineRender->SetEnabled(true);
  if (drawRoutine.valid()) CoroutineRunner::StopRoutine(drawRoutine);
  drawRoutine = CoroutineRunner::StartRoutine(DrawPath(startPoint, endPoint));
  return drawRoutine;
}

void PathRenderer::HidePath() {
  if (drawRoutine.valid()) CoroutineRunner::StopRoutine(drawRoutine);
  HideLine();
}

void PathRenderer::HideLine() {
  isPathShowing = false;
  endTarget = {};
  if (lineRender) {
    lineRender->SetPositionCount(0);
    lineRender->SetEnabled(false);
  }
}

Engine::Routine PathRenderer::DrawPath(Engine::Ptr<Engine::Transform> startPoint, Engine::Ptr<Engine::Transform> endPoint) {
  // The distance is first tested on the second pass, so a line asked for beside its target is
  // still drawn for one frame.
  bool first = true;
  while (true) {
    // A transform destroyed while followed ends the line like reaching it would.
    if (!startPoint || !endPoint) {
      HideLine();
      co_return;
    }
    if (!first && stopDistance != 0.0f && Engine::Distance(endPoint->position(), startPoint->position()) < stopDistance) {
      // Ending here is the routine's stop; the rest of the hide follows.
      if (lineRender) lineRender->SetPositionCount(0);
      HideLine();
      co_return;
    }
    first = false;
    Calculate(*startPoint, *endPoint);
    co_await Engine::NextFrame{};
  }
}

void PathRenderer::Calculate(const Engine::Transform& startPoint, const Engine::Transform& endPoint) {
  Vector3 start = startPoint.position();
  Engine::NavMeshHit onMesh;
  if (Engine::NavMesh::SamplePosition(start, onMesh, startPointCheckRadius, layersMask)) start = onMesh.position;

  const Vector3 end = endPoint.position();
  const bool found = Engine::NavMesh::CalculatePath(start, end, layersMask, calculatedPath);
  const Vector3 last = calculatedPath.corners.empty() ? Vector3(0.0f) : calculatedPath.corners.back();
  const bool partial = Engine::SqrMagnitude(end - last) > partialPathCheckDistance * partialPathCheckDistance;
  if (!found || partial) {
    ShowPathDirectly(startPoint, endPoint);
    return;
  }
  visualPath.clear();
  visualPath.insert(visualPath.end(), calculatedPath.corners.begin(), calculatedPath.corners.end());
  visualPath = SmoothPath(visualPath, smoothPointsCount);
  ApplyToLine();
}

std::vector<Vector3> PathRenderer::SmoothPath(const std::vector<Vector3>& path, int passes) {
  std::vector<Vector3> smooth = path;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i + 1 < smooth.size(); i += 2) {
      const Vector3 middle = (smooth[i] + smooth[i + 1]) * 0.5f;
      smooth.insert(smooth.begin() + static_cast<std::ptrdiff_t>(i) + 1, middle);
    }
  }
  return smooth;
}

void PathRenderer::ShowPathDirectly(const Engine::Transform& startPoint, const Engine::Transform& endPoint) {
  visualPath.clear();
  visualPath.push_back(startPoint.position());
  visualPath.push_back(endPoint.position());
  ApplyToLine();
}

Vector3 PathRenderer::Grounded(Vector3 point) const {
  Engine::NavMeshHit hit;
  const Vector3 up(0.0f, kGroundTraceHeight, 0.0f);
  const bool blocked = Engine::NavMesh::Raycast(point, point + up, hit, layersMask) ||
                       Engine::NavMesh::Raycast(point, point - up, hit, layersMask);
  if (!blocked && Engine::NavMesh::SamplePosition(point, hit, kGroundSampleRadius, layersMask)) point = hit.position;
  point.y += heightOffset;
  return point;
}

void PathRenderer::ApplyToLine() {
  for (Vector3& point : visualPath) point = Grounded(point);
  if (!lineRender) return;
  lineRender->SetPositionCount(static_cast<int>(visualPath.size()));
  lineRender->SetPositions(visualPath);
}

void PathRenderer::SceneLoader_OnLocationLoadStart(LocationKey) {
  if (isPathShowing) HidePath();
}

}  // namespace Infrastructure::Services
