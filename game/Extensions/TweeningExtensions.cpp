#include "game/Extensions/TweeningExtensions.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace TweeningExtensions {

namespace {

constexpr int kPathResolution = 10;
constexpr int kPathSubdivisions = 10;

Engine::Routine FadeTimeScale(Engine::Tweening::Tween tween, float timeScale, float duration) {
  const float start = tween.TimeScale();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float t = duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
    tween.SetTimeScale(start + t * (timeScale - start));
    elapsed += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
  tween.SetTimeScale(timeScale);
}

}  // namespace

Engine::Tweening::Sequence& JoinCallback(Engine::Tweening::Sequence& sequence, Engine::Tweening::TweenCallback callback) {
  return sequence.JoinCallback(std::move(callback));
}

Engine::RoutineHandle FadeShake(const Engine::Tweening::Tween& tween, float timeScale, float duration) {
  return Core::Infrastructure::CoroutineRunner::StartRoutine(FadeTimeScale(tween, timeScale, duration));
}

std::vector<Engine::Vector3> GetPathPoints(Engine::GameObject& context, const std::vector<Engine::Vector3>& waypoints,
                                           Engine::PathType pathType, Engine::Transform* parent) {
  if (waypoints.empty()) return {};
  Engine::Transform* t = context.transform();
  t->SetPosition(waypoints.front());
  t->SetParent(parent);
  std::vector<Engine::Vector3> rest(waypoints.begin() + 1, waypoints.end());
  Engine::Tweening::Tween path = Engine::Tweening::DOPath(*t, std::move(rest), 1.0f, pathType, kPathResolution);
  path.Pause();
  path.ForceInit();
  std::vector<Engine::Vector3> points = Engine::Tweening::PathGetDrawPoints(path, kPathSubdivisions);
  path.Kill();
  return points;
}

std::vector<Engine::Vector3> GetPathPoints(const std::vector<Engine::Vector3>& waypoints, Engine::PathType pathType,
                                           Engine::Transform* parent) {
  if (waypoints.empty()) return {};
  Engine::Ptr<Engine::GameObject> temporary = Engine::GameObject::Create("Path Points");
  std::vector<Engine::Vector3> points = GetPathPoints(*temporary, waypoints, pathType, parent);
  Engine::Object::DestroyImmediate(temporary.get());
  return points;
}

}  // namespace TweeningExtensions
