#pragma once
// The one guide line on the ground from the player to a target. It follows the walkable route over
// the navigation mesh, is recomputed every frame while shown, and hides itself once the two ends
// are closer than stopDistance. Every caller draws with the same line and a later request replaces
// an earlier one; the request's id tells a caller whether the line is still its own.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class SceneLoader;

class PathRenderer : public Engine::DataAsset, public IService {
 public:
  // Grounding looks this far above and below a point, and this far around it for the mesh.
  static constexpr float kGroundTraceHeight = 50.0f;
  static constexpr float kGroundSampleRadius = 5.0f;

  // Carries the LineRenderer whose width, material and colours the line is drawn with.
  Engine::Template lineRenderPrefab;
  float heightOffset = 0.1f;
  int smoothPointsCount = 2;
  // 0 switches the auto-hide off.
  float stopDistance = 1.0f;
  int layersMask = -1;
  float partialPathCheckDistance = 5.0f;
  float startPointCheckRadius = 3.0f;

  // Made once at set-up; it lives for the run.
  Engine::Ptr<Engine::LineRenderer> lineRender;
  // Refilled by every route query; a fresh one for every ShowPath.
  Engine::NavMeshPath calculatedPath;
  // The points last handed to the line.
  std::vector<Engine::Vector3> visualPath;

  ~PathRenderer() override;
  void OnServiceCreated() override;

  // Follows both transforms live. An empty id makes a new one. Replaces whatever was showing and
  // returns the draw routine, which runs on the shared runner.
  Engine::RoutineHandle ShowPath(Engine::Transform* startPoint, Engine::Transform* endPoint,
                                 const std::string& generatedUniqueId = std::string());
  // Safe while hidden; the id of the last request stays.
  void HidePath();
  bool IsPathShowing() const { return isPathShowing; }
  const std::string& GeneratedUniqueId() const { return _generatedUniqueId; }
  // Where the shown line leads; none while hidden.
  Engine::Transform* EndTarget() const { return isPathShowing ? endTarget.get() : nullptr; }

  // A new request id: 128 random bits as 32 lower-case hexadecimal digits.
  static std::string NewUniqueId();
  // Inserts the midpoint of every neighbouring pair, `passes` times: n points become 2n-1 a pass.
  static std::vector<Engine::Vector3> SmoothPath(const std::vector<Engine::Vector3>& path, int passes);

 private:
  Engine::Routine DrawPath(Engine::Ptr<Engine::Transform> startPoint, Engine::Ptr<Engine::Transform> endPoint);
  void Calculate(const Engine::Transform& startPoint, const Engine::Transform& endPoint);
  void ShowPathDirectly(const Engine::Transform& startPoint, const Engine::Transform& endPoint);
  Engine::Vector3 Grounded(Engine::Vector3 point) const;
  void ApplyToLine();
  // HidePath without stopping the draw routine, for the routine's own end.
  void HideLine();
  void SceneLoader_OnLocationLoadStart(LocationKey key);

  Engine::RoutineHandle drawRoutine;
  Engine::Ptr<Engine::Transform> endTarget;
  bool isPathShowing = false;
  Engine::Ptr<SceneLoader> sceneLoader;
  std::string _generatedUniqueId;
};

}  // namespace Infrastructure::Services
