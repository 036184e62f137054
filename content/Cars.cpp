/*
 * Puts customer cars and the roads they drive on together out of game objects, colliders and
 * traffic components. RegisterCarTemplates stores a builder for each car body under its template
 * key, and that builder adds the parts and then the looks to the root it is handed.
 * CustomerCarTemplates looks the same keys up again, so registration has to come first. The road
 * builders work apart from this: nodes are linked by name, crossings are trigger volumes, and
 * obstacles carry the same marker as a car's body.
 */
#include "content/Cars.h"

#include <memory>

#include "content/CarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/math/SplinePath.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"
#include "game/Core/TrafficSystem/Cars/CarMoveController.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Path/CrossRoadsTrigger.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace Traffic = Core::TrafficSystem;

namespace {

// `at` is relative to the parent; without a parent the object stays at the top level and `at` is
// its world position.
Ptr<GameObject> Child(const std::string& name, Engine::Transform* parent, Vector3 at = Vector3(0.0f)) {
  auto go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  return go;
}

Ptr<Engine::BoxCollider> Box(GameObject& go, const Vector3& size, bool trigger) {
  auto box = go.AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

// Sedan and van: the van is longer and taller, so the cars behind it keep further back.
const CarBodySize kBodies[] = {{{1.8f, 1.4f, 4.2f}}, {{2.0f, 2.2f, 5.0f}}};

}  // namespace

// Builds the child objects first and wires the root's components to them at the end. Gfx is raised
// by half the height, so the root's origin lies at the bottom centre of the body box.
void BuildCarParts(GameObject& root, const CarBodySize& body) {
  const Vector3 size = body.size;
  const float halfLength = size.z * 0.5f;
  // Moved by its controller, not by physics: the body only reports what it touches.
  auto rigidbody = root.AddComponent<Engine::Rigidbody>();
  rigidbody->SetIsKinematic(true);
  rigidbody->SetUseGravity(false);

  auto gfx = Child("Gfx", root.transform(), Vector3(0.0f, size.y * 0.5f, 0.0f));
  auto bodyGo = Child("Body", gfx->transform());
  // Solid, unlike the other boxes on the car, and on the same object as its marker. As a child of
  // Gfx it follows when Gfx is moved.
  Box(*bodyGo, size, false);
  bodyGo->AddComponent<Traffic::ObstacleMarker>();

  // The checks reach from the bumpers one car length ahead and behind.
  const Vector3 triggerSize(size.x * 0.8f, size.y * 0.6f, 2.0f);
  // With a depth of 2.0 and its centre 1.1 past the bumper, each box starts 0.1 clear of the car's
  // own body. The sedan's halfLength is 2.1, so its box spans 2.2 to 4.2 from the middle; the
  // van's spans 2.6 to 4.6.
  auto forward = Child("ForwardTrigger", root.transform(), Vector3(0.0f, size.y * 0.5f, halfLength + 1.1f));
  auto backward = Child("BackwardTrigger", root.transform(), Vector3(0.0f, size.y * 0.5f, -halfLength - 1.1f));
  auto forwardBox = Box(*forward, triggerSize, true);
  auto backwardBox = Box(*backward, triggerSize, true);
  // A new car faces forward: only the check ahead is on until the car first backs up. The checker
  // files whatever its triggers touch under the way it moves, so a car put straight into a slot
  // (which starts no move) would otherwise take a car pulling up behind it for one in its way.
  backward->SetActive(false);

  // Relative to the middle of the body: the seat is 0.7 - 0.2 = 0.5 above the root in the sedan
  // and 0.9 in the van.
  auto seat = Child("SitPlace", gfx->transform(), Vector3(-0.4f, -0.2f, 0.3f));
  auto actorSlot = seat->AddComponent<Traffic::CarActorSlot>();
  actorSlot->sitPlace = seat->transform();

  // The driver gets out on the left and walks back to this spot.
  auto holderGo = Child("ActorHolder", root.transform());
  // Keeps 0.8 clear of the car's side at either width: x is -0.9 - 0.8 = -1.7 for the sedan and
  // -1.8 for the van.
  auto returnSpot = Child("ActorSlot_0", holderGo->transform(), Vector3(-size.x * 0.5f - 0.8f, 0.0f, 0.3f));
  auto slot = returnSpot->AddComponent<Core::Interactions::ActorSlot>();
  auto holder = holderGo->AddComponent<Core::Interactions::ActorHolder>();
  holder->slots.push_back(slot);

  auto touch = Child("Interactor", root.transform(), Vector3(0.0f, size.y * 0.5f, 0.0f));
  Box(*touch, size, true);
  auto interactor = touch->AddComponent<Core::Interactions::Interactor>();

  // The car refers to its controller and checker and both refer back to it, so all three are added
  // before the links are closed.
  auto controller = root.AddComponent<Traffic::CarMoveController>();
  auto checker = root.AddComponent<Traffic::CarMovePathChecker>();
  checker->forwardTrigger = forwardBox;
  checker->backwardTrigger = backwardBox;
  auto car = root.AddComponent<Traffic::Car>();
  car->gfx = gfx->transform();
  car->moveController = controller;
  car->actorSlot = actorSlot;
  car->movePathChecker = checker;
  car->actorsHolder = holder;
  car->interactor = interactor;
  controller->car = car;
  checker->car = car;
}

void RegisterCarTemplates() {
  // kBodies is read in step with the template keys: a new key needs its size at the same position
  // there, or the read runs past the array.
  for (size_t i = 0; i < std::size(kCustomerCarTemplates); ++i) {
    const CarBodySize body = kBodies[i];
    // Captured by value, because the builder is kept after this pass of the loop has ended.
    Engine::Template::Register(kCustomerCarTemplates[i], [body, i](GameObject& root) {
      root.SetName("CustomerCar");
      BuildCarParts(root, body);
      BuildCarLooks(root, body, i);
    });
  }
}

std::vector<Engine::Template> CustomerCarTemplates() {
  std::vector<Engine::Template> templates;
  for (const char* key : kCustomerCarTemplates) templates.push_back(Engine::Template::Find(key));
  return templates;
}

RoadNetwork BuildRoadNetwork(const std::string& name, const std::vector<RoadNodeDescription>& nodes,
                             const std::string& entry, const std::string& exit, Engine::Transform* parent) {
  RoadNetwork network;
  auto root = Child(name, parent);
  // Every node is made before any is linked, so `next` may name a node described later, or form a
  // loop. Names must be unique: a repeated one replaces the earlier node in the map.
  for (const auto& description : nodes) {
    auto go = Child(description.name, root->transform());
    auto node = go->AddComponent<Traffic::PathNode>();
    std::vector<Engine::SmoothPath::Waypoint> points;
    for (const Vector3& p : description.points) points.push_back({p, 0.0f});
    node->path = std::make_shared<Engine::SmoothPath>(std::move(points));
    network.nodes[description.name] = node.get();
  }
  for (const auto& description : nodes) {
    for (const auto& next : description.next) {
      // A successor name without a node is skipped silently, so a misspelt name shows up as a
      // missing link.
      auto it = network.nodes.find(next);
      if (it != network.nodes.end()) network.nodes[description.name]->nextNodes.emplace_back(it->second);
    }
  }
  auto creator = root->AddComponent<Traffic::PathCreator>();
  // An unknown entry or exit name leaves that end of the creator unset.
  if (auto it = network.nodes.find(entry); it != network.nodes.end()) creator->startNode = it->second;
  if (auto it = network.nodes.find(exit); it != network.nodes.end()) creator->endNode = it->second;
  network.creator = creator.get();
  return network;
}

Traffic::CrossRoadsTrigger* BuildCrossing(const std::string& name, const Vector3& center, const Vector3& size,
                                          Engine::Transform* parent) {
  auto go = Child(name, parent, center);
  Box(*go, size, true);
  return go->AddComponent<Traffic::CrossRoadsTrigger>().get();
}

GameObject* BuildRoadObstacle(const std::string& name, const Vector3& center, const Vector3& size,
                              Engine::Transform* parent) {
  auto go = Child(name, parent, center);
  Box(*go, size, false);
  go->AddComponent<Traffic::ObstacleMarker>();
  return go.get();
}

}  // namespace Content
