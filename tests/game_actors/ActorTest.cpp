#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "game/Core/Skins/SkinData.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "test_support/SceneBuilders.h"
#include "CustomerRig.h"

namespace ActorsTest {
namespace {

using Core::Characters::Actors::Actor;
using Core::Characters::Actors::CharacterAnimatorController;
using Core::Interactions::ActorSlot;
using Engine::Vector3;

class ActorTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    rig = RigTemplate("rigged_customer");
  }
  static Engine::Animator& AnimatorOf(Actor& a) { return *a.AnimatorController()->animator; }
  static RecordingIK& IkOf(Actor& a) { return *dynamic_cast<RecordingIK*>(a.IkController()); }

  // A plain item whose bounds are 0.6 wide, or a tool.
  template <class T = Core::InteractableItems::Items::Item>
  Engine::Ptr<T> Carried(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    auto bounds = Engine::GameObject::Create(name + " bounds");
    bounds->transform()->SetParent(go->transform(), false);
    bounds->transform()->SetLocalScale(Vector3(0.6f, 1, 1));
    auto item = go->AddComponent<T>();
    item->bounds = bounds->transform();
    return item;
  }

  Engine::Template rig;
};

TEST_F(ActorTest, TheFirstLoadSetsTheCarryPoseUnlessItIsAToolAndTheLastRemovalClearsIt) {
  for (bool tool : {false, true}) {
    SCOPED_TRACE(tool);
    auto actor = SpawnRigged(rig, Vector3(0, 0, 15));
    IkOf(*actor).calls.clear();  // the pool hands the same customer out again
    Engine::Ptr<Core::InteractableItems::Items::Item> first =
        tool ? Engine::Ptr<Core::InteractableItems::Items::Item>(Carried<Core::InteractableItems::Tools::Tool>("Wrench"))
             : Carried("Box");
    auto second = Carried("Box 2");
    actor->ItemsHolder()->AddItem(first.get());
    actor->ItemsHolder()->AddItem(second.get());
    EXPECT_EQ(AnimatorOf(*actor).GetBool("IsCarrying"), !tool);
    EXPECT_EQ(IkOf(*actor).calls, tool ? std::vector<std::string>{} : std::vector<std::string>{"carry 0.30"});
    actor->ItemsHolder()->RemoveItem(first.get());
    EXPECT_EQ(IkOf(*actor).calls.size(), tool ? 0u : 1u) << "not the last one yet";
    actor->ItemsHolder()->RemoveItem(second.get());
    EXPECT_FALSE(AnimatorOf(*actor).GetBool("IsCarrying"));
    EXPECT_EQ(IkOf(*actor).calls.back(), "release");
    Engine::Pool::Despawn(actor->gameObject());
  }
}

TEST_F(ActorTest, TheAnimationIsFedTheWalkEveryFrame) {
  auto actor = SpawnRigged(rig, Vector3(-10, 0, 14));
  auto slotGo = Engine::GameObject::Create("Slot");
  slotGo->transform()->SetPosition(Vector3(-4, 0, 14));
  auto slot = slotGo->AddComponent<ActorSlot>();
  bool arrived = false, fedWhileWalking = false;
  actor->TaskManager()->SetDestinationTask(slot.get(), false, [&] { arrived = true; });
  ASSERT_TRUE(RunUntil(
      [&] {
        auto& animator = AnimatorOf(*actor);
        if (animator.GetBool("IsMoving") && animator.GetFloat("Speed") > 0.2f) fedWhileWalking = true;
        return arrived;
      },
      10.0));
  EXPECT_TRUE(fedWhileWalking);
  Advance(2.0);
  EXPECT_FALSE(AnimatorOf(*actor).GetBool("IsMoving"));
  EXPECT_LT(AnimatorOf(*actor).GetFloat("Speed"), 0.05f);
}

