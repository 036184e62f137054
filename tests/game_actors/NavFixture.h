#pragma once
// A world with a walkable 40 x 40 floor (top at y = 0) and a wall across the middle
// (x = -1..1, z = -6..6), and characters that walk on it with a navigation agent.
#include <string>

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "test_support/WorldFixture.h"

namespace ActorsTest {

class NavFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    level = Engine::GameObject::Create("Level");
    level->AddComponent<Engine::NavMeshSurface>();
    Box("Floor", Engine::Vector3(0, -0.5f, 0), Engine::Vector3(40, 1, 40));
    Box("Wall", Engine::Vector3(0, 1, 0), Engine::Vector3(2, 2, 12));
  }

  void Box(const std::string& name, Engine::Vector3 at, Engine::Vector3 size) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(level->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
  }


 public:
  // The parts of a customer template on `root`: agent first, so the mover finds it.
  static void CustomerParts(Engine::GameObject& root) {
    root.AddComponent<Engine::NavMeshAgent>()->radius = 0.3f;
    root.AddComponent<Core::Characters::Actors::ActorMover>();
    root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
    root.AddComponent<Core::Characters::Actors::Actor>();
  }

  Engine::Ptr<Core::Characters::Actors::Actor> Customer(const std::string& name, Engine::Vector3 at) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    CustomerParts(*go);
    return go->GetComponent<Core::Characters::Actors::Actor>();
  }

 protected:
  Engine::Ptr<Engine::Transform> Marker(const std::string& name, Engine::Vector3 at, float yaw = 0.0f) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(Engine::Vector3(0, yaw, 0));
    return go->transform();
  }

  Engine::Ptr<Engine::GameObject> level;
};

}  // namespace ActorsTest
