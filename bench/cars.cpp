// Frame cost of road traffic: 50 customer cars of the real templates driving a grid of four
// roads that cross at four crossings, each car holding back behind the car ahead through its
// obstacle check and waiting at the crossings. A car that reaches the end of its road starts it
// again from the beginning. BM_CarsTraffic/N reports the time of one 60 Hz frame; the routes
// completed per simulated minute are reported beside it, so a run in which the traffic jammed shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Cars.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace {

using Core::TrafficSystem::Car;
using Core::TrafficSystem::PathNode;
using Engine::Vector3;

constexpr float kHalfRoad = 200.0f;
constexpr float kRoadsAt = 40.0f;

class Traffic {
 public:
  explicit Traffic(int cars) {
    Engine::WorldSettings settings;
    settings.frameStep = 1.0 / 60.0;
    settings.seed = 21;
    world = std::make_unique<Engine::World>(settings);
    static bool registered = false;
    if (!registered) Content::RegisterCarTemplates();
    registered = true;

    // Two roads east, two roads north; each road three nodes so the crossings sit mid-route.
    std::vector<Content::RoadNodeDescription> nodes;
    struct Road {
      Vector3 from, along;
      float yaw;
    };
    const Road roads[] = {{{-kHalfRoad, 0, -kRoadsAt}, {1, 0, 0}, 90},
                          {{-kHalfRoad, 0, kRoadsAt}, {1, 0, 0}, 90},
                          {{-kRoadsAt, 0, -kHalfRoad}, {0, 0, 1}, 0},
                          {{kRoadsAt, 0, -kHalfRoad}, {0, 0, 1}, 0}};
    const float third = 2.0f * kHalfRoad / 3.0f;
    for (int r = 0; r < 4; ++r) {
      for (int part = 0; part < 3; ++part) {
        const std::string name = "Road" + std::to_string(r) + "_" + std::to_string(part);
        const Vector3 a = roads[r].from + roads[r].along * (third * static_cast<float>(part));
        nodes.push_back({name, {a, a + roads[r].along * third}, {}});
        if (part < 2) nodes.back().next = {"Road" + std::to_string(r) + "_" + std::to_string(part + 1)};
      }
    }
    network = Content::BuildRoadNetwork("Grid", nodes, "Road0_0", "Road0_2");
    for (float x : {-kRoadsAt, kRoadsAt}) {
      for (float z : {-kRoadsAt, kRoadsAt}) Content::BuildCrossing("Crossing", Vector3(x, 1, z), Vector3(6, 2, 6));
    }

    const auto templates = Content::CustomerCarTemplates();
    const int perRoad = (cars + 3) / 4;
    for (int i = 0; i < cars; ++i) {
      const int r = i % 4;
      const int slot = i / 4;
      std::vector<PathNode*> route;
      for (int part = 0; part < 3; ++part) route.push_back(network.nodes["Road" + std::to_string(r) + "_" + std::to_string(part)]);
      // Spread along the road, so the roads are full from the first frame.
      const float at = static_cast<float>(slot) / static_cast<float>(perRoad);
      const int startNode = static_cast<int>(at * 3.0f);
      const Vector3 position = roads[r].from + roads[r].along * (2.0f * kHalfRoad * at);
      Car* car = Engine::Pool::Spawn<Car>(templates[static_cast<size_t>(i) % templates.size()], position,
                                          Engine::Euler(0, roads[r].yaw, 0))
                     .get();
      drivers.push_back(std::make_unique<Driver>(Driver{this, car, route}));
      drivers.back()->Drive(std::vector<PathNode*>(route.begin() + startNode, route.end()));
    }
  }

  struct Driver {
    Traffic* traffic;
    Car* car;
    std::vector<PathNode*> route;
    void Drive(const std::vector<PathNode*>& path) {
      car->MoveByPathForward(path, [this] {
        ++traffic->routesDone;
        // Back to the start of the road, as a fresh car would come in there.
        car->MoveController()->SetPositionOnPath(route.front(), 0.0f);
        car->MoveController()->currentPositionOnPath = 0.0f;
        Drive(route);
      });
    }
  };

  std::unique_ptr<Engine::World> world;
  Content::RoadNetwork network;
  std::vector<std::unique_ptr<Driver>> drivers;
  long routesDone = 0;
};

void BM_CarsTraffic(benchmark::State& state) {
  Traffic traffic(static_cast<int>(state.range(0)));
  traffic.world->Advance(10.0);  // past the first acceleration
  const long before = traffic.routesDone;
  long frames = 0;
  for (auto _ : state) {
    traffic.world->AdvanceFrames(1);
    ++frames;
  }
  const double minutes = static_cast<double>(frames) / 60.0 / 60.0;
  state.counters["routes_per_minute"] = minutes > 0 ? static_cast<double>(traffic.routesDone - before) / minutes : 0.0;
}
BENCHMARK(BM_CarsTraffic)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
