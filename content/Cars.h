#pragma once
// The customer cars and the road networks they drive: the pooled car templates, and builders
// for a location's roads (nodes, crossings, static obstacles) that every business with car
// places authors its network with.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace Core::TrafficSystem {
class CrossRoadsTrigger;
class PathCreator;
class PathNode;
}

namespace Content {

inline constexpr const char* kCustomerCarTemplates[] = {"Cars/CustomerCar_Sedan", "Cars/CustomerCar_Van"};

// Registers the customer car templates by their addresses.
void RegisterCarTemplates();
// The registered templates, in the order above (a car factory draws from them).
std::vector<Engine::Template> CustomerCarTemplates();

// The outer size of a car body (width, height, length).
struct CarBodySize {
  Engine::Vector3 size{1.8f, 1.4f, 4.2f};
};
// The parts of a customer car on `root`: kinematic body, car, controller and obstacle check on
// the root; the visual body with its marked collider, the check's triggers ahead and behind, the
// driver's seat, the spot the driver walks back to, and the car's own trigger.
void BuildCarParts(Engine::GameObject& root, const CarBodySize& body = {});

// One node of a road network: its control points in world space (the node's object stays at the
// origin) and the names of its successors in the order the route search tries them.
struct RoadNodeDescription {
  std::string name;
  std::vector<Engine::Vector3> points;
  std::vector<std::string> next;
};
struct RoadNetwork {
  Core::TrafficSystem::PathCreator* creator = nullptr;
  std::map<std::string, Core::TrafficSystem::PathNode*> nodes;
};
// The network's nodes under one object with its PathCreator; `entry` and `exit` name its start
// and end node.
RoadNetwork BuildRoadNetwork(const std::string& name, const std::vector<RoadNodeDescription>& nodes,
                             const std::string& entry, const std::string& exit, Engine::Transform* parent = nullptr);
// A crossing volume where roads cross; author it away from the ends of routes, where cars go back
// to their pools (a crossing does not hear a pooled car leave).
Core::TrafficSystem::CrossRoadsTrigger* BuildCrossing(const std::string& name, const Engine::Vector3& center,
                                                      const Engine::Vector3& size, Engine::Transform* parent = nullptr);
// A static object that holds cars up while it stands in their way.
Engine::GameObject* BuildRoadObstacle(const std::string& name, const Engine::Vector3& center,
                                      const Engine::Vector3& size, Engine::Transform* parent = nullptr);

}  // namespace Content
