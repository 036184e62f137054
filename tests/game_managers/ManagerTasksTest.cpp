#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeComponent.h"
#include "game/Core/Characters/Managers/BehaviorTree/ActorMoveToTarget.h"
#include "game/Core/Characters/Managers/BehaviorTree/CanManagerWork.h"
#include "game/Core/Characters/Managers/BehaviorTree/GetClossestAvailableResourceInLocation.h"
#include "game/Core/Characters/Managers/BehaviorTree/GetClossestResourceInLocation.h"
#include "game/Core/Characters/Managers/BehaviorTree/HasArrived.h"
#include "game/Core/Characters/Managers/BehaviorTree/HasAvailableResourceInLocation.h"
#include "game/Core/Characters/Managers/BehaviorTree/HasResourceInLocation.h"
#include "game/Core/Characters/Managers/BehaviorTree/IsActorCanMove.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"

namespace Engine::Bt {
inline void PrintTo(TaskStatus s, std::ostream* os) { *os << ToString(s); }
}  // namespace Engine::Bt

namespace ManagerTesting {
namespace {

namespace M = Core::Characters::Managers;
using Engine::Bt::TaskStatus;

class ManagerTasksTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    locator->Register(&resources);
  }
  // Runs the task alone as a tree's root on an object at the origin.
  template <class T>
  T& Root(Engine::Bt::BehaviorTree& tree) {
    if (!owner) owner = Engine::GameObject::Create("Owner");
    tree.SetOwner(owner);
    T& task = tree.SetRoot<T>();
    tree.EnableBehavior();
    return task;
  }
  Ptr<Core::Income::ResourceItem> Money(Engine::Vector3 at) {
    auto go = Engine::GameObject::Create("Bill");
    go->transform()->SetPosition(at);
    auto item = go->AddComponent<Core::Income::ResourceItem>();
    Core::Income::LocationResourceHelper::AddResource(item.get());
    return item;
  }
  Core::Income::LocationResourceHelper resources;
  Ptr<Engine::GameObject> owner;
};

TEST_F(ManagerTasksTest, WithNoMoneyLyingEveryResourceTaskFails) {
  Engine::Bt::BehaviorTree a, b, c, d;
  auto& closest = Root<M::GetClossestResourceInLocation>(a);
  auto& available = Root<M::GetClossestAvailableResourceInLocation>(b);
  Root<M::HasResourceInLocation>(c);
  Root<M::HasAvailableResourceInLocation>(d);
  for (auto* tree : {&a, &b, &c, &d}) EXPECT_EQ(tree->Tick(), TaskStatus::Failure);
  EXPECT_FALSE(closest.result.Value());
  EXPECT_FALSE(available.result.Value());
}

TEST_F(ManagerTasksTest, TheNearestMoneyIsFoundButOnlyAPathMakesItAvailable) {
  Money({5.0f, 0.0f, 0.0f});
  auto near = Money({2.0f, 0.0f, 0.0f});
  Engine::Bt::BehaviorTree a, b, c;
  auto& closest = Root<M::GetClossestResourceInLocation>(a);
  Root<M::HasResourceInLocation>(b);
  Root<M::GetClossestAvailableResourceInLocation>(c);
  EXPECT_EQ(a.Tick(), TaskStatus::Success);
  EXPECT_EQ(closest.result.Value().get(), near->transform());
  EXPECT_EQ(b.Tick(), TaskStatus::Success);
  EXPECT_EQ(c.Tick(), TaskStatus::Failure) << "no navigation mesh reaches it";
}

