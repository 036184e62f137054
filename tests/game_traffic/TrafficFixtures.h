/*
 * Builds path nodes and a complete car out of engine objects, so that traffic tests need no
 * authored scene. A road is collected node by node in a map and read back as an ordered route of
 * pointers. BuildCar assembles the car's parts and links them to each other, CarTemplate wraps
 * that builder in one shared template, and SpawnCar draws instances of it from the pool.
 */
#pragma once
// Small road and car fixtures for the traffic tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"
#include "game/Core/TrafficSystem/Cars/CarMoveController.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace TrafficFixtures {

// Nodes by name, each a path through world-space points; successors linked afterwards.
struct Road {
  // Raw pointers, which keep no node alive: a Road must not be used once its nodes are destroyed.
  std::map<std::string, Core::TrafficSystem::PathNode*> nodes;

  // A repeated name creates a second object and overwrites the map entry, so the first node can no
  // longer be reached by name.
  Core::TrafficSystem::PathNode* Add(const std::string& name, const std::vector<Engine::Vector3>& points) {
    auto node = Engine::GameObject::Create(name)->AddComponent<Core::TrafficSystem::PathNode>();
    std::vector<Engine::SmoothPath::Waypoint> waypoints;
    for (const auto& p : points) waypoints.push_back({p, 0.0f});
    node->path = std::make_shared<Engine::SmoothPath>(waypoints);
    return nodes[name] = node.get();
  }
  // at() throws for a name that was never added, where operator[] would slip a null into the
  // route.
  std::vector<Core::TrafficSystem::PathNode*> Route(const std::vector<std::string>& names) const {
    std::vector<Core::TrafficSystem::PathNode*> route;
    for (const auto& n : names) route.push_back(nodes.at(n));
    return route;
  }
};

// A car as the templates build one, without its driver's spots: kinematic body, move controller,
// obstacle check with a trigger ahead and behind, the visual body and the seat.
inline void BuildCar(Engine::GameObject& root) {
  auto body = root.AddComponent<Engine::Rigidbody>();
  body->SetIsKinematic(true);
  auto part = [&root](const std::string& name, Engine::Vector3 at) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(root.transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
  };
  auto gfx = part("Gfx", Engine::Vector3(0.0f));
  auto ahead = part("Ahead", Engine::Vector3(0, 0, 3))->AddComponent<Engine::BoxCollider>();
  auto behind = part("Behind", Engine::Vector3(0, 0, -3))->AddComponent<Engine::BoxCollider>();
  ahead->SetIsTrigger(true);
  behind->SetIsTrigger(true);
  auto seat = part("Seat", Engine::Vector3(0, 1, 0))->AddComponent<Core::TrafficSystem::CarActorSlot>();
  seat->sitPlace = seat->transform();
  auto controller = root.AddComponent<Core::TrafficSystem::CarMoveController>();
  auto checker = root.AddComponent<Core::TrafficSystem::CarMovePathChecker>();
  checker->forwardTrigger = ahead;
  checker->backwardTrigger = behind;
  auto car = root.AddComponent<Core::TrafficSystem::Car>();
  car->gfx = gfx->transform();
  // The back links come last because the car is the last component to be added.
  controller->car = car;
  checker->car = car;
}

// The function-local static is built on the first call and shared afterwards, so every spawn
// refers to the same template object.
inline const Engine::Template& CarTemplate() {
  static const Engine::Template original("Test/Car", BuildCar);
  return original;
}

inline Core::TrafficSystem::Car* SpawnCar(const Engine::Vector3& at = Engine::Vector3(0.0f)) {
  return Engine::Pool::Spawn<Core::TrafficSystem::Car>(CarTemplate(), at, Engine::Quat::identity).get();
}

}  // namespace TrafficFixtures
