// Frame cost of the guide line: the real content booted to the city, the hero walking to and fro
// between two far points of the city's navigation mesh, steered by the stick along the route.
// BM_GuidePath/1 shows the guide line from the hero to the end it walks to, recomputed every frame;
// BM_GuidePath/0 is the same walk along a route computed once per leg, without the line. Each reports
// the time of one 60 Hz frame, with the metres walked per simulated minute beside it, so a run in
// which the hero stalled shows.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"
#include "test_support/PlayerStick.h"

namespace {

namespace Svc = Infrastructure::Services;
using Engine::Vector3;

class GuideWalk {
  // First, so the world goes before its folder.
  Bench::DataFolder data_{"bench_guide_path"};

 public:
  explicit GuideWalk(bool withLine) : withLine_(withLine) {
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::WorldSettings settings;
    settings.frameStep = 1.0 / 60.0;
    settings.seed = 21;
    world = std::make_unique<Engine::World>(settings);
    booted = Bench::BootTo(*world, LocationKey::CT_City, hero) && FindEnds();
    if (!booted) return;
    renderer = Svc::Service::Find<Svc::PathRenderer>();
    if (!renderer) {
      booted = false;
      return;
    }
    renderer->stopDistance = 0.0f;
    stick = std::make_unique<Engine::InputInjector>(*world);
    StartLeg();
  }
  ~GuideWalk() {
    if (renderer) renderer->HidePath();
    stick.reset();
    world.reset();
  }

  void Frame() {
    const Vector3 before = hero->transform()->position();
    Steer();
    world->AdvanceFrames(1);
    walked += Engine::Distance(before, hero->transform()->position());
  }

  bool booted = false;
  double walked = 0.0;
  int legs = 0;
  Svc::PathRenderer* renderer = nullptr;

 private:
  // Two mesh points far apart: the hero's spawn and the farthest of a few probes around it.
  bool FindEnds() {
    const Vector3 start = hero->transform()->position();
    float best = 0.0f;
    for (const Vector3& probe : {Vector3(0, 0, 40), Vector3(40, 0, 0), Vector3(0, 0, -40), Vector3(-40, 0, 0),
                                 Vector3(28, 0, 28), Vector3(-28, 0, -28)}) {
      Engine::NavMeshHit hit;
      if (!Engine::NavMesh::SamplePosition(start + probe, hit, 15.0f, Engine::NavMesh::AllAreas)) continue;
      Engine::NavMeshPath path;
      if (!Engine::NavMesh::CalculatePath(start, hit.position, Engine::NavMesh::AllAreas, path) ||
          path.status != Engine::NavMeshPathStatus::PathComplete)
        continue;
      if (path.length() > best) {
        best = path.length();
        ends[1] = hit.position;
      }
    }
    ends[0] = start;
    for (int i = 0; i < 2; ++i) {
      endMarkers[i] = Engine::GameObject::Create(i == 0 ? "GuideStart" : "GuideEnd")->transform();
      endMarkers[i]->SetPosition(ends[i]);
    }
    return best > 20.0f;
  }
  void StartLeg() {
    ++legs;
    toward = 1 - toward;
    if (withLine_) {
      renderer->ShowPath(hero->transform(), endMarkers[toward].get(), "");
    } else {
      Engine::NavMeshPath path;
      Engine::NavMesh::CalculatePath(hero->transform()->position(), ends[toward], Engine::NavMesh::AllAreas, path);
      route = path.corners;
    }
  }
  // Toward the first point of the route that is more than a metre ahead; a new leg at its end.
  void Steer() {
    const Vector3 at = hero->transform()->position();
    Vector3 flatEnd = ends[toward] - at;
    flatEnd.y = 0.0f;
    if (Engine::Magnitude(flatEnd) < 1.5f) {
      StartLeg();
      return;
    }
    const std::vector<Vector3>& points = withLine_ ? renderer->visualPath : route;
    Vector3 to = flatEnd;
    for (const Vector3& p : points) {
      Vector3 d = p - at;
      d.y = 0.0f;
      if (Engine::Magnitude(d) > 1.0f) {
        to = d;
        break;
      }
    }
    stick->SetJoystick(TestSupport::StickToward(Engine::Normalized(to)));
  }

  bool withLine_;
  std::unique_ptr<Engine::World> world;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  std::unique_ptr<Engine::InputInjector> stick;
  Vector3 ends[2];
  Engine::Ptr<Engine::Transform> endMarkers[2];
  std::vector<Vector3> route;
  int toward = 1;
};

void BM_GuidePath(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  GuideWalk walk(state.range(0) != 0);
  if (!walk.booted) {
    state.SkipWithError("the city did not boot, or has no guide line or no two far points on its mesh");
    return;
  }
  for (int i = 0; i < 120; ++i) walk.Frame();
  const double walkedBefore = walk.walked;
  int64_t frames = 0;
  for (auto _ : state) {
    walk.Frame();
    ++frames;
  }
  state.counters["metres_per_min"] =
      benchmark::Counter((walk.walked - walkedBefore) * 3600.0 / static_cast<double>(std::max<int64_t>(frames, 1)));
  state.counters["line_points"] =
      benchmark::Counter(walk.renderer ? static_cast<double>(walk.renderer->visualPath.size()) : 0.0);
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_GuidePath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