TEST_F(ManagerTasksTest, TheContinuousMoveNeverStartsAFirstWalkButFollowsOnFromOneItStarted) {
  auto walker = Engine::GameObject::Create("Walker");
  auto mover = walker->AddComponent<Core::Characters::Actors::ActorMover>();
  auto target = Engine::GameObject::Create("Target");
  target->transform()->SetPosition({3.0f, 0.0f, 0.0f});
  Engine::Bt::BehaviorTree tree;
  auto& move = Root<M::ActorMoveToTarget>(tree);
  move.actorMover.SetValue(mover);
  move.moveTarget.SetValue(Ptr<Engine::Transform>(target->transform()));
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(tree.Tick(), TaskStatus::Running);
    Step();
  }
  EXPECT_EQ(walker->transform()->position(), Engine::Vector3(0.0f)) << "never walked";

  move.isContiniusTask = false;
  EXPECT_EQ(tree.Tick(), TaskStatus::Success);
  move.isContiniusTask = true;
  EXPECT_EQ(tree.Tick(), TaskStatus::Running) << "its own walk runs";
  ASSERT_TRUE(RunUntil([&] { return move.IsMoveEnd(); }, 3.0));
  EXPECT_TRUE(mover->HasArrived(target->transform()));
  EXPECT_EQ(tree.Tick(), TaskStatus::Success) << "the ended walk lets the next start";
  EXPECT_FALSE(move.IsMoveEnd());
}

TEST_F(ManagerTasksTest, WithoutAMoverOrTargetTheMoveFails) {
  Engine::Bt::BehaviorTree tree;
  auto& move = Root<M::ActorMoveToTarget>(tree);
  move.isContiniusTask = false;
  EXPECT_EQ(tree.Tick(), TaskStatus::Failure);
}

TEST_F(ManagerTasksTest, TheConditionsReadTheSpotAndTheMover) {
  SpawnIdle();
  Engine::Bt::BehaviorTree work, can, arrived;
  Root<M::CanManagerWork>(work).managerSpawner.SetValue(spot);
  auto& canMove = Root<M::IsActorCanMove>(can);
  canMove.actorMover.SetValue(TheManager().actorMover.value);
  auto& home = Root<M::HasArrived>(arrived);
  home.actorMover.SetValue(TheManager().actorMover.value);
  home.targetPoint.SetValue(Ptr<Engine::Transform>(spot->transform()));
  EXPECT_EQ(work.Tick(), TaskStatus::Failure);
  EXPECT_EQ(can.Tick(), TaskStatus::Success);
  EXPECT_EQ(arrived.Tick(), TaskStatus::Success);

  WalkIn();
  PressGet();
  EXPECT_EQ(work.Tick(), TaskStatus::Success);
  EXPECT_EQ(can.Tick(), TaskStatus::Failure) << "spinning";
  Advance(120.0);
  EXPECT_EQ(work.Tick(), TaskStatus::Failure) << "the hire is over";
}

TEST_F(ManagerTasksTest, TheManagerFillsItsTreesThreeVariables) {
  SpawnIdle();
  auto runner = TheManager().gameObject()->AddComponent<Engine::Bt::BehaviorTreeComponent>();
  TheManager().behaviorTree = runner;
  TheManager().SetVariablesToBehavior();
  auto& tree = runner->tree();
  Ptr<Core::Characters::Actors::ActorMover> mover;
  Ptr<Engine::Transform> home;
  Ptr<ManagerSpawner> spotValue;
  ASSERT_TRUE(tree.TryGetVariableValue("ActorMover", mover));
  ASSERT_TRUE(tree.TryGetVariableValue("HomePoint", home));
  ASSERT_TRUE(tree.TryGetVariableValue("ManagerSpawner", spotValue));
  EXPECT_EQ(mover, TheManager().actorMover.value);
  EXPECT_EQ(home.get(), spot->transform());
  EXPECT_EQ(spotValue, spot);
  ASSERT_EQ(tree.variables().size(), 3u);
  EXPECT_EQ(tree.variables()[0]->name, "ActorMover");
  EXPECT_EQ(tree.variables()[1]->name, "HomePoint");
  EXPECT_EQ(tree.variables()[2]->name, "ManagerSpawner");
}

}  // namespace
}  // namespace ManagerTesting
