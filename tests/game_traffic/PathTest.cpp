/*
 * Builds small road networks and crossings by hand and checks route search, route length,
 * successor lists and who may drive on. RoadTest keeps nodes by name, links them through their
 * successor lists and turns a found route into a line of names. CrossingTest calls the trigger's
 * enter and exit handlers directly with colliders and reads the outcome as one letter or dash per
 * car. Results hang on order in both: that of the successors in a node's list, or that of the
 * places held in the crossing.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Path/CrossRoadsTrigger.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TrafficSystem::PathCreator;
using Core::TrafficSystem::PathNode;
using Engine::Vector3;

// A small road network built from successor lists; each node's path has the given control points.
class RoadTest : public TestSupport::WorldTest {
 protected:
  // Registers the node under its name, and a repeated name would replace the earlier entry.
  // Without points the path is a single point at the origin, which is enough where only the links
  // matter.
  PathNode* Node(const std::string& name, std::vector<Vector3> points = {{0, 0, 0}}) {
    auto go = world->CreateGameObject(name);
    auto node = go->AddComponent<PathNode>();
    std::vector<Engine::SmoothPath::Waypoint> waypoints;
    for (const auto& p : points) waypoints.push_back({p, 0.0f});
    node->path = std::make_shared<Engine::SmoothPath>(waypoints);
    nodes[name] = node.get();
    return node.get();
  }
  // Appends to the list, so the order given is the order searched. An empty name stands for a null
  // successor. Nodes must exist first: the map lookup would quietly add a null entry for an
  // unknown name.
  void Link(const std::string& from, const std::vector<std::string>& to) {
    for (const auto& t : to) nodes[from]->nextNodes.push_back(t.empty() ? nullptr : nodes[t]);
  }
  // No route gives "none", which cannot be confused with a route that was found but holds no
  // nodes, as that would give an empty text.
  std::string Route(const std::optional<std::vector<PathNode*>>& route) {
    if (!route) return "none";
    std::string text;
    for (PathNode* n : *route) text += (text.empty() ? "" : " ") + n->gameObject()->name();
    return text;
  }
  // S lists A before B; A's first branch X is a dead end and its way to T is longer than B's;
  // T leads back to S; Y reaches the network but nothing reaches Y.
  void BuildNetwork() {
    for (const char* n : {"S", "A", "B", "C", "X", "T", "Y"}) Node(n);
    Link("S", {"", "A", "B"});
    Link("A", {"X", "C"});
    Link("C", {"T"});
    Link("B", {"T"});
    Link("T", {"S"});
    Link("Y", {"S"});
    creator = world->CreateGameObject("Road")->AddComponent<PathCreator>().get();
    creator->startNode = nodes["S"];
    creator->endNode = nodes["T"];
  }

  std::map<std::string, PathNode*> nodes;
  PathCreator* creator = nullptr;
};

TEST_F(RoadTest, TheSearchReturnsTheFirstRouteInSuccessorOrder) {
  BuildNetwork();
  // For S to B the search goes S, A, X, back to A, then C and T. From T the only way leads to S,
  // already visited, so it backs out to S and takes B, leaving "S B".
  const struct {
    const char *from, *to, *route;
  } cases[] = {
      {"S", "S", "S"},              // the one-node route
      {"S", "T", "S A C T"},        // through A, though B is shorter; the dead end X is not in it
      {"S", "B", "S B"},            // A's whole branch tried and popped first
      {"T", "B", "T S B"},          // the cycle back to S ends
      {"Y", "T", "Y S A C T"},
      {"S", "Y", "none"},           // nothing reaches Y
      {"X", "T", "none"},           // a dead end
      {"S", "T", "S A C T"},        // nothing carries over from the searches before
  };
  for (const auto& c : cases)
    EXPECT_EQ(Route(creator->GetPath(nodes[c.from], nodes[c.to])), c.route) << c.from << " to " << c.to;
  // These two fix one end of the search to the creator's startNode or endNode and pass the other
  // in.
  EXPECT_EQ(Route(creator->GetPathFromStart(nodes["B"])), "S B");
  EXPECT_EQ(Route(creator->GetPathToEndNode(nodes["B"])), "B T") << "begins with the given node";
  // A null start is answered with no route, like an unreachable target.
  EXPECT_EQ(Route(creator->GetPath(nullptr, nodes["T"])), "none");
}

TEST_F(RoadTest, TheRouteLengthIsThePolylineThroughTheControlPoints) {
  Node("S", {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});  // 3 + 4, though the curve through them is longer
  Node("A", {{0, 0, 0}, {0, 0, 10}});
  Node("B", {{0, 0, 0}, {0, 0, 100}});
  Node("T", {{5, 5, 5}});  // a single point adds nothing
  Node("Y", {{0, 0, 0}, {1, 0, 0}});
  Link("S", {"A", "B"});
  Link("A", {"T"});
  Link("B", {"T"});
  // The points of A are 10 apart along z, and the doubled z scale makes that 20, so lengths have
  // to be measured after the node's transform is applied.
  nodes["A"]->transform()->SetLocalScale({1, 1, 2});  // in world space: 20
  creator = world->CreateGameObject("Road")->AddComponent<PathCreator>().get();
  creator->startNode = nodes["S"];
  // The route is S, A, T: 7 + 20 + 0 = 27. The 100 of B does not count because B is not on the
  // route found first.
  EXPECT_FLOAT_EQ(creator->GetPathLenght(nodes["T"]), 27.0f);
  EXPECT_GT(nodes["S"]->Path()->PathLength(), 7.0f);
  // The start node's own path is included, so the length to the start itself is 7 and not 0.
  EXPECT_FLOAT_EQ(creator->GetPathLenght(nodes["S"]), 7.0f);
  EXPECT_FLOAT_EQ(creator->GetPathLenght(nodes["Y"]), 0.0f) << "no route reaches Y";
}

TEST_F(RoadTest, ANodeListsItsChildNodesAfterTheAuthoredOnes) {
  PathNode* root = Node("Root");
  PathNode* listed = Node("Listed");
  PathNode* childA = Node("ChildA");
  PathNode* childB = Node("ChildB");
  auto plain = world->CreateGameObject("Plain");
  // The children include one without a PathNode and one that is already listed, so the collection
  // has to skip the first and not add the second twice.
  for (auto* t : {childA->transform(), plain->transform(), listed->transform(), childB->transform()})
    t->SetParent(root->transform());
  root->nextNodes = {nullptr, listed, nullptr};
  root->CollectNextNodes();
  // A second run must change nothing: the nulls are already gone and the children already listed,
  // so three entries remain.
  root->CollectNextNodes();
  ASSERT_EQ(root->NextNodes().size(), 3u);
  EXPECT_EQ(root->NextNodes()[0].get(), listed);
  EXPECT_EQ(root->NextNodes()[1].get(), childA);
  EXPECT_EQ(root->NextNodes()[2].get(), childB);
}

using Core::TrafficSystem::CrossRoadsTrigger;

class CrossingTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    crossing = world->CreateGameObject("Crossing")->AddComponent<CrossRoadsTrigger>().get();
  }
  // A car whose body collider (on a child object) carries a marker.
  Engine::Collider* Car(const std::string& name) {
    auto car = world->CreateGameObject(name);
    cars[name] = car->AddComponent<Core::TrafficSystem::Car>().get();
    auto body = world->CreateGameObject(name + " body");
    body->transform()->SetParent(car->transform());
    body->AddComponent<Core::TrafficSystem::ObstacleMarker>();
    return body->AddComponent<Engine::BoxCollider>().get();
  }
  // The map is sorted by name, so the letters stand in the same order however the cars were
  // created. A car that may move shows its name, a stopped one a dash; one-letter names keep the
  // pattern aligned.
  std::string Moving() {
    std::string text;
    for (const auto& [name, car] : cars) text += car->IsCanMove() ? name : "-";
    return text;
  }

  CrossRoadsTrigger* crossing = nullptr;
  std::map<std::string, Core::TrafficSystem::Car*> cars;
};

TEST_F(CrossingTest, CarsPassOneAtATimeAndALateComerTakesTheFreedPlace) {
  Engine::Collider* a = Car("A");
  Engine::Collider* b = Car("B");
  Engine::Collider* c = Car("C");
  Engine::Collider* d = Car("D");
  crossing->OnTriggerEnter(a);
  crossing->OnTriggerEnter(b);
  crossing->OnTriggerEnter(c);
  EXPECT_EQ(Moving(), "A--D") << "A drove into an empty crossing; B and C wait";
  crossing->OnTriggerEnter(a);
  EXPECT_EQ(Moving(), "A--D") << "a collider already inside is not added again nor stopped";
  EXPECT_EQ(crossing->carsInsideMap.Count(), 3u);

  crossing->OnTriggerExit(a);
  EXPECT_EQ(Moving(), "AB-D") << "B, the first left, goes";
  // D drove freely until now. It is stopped because B and C are still inside, although it takes a
  // place ahead of C.
  crossing->OnTriggerEnter(d);
  EXPECT_EQ(Moving(), "AB--");
  crossing->OnTriggerExit(b);
  EXPECT_EQ(Moving(), "AB-D") << "D took A's place in the order and goes before C";
  crossing->OnTriggerExit(d);
  EXPECT_EQ(Moving(), "ABCD");
  crossing->OnTriggerExit(c);
  // Stopped by hand so that a second exit would show: if it released C again, the text would read
  // ABCD.
  cars["C"]->SetIsCanMove(false);
  crossing->OnTriggerExit(c);  // no longer inside: nothing happens
  EXPECT_EQ(Moving(), "AB-D");
  EXPECT_TRUE(crossing->carsInsideMap.Empty());
}

TEST_F(CrossingTest, TheFirstEntryIsReleasedEvenIfItNeverWaited) {
  Engine::Collider* a = Car("A");
  Engine::Collider* b = Car("B");
  crossing->OnTriggerEnter(a);
  crossing->OnTriggerEnter(b);
  // A entered an empty crossing and was never stopped by it. A release goes to the first entry
  // left without asking who stopped that car, so it also lifts a stop set elsewhere.
  cars["A"]->SetIsCanMove(false);  // held up somewhere else
  crossing->OnTriggerExit(b);
  EXPECT_EQ(Moving(), "A-") << "A is released by B leaving; B stays stopped as it was";
}

TEST_F(CrossingTest, CollidersWithoutAMarkerOrACarAreIgnored) {
  Engine::Collider* a = Car("A");
  crossing->OnTriggerEnter(a);
  // Three ways to be ignored: no marker, a marker without a car, and no collider at all.
  auto bare = world->CreateGameObject("Bare")->AddComponent<Engine::BoxCollider>();
  auto truck = world->CreateGameObject("Truck");
  truck->AddComponent<Core::TrafficSystem::ObstacleMarker>();
  auto truckBody = truck->AddComponent<Engine::BoxCollider>();
  crossing->OnTriggerEnter(bare.get());
  crossing->OnTriggerEnter(truckBody.get());
  crossing->OnTriggerEnter(nullptr);
  EXPECT_EQ(crossing->carsInsideMap.Count(), 1u);
  Engine::Collider* b = Car("B");
  crossing->OnTriggerEnter(b);
  EXPECT_EQ(Moving(), "A-") << "the ignored colliders count for nothing";
}

TEST_F(CrossingTest, AMarkerTellsWhenItIsDisabled) {
  Engine::Collider* a = Car("A");
  auto marker = a->GetComponent<Core::TrafficSystem::ObstacleMarker>();
  std::vector<Core::TrafficSystem::ObstacleMarker*> heard;
  marker->OnDisabled.Add([&](Core::TrafficSystem::ObstacleMarker* m) { heard.push_back(m); });
  Step();
  // Deactivating the car also disables the marker on its child body, which raises the event once
  // with the marker itself as argument.
  cars["A"]->gameObject()->SetActive(false);  // back to the pool
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], marker.get());
  cars["A"]->gameObject()->SetActive(true);
  // Switching off only the component, with its object still active, raises the event as well.
  marker->SetEnabled(false);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
