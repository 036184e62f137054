#include "content/IntroBus.h"

#include <string>
#include <vector>

#include "content/Child.h"
#include "content/LocationParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"

namespace Content {

namespace {

using Engine::Vector3;

// The west lane of the street, which runs from z -30 to 30 between kerbs at x -5 and 5.
constexpr float kLaneX = -2.5f;

Core::TrafficSystem::MovePath Path(Engine::GameObject& parent, const std::string& name, const std::vector<float>& zs) {
  Core::TrafficSystem::MovePath path;
  for (size_t i = 0; i < zs.size(); ++i)
    path.movePoints.emplace_back(Child(name + " " + std::to_string(i), parent, Vector3(kLaneX, 0.0f, zs[i]))->transform());
  return path;
}

}  // namespace

Engine::Ptr<Core::TrafficSystem::BusController> BuildIntroBus() {
  auto sceneGo = Root(kIntroBusScene, Vector3(0.0f));
  auto scene = sceneGo->AddComponent<Core::TrafficSystem::BusController>();
  auto busGo = Child(kIntroBus, *sceneGo, Vector3(kLaneX, 0.0f, -29.0f));
  scene->bus = busGo->AddComponent<Core::TrafficSystem::Bus>();
  // Eases in at the start and out at each stop.
  scene->bus->moveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  busGo->SetActive(false);
  // The door opens onto the pavement beside the street's arrival point.
  scene->playerSpawn = Child(kIntroBusDropPoint, *sceneGo, Vector3(-1.0f, 0.0f, -1.0f))->transform();
  scene->enterScenePath = Path(*sceneGo, "IntroBus Enter", {-29.0f, -15.0f, -1.0f});
  scene->leaveScenePath = Path(*sceneGo, "IntroBus Leave", {-1.0f, 14.0f, 28.0f});
  return scene;
}

}  // namespace Content