// Re-targeted on its way, the customer frees its first slot at once and never enters it.
TEST_F(ActorTest, ANewDestinationFreesTheOldSlotAtOnceAndOnlyTheNewOneIsEntered) {
  auto actor = SpawnRigged(rig, Vector3(-10, 0, -14));
  std::vector<Engine::Ptr<ActorSlot>> slots;
  for (float x : {-2.0f, -14.0f}) {
    auto go = Engine::GameObject::Create("Slot");
    go->transform()->SetPosition(Vector3(x, 0, -14));
    slots.push_back(go->AddComponent<ActorSlot>());
  }
  std::vector<std::string> events;
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string n = std::to_string(i);
    slots[i]->OnActorEnter.Add([&events, n](Actor*) { events.push_back("enter " + n); });
    slots[i]->OnActorLeft.Add([&events, n](Actor*) { events.push_back("left " + n); });
  }
  actor->TaskManager()->SetDestinationTask(slots[0].get(), false, nullptr);
  Advance(0.5);
  actor->TaskManager()->SetDestinationTask(slots[1].get(), false, nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"left 0"});
  EXPECT_TRUE(slots[0]->IsEmpty());
  EXPECT_EQ(slots[1]->Actor(), actor.get());
  ASSERT_TRUE(RunUntil([&] { return events.size() == 2; }, 10.0));
  EXPECT_EQ(events, (std::vector<std::string>{"left 0", "enter 1"}));
}

TEST_F(ActorTest, InitSetsTheSexFromTheSpawnerAndAlwaysAnnouncesItself) {
  auto actor = SpawnRigged(rig, Vector3(5, 0, 15));
  int inited = 0;
  actor->OnInited.Add([&] { ++inited; });
  actor->Init(SkinData{}, PersonType::Female);
  EXPECT_EQ(actor->CharacterSexType, PersonType::Female);
  actor->Init();
  EXPECT_EQ(actor->CharacterSexType, PersonType::Female) << "the look is kept";
  EXPECT_EQ(inited, 2);
}

// The car scene: a car with one seat; the model is moved by the animation (root motion).
TEST_F(ActorTest, EnteringAndLeavingACarRunTheCallbackInTheirOrder) {
  auto carGo = Engine::GameObject::Create("Car");
  carGo->transform()->SetPosition(Vector3(10, 0, -10));
  auto seats = TestSupport::BuildLine(carGo->transform(), "Car", 1);
  auto car = carGo->AddComponent<Core::TrafficSystem::Car>();
  auto actor = SpawnRigged(rig, Vector3(6, 0, -10));
  std::vector<std::string> events;
  actor->OnEnterCar.Add([&](Actor*) { events.push_back("entered"); });
  actor->OnExitCar.Add([&](Actor*) { events.push_back("exited"); });
  bool atCar = false;
  actor->MoveToCar(car.get(), [&] { atCar = true; });
  ASSERT_TRUE(RunUntil([&] { return atCar; }, 10.0));
  EXPECT_FALSE(actor->Mover()->IsNavMeshAgentEnabled()) << "placed freely by the car";

  auto* events_ = actor->AnimatorController()->EventsHandler();
  Engine::Transform* model = actor->Visual()->transform();
  actor->EnterCar([&] { events.push_back("enter callback"); });
  EXPECT_FALSE(actor->Interactor()->trigger->enabled());
  EXPECT_EQ(actor->transform()->parent(), seats->Slots().front()->transform());
  model->SetLocalPosition(Vector3(0, 0.5f, 0));  // root motion
  const Vector3 modelAt = model->position();
  events_->InvokeEnterCarAnimationEnd();
  EXPECT_EQ(events, (std::vector<std::string>{"enter callback", "entered"}));
  EXPECT_LT(Engine::Distance(actor->transform()->position(), modelAt), 1e-4f);
  EXPECT_EQ(model->localPosition(), Vector3(0.0f));

  actor->ExitCar([&] {
    events.push_back(std::string("exit callback, agent ") + (actor->Mover()->IsNavMeshAgentEnabled() ? "on" : "off"));
  });
  events_->InvokeExitCarAnimationEnd();
  EXPECT_EQ(events.back(), "exited");
  EXPECT_EQ(events[2], "exit callback, agent on");
  EXPECT_TRUE(actor->Interactor()->trigger->enabled());
  EXPECT_NE(actor->transform()->parent(), seats->Slots().front()->transform());
}

}  // namespace
}  // namespace ActorsTest
