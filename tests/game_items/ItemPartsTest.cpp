/*
 * Exercises the parts that give an item its behaviour: being taken, used, transferred, despawned
 * and shown with a random model, and then the controller that puts tools into a character's hands.
 * Most part tests follow one pattern: build a small object tree, let Init record the starting
 * pose, trigger the action, and compare parent, pose and events. The tool tests go through a
 * holder instead, whose add, landing and removal drive the controller. Time moves only through
 * Advance and Step, so tweens and delayed work finish at known points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemVisualRandomizer.h"
#include "game/Core/InteractableItems/Item_SpawnableBehaviorPart.h"
#include "game/Core/InteractableItems/Item_CharacterHandTakeableBehavior.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_TakeableBehavior.h"
#include "game/Core/InteractableItems/Item_TransferableBehaviorPart.h"
#include "game/Core/InteractableItems/Item_UsableBehaviorPart.h"
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::InteractableItems::IDespawnableBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::ITransferableBehavior;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Items::Item_CharacterHandTakeableBehavior;
using Core::InteractableItems::Items::Item_DespawnableBehavior;
using Core::InteractableItems::Items::Item_TakeableBehavior;
using Core::InteractableItems::Items::Item_TransferableBehaviorPart;
using Core::InteractableItems::Items::Item_UsableBehaviorPart;
using Core::InteractableItems::Tools::CharacterToolController;
using Core::InteractableItems::Tools::HandType;
using Core::InteractableItems::Tools::Tool;
using Engine::GameObject;
using Engine::Vector3;

// Parents first and places afterwards, so the position counts as local to the parent. The false
// flag keeps the new object's local values instead of its world pose.
Engine::Ptr<GameObject> Child(const std::string& name, GameObject& parent, Vector3 position = Vector3(0.0f)) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  go->transform()->SetLocalPosition(position);
  return go;
}

class ItemPartsTest : public TestSupport::WorldTest {};

TEST_F(ItemPartsTest, APresetWithoutParentPutsItsTargetAtTheTopWithItsLocalValuesAsWorldValues) {
  auto shelf = GameObject::Create("shelf");
  shelf->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  auto cup = Child("cup", *shelf);
  TransformPreset preset(Engine::Ptr<Engine::Transform>(cup->transform()), Vector3(1.0f, 2.0f, 3.0f),
                         Vector3(0.0f, 90.0f, 0.0f), Vector3(2.0f), nullptr);
  preset.Use();
  // With no parent given, the target is detached. Its x becomes 1 and not 11, because the preset's
  // local values are written as they are and the shelf's offset of 10 no longer applies.
  EXPECT_EQ(cup->transform()->parent(), nullptr);
  EXPECT_FLOAT_EQ(cup->transform()->position().x, 1.0f);
  EXPECT_FLOAT_EQ(cup->transform()->position().z, 3.0f);
  // The angle is read back from a stored rotation, so it is compared with a tolerance.
  EXPECT_NEAR(cup->transform()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(cup->transform()->localScale().y, 2.0f);
  TransformPreset().Use();  // no target: nothing
}

TEST_F(ItemPartsTest, ADisabledTakenItemGoesBackToItsFormerPlaceShortlyAfterEvenWithTimeStopped) {
  auto shelf = GameObject::Create("shelf");
  auto cup = Child("cup", *shelf, Vector3(0.0f, 0.5f, 0.0f));
  auto part = cup->AddComponent<Item_TakeableBehavior>();
  // This preset names neither a target nor a parent: Take moves the part's own object under the
  // hand it is given and uses only the pose from here.
  part->takeTransformPreset.position = Vector3(0.0f, 0.1f, 0.2f);
  auto hand = GameObject::Create("hand");
  std::vector<std::string> events;
  part->OnTake().Add([&] { events.push_back("take"); });
  part->OnRevertTake().Add([&] { events.push_back("revert"); });

  part->Take(hand->transform());
  EXPECT_EQ(cup->transform()->parent(), hand->transform());
  EXPECT_FLOAT_EQ(cup->transform()->localPosition().z, 0.2f);

  // Stops scaled time before the cup is disabled, so the way back can only be driven by unscaled
  // time.
  Engine::Time::SetTimeScale(0.0f);
  // Nobody calls RevertTake here; being disabled while held is what starts the return.
  cup->SetActive(false);
  EXPECT_EQ(cup->transform()->parent(), hand->transform()) << "not at once";
  Advance(0.05);
  // The time scale is global, so it is put back as soon as the wait is over.
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(cup->transform()->parent(), shelf->transform());
  EXPECT_FLOAT_EQ(cup->transform()->localPosition().y, 0.5f);
  // The return tells its listeners once, just like a revert asked for directly.
  EXPECT_EQ(events, (std::vector<std::string>{"take", "revert"}));
}

TEST_F(ItemPartsTest, AHandHeldItemWithoutAPresetParentStaysUnderItsParentAndGetsItsSetUpPoseBack) {
  auto slot = GameObject::Create("slot");
  auto box = Child("box", *slot, Vector3(0.0f, 0.4f, 0.0f));
  auto part = box->AddComponent<Item_CharacterHandTakeableBehavior>();
  // The null parent would send the box to the top of the scene if the preset were used by itself,
  // as in the first test. This part fills in the box's current parent, so the box keeps its place
  // under the slot.
  part->takeTransformPreset = TransformPreset(Engine::Ptr<Engine::Transform>(box->transform()), Vector3(0.0f, 0.0f, 0.6f),
                                              Vector3(0.0f), Vector3(0.5f), nullptr);
  // Records the pose that RevertTake restores, so it has to run while the box is still at y 0.4
  // and scale 1.
  part->Init();
  part->Take();
  EXPECT_EQ(box->transform()->parent(), slot->transform()) << "the preset took the target's parent";
  EXPECT_FLOAT_EQ(box->transform()->localPosition().z, 0.6f);
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, 0.5f);
  part->RevertTake();
  EXPECT_FLOAT_EQ(box->transform()->localPosition().y, 0.4f);
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
}

TEST_F(ItemPartsTest, RevertUseBeforeAnyUseShowsTheHiddenPiecesAndRestoresThePoseOfTheSetUp) {
  auto cup = GameObject::Create("cup");
  auto full = Child("full", *cup);
  auto empty = Child("empty", *cup);
  auto straw = Child("straw", *cup, Vector3(0.0f, 1.0f, 0.0f));
  auto part = cup->AddComponent<Item_UsableBehaviorPart>();
  part->hideOnUse = {Engine::Ptr<Engine::Transform>(full->transform())};
  part->showOnUse = {Engine::Ptr<Engine::Transform>(empty->transform())};
  part->useTransformPreset = TransformPreset(Engine::Ptr<Engine::Transform>(straw->transform()), Vector3(0.0f, 3.0f, 0.0f),
                                             Vector3(0.0f), Vector3(1.0f), Engine::Ptr<Engine::Transform>(cup->transform()));
  // Hidden before Init, to show that RevertUse turns the hideOnUse pieces on whatever their state
  // was at set-up. Only the pose is remembered, not the visibility.
  full->SetActive(false);
  part->Init();
  // Moved after Init, so the three possible sources give different results: 1 is the recorded
  // pose, 3 the preset and 7 the current place.
  straw->transform()->SetLocalPosition(Vector3(0.0f, 7.0f, 0.0f));

  part->RevertUse();
  EXPECT_TRUE(full->activeSelf());
  // It was active until now: a revert hides the showOnUse pieces even when no use came before it.
  EXPECT_FALSE(empty->activeSelf());
  EXPECT_FLOAT_EQ(straw->transform()->localPosition().y, 1.0f);

  part->DoUse();
  EXPECT_FALSE(full->activeSelf());
  EXPECT_TRUE(empty->activeSelf());
  // The preset has the cup as its parent, so the straw stays where it was in the tree and only its
  // pose changes.
  EXPECT_FLOAT_EQ(straw->transform()->localPosition().y, 3.0f);
}

TEST_F(ItemPartsTest, ATransferPulsesTheScaleAndEndsWithTheStoredHoldersAndTheRecordedScale) {
  auto cup = GameObject::Create("cup");
  // Must come before Init, which records this scale as the one to return to.
  cup->transform()->SetLocalScale(Vector3(2.0f));
  auto part = cup->AddComponent<Item_TransferableBehaviorPart>();
  part->pickupScale = Vector3(3.0f);
  part->pickupTime = 0.2f;
  part->trailVfx = Child("trail", *cup)->AddComponent<Engine::ParticleSystem>();
  part->Init();
  // Init hides the trail; it shows only between a transfer's start and its end.
  EXPECT_FALSE(part->trailVfx->gameObject()->activeSelf());

  auto from = GameObject::Create("from")->AddComponent<ItemHolder>();
  auto to = GameObject::Create("to")->AddComponent<ItemHolder>();
  std::vector<std::string> events;
  part->OnTransferStartEvent().Add([&](ITransferableBehavior*, ITransferableBehavior::ItemTransferData data) {
    events.push_back("start " + data.toHolder->gameObject()->name());
  });
  part->OnTransferEndEvent().Add([&](ITransferableBehavior*, ITransferableBehavior::ItemTransferData data) {
    events.push_back("end " + data.fromHolder->gameObject()->name() + ">" + data.toHolder->gameObject()->name());
  });
  part->OnTransferStart(ITransferableBehavior::ItemTransferData(from, to));
  EXPECT_TRUE(part->trailVfx->gameObject()->activeSelf());
  // Stops inside the 0.2-second pulse, while the scale is somewhere off its resting value.
  Advance(0.1);
  // A second start before the first tween ends tweens again from the current scale.
  part->OnTransferStart(ITransferableBehavior::ItemTransferData(from, to));
  // Now 0.4 seconds have passed since the first start and 0.3 since the second, enough for both
  // pulses to complete.
  Advance(0.3);
  // The second pulse began from an in-between scale. If it went back to where it started, repeated
  // transfers would slowly change the item's size.
  EXPECT_FLOAT_EQ(cup->transform()->localScale().x, 2.0f) << "each completion snaps to the recorded scale";
  // Takes no arguments: the holders in its event are the ones stored by the latest start. Two
  // starts therefore lead to one end.
  part->OnTransferEnd();
  EXPECT_FALSE(part->trailVfx->gameObject()->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"start to", "start to", "end from>to"}));
}

TEST_F(ItemPartsTest, DespawnReturnsTheItemToItsPoolBeforeTellingSo) {
  Engine::Template cupTemplate("parts_cup", [](GameObject& root) {
    root.AddComponent<Item>();
    root.AddComponent<Item_DespawnableBehavior>();
  });
  auto item = Engine::Pool::Spawn<Item>(cupTemplate, Vector3(0.0f), Engine::Quat::identity);
  // Gathers the parts; without it the lookup below would find nothing.
  item->Init();
  Engine::Ptr<IDespawnableBehavior> part;
  ASSERT_TRUE(item->TryGetInteractableItemsBehavior(part));
  bool pooledWhenTold = false;
  // The answer is taken inside the callback, because a check after Despawn returns couldn't tell
  // which of the two happened first. A listener that needs the item as still spawned is too late
  // here.
  part->OnDespawned().Add([&](IDespawnableBehavior* p) {
    pooledWhenTold = p == part.get() && !Engine::Pool::IsSpawned(item->gameObject());
  });
  part->Despawn();
  EXPECT_TRUE(pooledWhenTold);
}

TEST_F(ItemPartsTest, TheFirstRandomModelHidesAllOthersAndEverySpawnHidesOnlyThePreviousOne) {
  auto cup = GameObject::Create("cup");
  auto item = cup->AddComponent<Item>();
  cup->AddComponent<Core::InteractableItems::Items::Item_SpawnableBehaviorPart>();
  auto randomizer = cup->AddComponent<ItemVisualRandomizer>();
  // The models are attached before the first Init and Step, so the first pick already has all
  // three to choose from.
  for (const char* name : {"a", "b", "c"}) randomizer->models.push_back(Child(name, *cup)->AddComponent<Engine::MeshRenderer>());
  item->Init();
  // Lets the new components start, after which a first model has been chosen.
  Step();
  auto shown = [&] {
    int count = 0;
    // Adds a bool, so each active model counts as 1.
    for (const auto& m : randomizer->models) count += m->gameObject()->activeSelf();
    return count;
  };
  ASSERT_TRUE(randomizer->currentModel);
  EXPECT_EQ(shown(), 1);
  auto previous = randomizer->currentModel;
  // Turns all three on by hand. The next pick then leaves a trace of exactly what it hides, which
  // couldn't be seen if the others were already off.
  for (const auto& m : randomizer->models) m->gameObject()->SetActive(true);
  item->Init();  // spawned again
  EXPECT_TRUE(randomizer->currentModel->gameObject()->activeSelf());
  // The pick is random and may give the same model again, and then the previous one is also the
  // current one and stays visible.
  if (randomizer->currentModel != previous) {
    EXPECT_FALSE(previous->gameObject()->activeSelf());
  }
  // One of three hidden leaves 2, and a repeated pick leaves 3. Hiding all the others would leave
  // 1.
  EXPECT_GE(shown(), 2) << "only the previous model was hidden";

  auto plain = GameObject::Create("plain")->AddComponent<ItemVisualRandomizer>();
  Step();
  EXPECT_FALSE(plain->currentModel) << "an empty list shows nothing";
}

// ---- Tools in hand -------------------------------------------------------------------------------

class VisualOwnerStub : public Engine::Behaviour, public Core::Characters::IVisualOwner {
 public:
  // Filled in by the fixture; through it the controller reaches the two hand transforms.
  Engine::Ptr<Core::Characters::CharacterModel> model;
  Core::Characters::CharacterModel* Visual() const override { return model.get(); }
};

// Builds a worker with a model, two hands and a two-slot holder, then lets the controller listen
// to that holder. The tests never call the controller after its Init: they act on the holder and
// look at which parent the item ends up under.
class ToolControllerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto body = GameObject::Create("worker");
    auto owner = body->AddComponent<VisualOwnerStub>();
    owner->model = body->AddComponent<Core::Characters::CharacterModel>();
    rightHand = Child("RightHand", *body);
    leftHand = Child("LeftHand", *body);
    owner->model->rightHand = Engine::Ptr<Engine::Transform>(rightHand->transform());
    owner->model->leftHand = Engine::Ptr<Engine::Transform>(leftHand->transform());
    holder = Child("stack", *body)->AddComponent<ItemHolder>();
    for (int i = 0; i < 2; ++i) holder->slots.push_back(Child("slot", *holder->gameObject())->AddComponent<ItemSlot>());
    controller = body->AddComponent<CharacterToolController>();
    controller->characterItemsHolder = holder;
    // Comes last, when the model, both hands and the holder are in place for the controller to
    // use.
    controller->Init(owner.get());
  }

  // Makes a tool that already sits under slot 0, so a move to a hand and a return to the slot both
  // show as a change of parent.
  Engine::Ptr<Tool> MakeTool(HandType hand, bool takeable) {
    auto go = GameObject::Create("wrench");
    go->transform()->SetParent(holder->slots[0]->transform(), false);
    auto tool = go->AddComponent<Tool>();
    tool->toolHandType = hand;
    if (takeable) go->AddComponent<Item_TakeableBehavior>();
    go->AddComponent<Item_DespawnableBehavior>();
    // The parts are gathered on the first Init and not again, so all of them must be attached
    // before this line. One added later would never be found.
    tool->Init();
    return tool;
  }

  Engine::Ptr<GameObject> rightHand, leftHand;
  Engine::Ptr<ItemHolder> holder;
  Engine::Ptr<CharacterToolController> controller;
};

TEST_F(ToolControllerTest, ALeftHandedToolGoesToTheLeftHandOnlyOnceItLandsAndBackWhenRemoved) {
  auto tool = MakeTool(HandType::Left, true);
  auto* slot = holder->slots[0]->transform();
  holder->AddItem(tool.get());
  // Adding alone moves nothing to the hand: until the holder reports the item as available it is
  // still on its way, and the tool must not jump ahead.
  EXPECT_EQ(tool->transform()->parent(), slot) << "still flying";
  holder->InvokeOnItemAvailable(tool.get());
  EXPECT_EQ(tool->transform()->parent(), leftHand->transform());
  holder->RemoveItem(tool.get());
  // The slot is where the tool was when it was taken, so a removal puts it back there and not at
  // the top of the scene.
  EXPECT_EQ(tool->transform()->parent(), slot);
}

TEST_F(ToolControllerTest, AToolWithoutATakeablePartStaysInItsSlotAndOtherItemsAreIgnored) {
  auto tool = MakeTool(HandType::Right, false);
  holder->AddItem(tool.get());
  holder->InvokeOnItemAvailable(tool.get());
  // The hand type alone is not enough; without a takeable part there is nothing to carry out the
  // move, and the tool is left alone without an error.
  EXPECT_EQ(tool->transform()->parent(), holder->slots[0]->transform());

  auto cupGo = GameObject::Create("cup");
  cupGo->transform()->SetParent(holder->slots[1]->transform(), false);
  auto cup = cupGo->AddComponent<Item>();
  // The cup could be taken, so the only thing that keeps it out of the hand is that it is an Item
  // and not a Tool.
  cupGo->AddComponent<Item_TakeableBehavior>();
  cup->Init();
  holder->AddItem(cup.get());
  holder->InvokeOnItemAvailable(cup.get());
  EXPECT_EQ(cup->transform()->parent(), holder->slots[1]->transform());
}

TEST_F(ToolControllerTest, AToolTellsOnceWhenDespawnedThoughSetUpTwice) {
  auto tool = MakeTool(HandType::Right, true);
  // MakeTool has already run Init once. If each Init subscribed to the despawn event anew, one
  // despawn would be told twice.
  tool->Init();
  int told = 0;
  // Adds 1 only when the event passes this very tool, so a wrong argument would leave the count at
  // 0.
  tool->OnDespawned.Add([&](Tool* t) { told += t == tool.get(); });
  Engine::Ptr<IDespawnableBehavior> part;
  ASSERT_TRUE(tool->TryGetInteractableItemsBehavior(part));
  part->Despawn();
  EXPECT_EQ(told, 1);
}

}  // namespace
