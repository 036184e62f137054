/*
 * Each test builds a door component on bare objects, opens or closes it, runs simulated time with
 * Advance and then reads the parts' transforms or the meshes' blend shape weights. Doors are
 * driven directly through Open and Close, through a Doors group, or through an interaction zone
 * that passes characters to the group. Checks made during a movement show order and interruption;
 * checks made after it show the resting pose. The Advance lengths therefore depend on the
 * durations and delays in use, and changing one means checking the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/devices/Haptics.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/DoorsSystem/BlendShapeDoor.h"
#include "game/Core/DoorsSystem/DeliveryBag.h"
#include "game/Core/DoorsSystem/Doors.h"
#include "game/Core/DoorsSystem/MovingDoor.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/DoorsSystem/ScalingDoor.h"
#include "game/Core/DoorsSystem/TwoSideRotateDoor.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

namespace {

using namespace Core::DoorsSystem;
using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Engine::Vector3;


class DoorsTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<TestSupport::TestCharacter> Figure(CharacterType type, Vector3 at = Vector3(0.0f)) {
    auto f = Engine::GameObject::Create("Figure")->AddComponent<TestSupport::TestCharacter>();
    f->type = type;
    f->transform()->SetPosition(at);
    return f;
  }
  Engine::Ptr<Engine::Transform> Part(const char* name) { return Engine::GameObject::Create(name)->transform(); }
  // The angle between the part's local rotation and the Euler angles.
  static float Off(const Engine::Ptr<Engine::Transform>& part, Vector3 euler) {
    // Compares rotations instead of Euler triples, because several triples can describe the same
    // rotation. The tests take a result below 0.01 as equal.
    return Engine::Angle(part->localRotation(), Engine::Euler(euler));
  }
};

TEST_F(DoorsTest, TheGroupStaysOpenUntilTheLastAdmittedCharacterHasLeft) {
  auto go = Engine::GameObject::Create("Doors");
  auto part = Part("Leaf");
  auto leaf = go->AddComponent<OneSideRotateDoor>();
  leaf->targetTransform = {part};
  leaf->targetRotation = Vector3(0, 90, 0);
  auto doors = go->AddComponent<Doors>();
  doors->doors = {leaf};
  // The zone comes after the group, as a builder may add it.
  auto zone = Engine::GameObject::Create("Area");
  zone->transform()->SetParent(go->transform(), false);
  auto area = zone->AddComponent<InteractableArea>();
  area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = CharacterType::Player | CharacterType::Client;
  // Nothing here hands the zone to the group; their only link is the parent set above. The step
  // gives the components a frame to start before the first Interact.
  Step();
  auto player = Figure(CharacterType::Player), client = Figure(CharacterType::Client);
  auto assistant = Figure(CharacterType::Assistant);

  // The assistant is not in interactableCharacters, so the leaf must still be shut after the time
  // a full swing gets below.
  area->Interact(assistant.get());
  Advance(0.4);
  EXPECT_FALSE(doors->IsOpen());
  EXPECT_LT(Off(part, Vector3(0.0f)), 0.01f);

  // Read just before the player enters, so that only the pulses of this entry are counted.
  auto pulses = world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact);
  area->Interact(player.get());
  // The zone and the door group each give the player a light pulse.
  EXPECT_EQ(world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact), pulses + 2);
  area->Interact(client.get());
  Advance(0.4);
  EXPECT_LT(Off(part, Vector3(0, 90, 0)), 0.01f);

  // Two admitted characters are inside, the player and the client. The assistant was never let in,
  // so its leaving must not count: 2 - 1 = 1 keeps the door open, while counting both would give 0
  // and shut it on the client.
  area->StopInteract(player.get());
  area->StopInteract(assistant.get());
  Advance(0.4);
  EXPECT_TRUE(doors->IsOpen());
  EXPECT_LT(Off(part, Vector3(0, 90, 0)), 0.01f);

  area->StopInteract(client.get());
  // The state changes with the call itself; the leaf needs the time below to turn back.
  EXPECT_FALSE(doors->IsOpen());
  Advance(0.4);
  EXPECT_LT(Off(part, Vector3(0.0f)), 0.01f);
}

TEST_F(DoorsTest, ATwoSidedDoorSwingsAwayFromTheCharactersSide) {
  struct Case {
    const char* name;
    bool withCharacter;
    Vector3 at;
    Vector3 expected;
  };
  const Vector3 one(0, 90, 0), two(0, -90, 0);
  // The nearer point picks the rotation. At z = -1.5 the character is 0.5 from the front point (z
  // = -2) and 3.5 from the back one (z = 2), so targetRotation1 is used. At (3, 0, 0) both
  // distances are the root of 13, and the tie goes to targetRotation2, as does opening without a
  // character.
  const Case cases[] = {
      {"nearer the first point", true, Vector3(0, 0, -1.5f), one},
      {"nearer the second point", true, Vector3(0, 0, 1.5f), two},
      {"exactly between the points", true, Vector3(3, 0, 0), two},
      {"no character: a building opening on purchase", false, Vector3(0.0f), two},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new leaf and door for each row, so no pose is carried over from the row before.
    auto part = Part("Leaf");
    auto door = Engine::GameObject::Create("Door")->AddComponent<TwoSideRotateDoor>();
    door->targetTransform = {part};
    door->targetRotation1 = one;
    door->targetRotation2 = two;
    door->definePoint1 = Part("Front");
    door->definePoint1->SetPosition(Vector3(0, 0, -2));
    door->definePoint2 = Part("Back");
    door->definePoint2->SetPosition(Vector3(0, 0, 2));
    auto doors = door->gameObject()->AddComponent<Doors>();
    doors->doors = {door};
    if (c.withCharacter) {
      doors->OpenDoors(Figure(CharacterType::Player, c.at).get());
    } else {
      doors->OpenDoors();
    }
    Advance(0.4);
    EXPECT_LT(Off(part, c.expected), 0.01f);
    doors->CloseDoors();
    Advance(0.4);
    EXPECT_LT(Off(part, Vector3(0.0f)), 0.01f);
  }
}

TEST_F(DoorsTest, MovingPartsStartOneAfterAnotherAndANewCloseRetargetsThePartsNotYetStarted) {
  auto door = Engine::GameObject::Create("Gate")->AddComponent<MovingDoor>();
  auto first = Part("First"), second = Part("Second");
  second->SetLocalPosition(Vector3(1, 0, 0));
  door->targetTransform = {first, second};
  door->targetOffset = Vector3(0, 2, 0);
  // With these times the first part moves from 0 to 0.2 s and the second from 0.1 to 0.3 s, so the
  // 0.5 s waits below cover a whole run.
  door->moveTime = 0.2f;
  door->delayBetweenParts = 0.1f;
  Step();

  door->Open(nullptr);
  // At 0.05 s the first part is under way and the second still has 0.05 s to wait.
  Advance(0.05);
  EXPECT_GT(first->localPosition().y, 0.0f);
  EXPECT_EQ(second->localPosition(), Vector3(1, 0, 0));
  // Closing before the second part has started: it stays home, the first goes back.
  door->Close();
  Advance(0.5);
  EXPECT_EQ(first->localPosition(), Vector3(0.0f));
  EXPECT_EQ(second->localPosition(), Vector3(1, 0, 0));

  // The offset is added to each part's own place: (1, 0, 0) + (0, 2, 0) = (1, 2, 0). The opening
  // that was broken off must not have shifted that starting place.
  door->Open(nullptr);
  Advance(0.5);
  EXPECT_EQ(first->localPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(second->localPosition(), Vector3(1, 2, 0));
}

TEST_F(DoorsTest, OpeningABlendShapeDoorWhileItClosesStopsTheClosing) {
  auto mesh = std::make_shared<Engine::Mesh>();
  // The only shape on the mesh, hence index 0 in the weight checks. Both renderers share the mesh,
  // but each keeps its own weight.
  mesh->AddBlendShape("Open");
  auto a = Engine::GameObject::Create("A")->AddComponent<Engine::SkinnedMeshRenderer>();
  auto b = Engine::GameObject::Create("B")->AddComponent<Engine::SkinnedMeshRenderer>();
  a->SetSharedMesh(mesh);
  b->SetSharedMesh(mesh);
  auto door = Engine::GameObject::Create("Oven")->AddComponent<BlendShapeDoor>();
  door->skinnedMeshes = {a, b};
  door->openCurve = door->closeCurve = Engine::Tweening::Ease::Linear;

  door->Open(nullptr);
  Advance(0.2);
  // One mesh after the other.
  EXPECT_GT(a->GetBlendShapeWeight(0), 0.0f);
  EXPECT_EQ(b->GetBlendShapeWeight(0), 0.0f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(a->GetBlendShapeWeight(0), 100.0f);
  EXPECT_FLOAT_EQ(b->GetBlendShapeWeight(0), 100.0f);

  door->Close();
  // Chosen to fall inside the second mesh's closing: the first is already at 0, the second still
  // above it.
  Advance(0.45);
  EXPECT_FLOAT_EQ(a->GetBlendShapeWeight(0), 0.0f);
  EXPECT_GT(b->GetBlendShapeWeight(0), 0.0f);
  // If the closing went on beside the new opening, it could still pull the second mesh down; both
  // must end at 100.
  door->Open(nullptr);
  Advance(1.0);
  EXPECT_FLOAT_EQ(a->GetBlendShapeWeight(0), 100.0f);
  EXPECT_FLOAT_EQ(b->GetBlendShapeWeight(0), 100.0f);
}

TEST_F(DoorsTest, AScalingDoorTakesThePresetScaleAndTime) {
  auto part = Part("Shutter");
  auto door = Engine::GameObject::Create("Shutter")->AddComponent<ScalingDoor>();
  door->targetTransform = {part};
  door->openAnimPreset.scale = Vector3(1, 0.1f, 1);
  door->openAnimPreset.duration = 0.4f;
  door->closeAnimPreset.scale = Vector3(1.0f);
  door->closeAnimPreset.duration = 0.2f;
  door->Open(nullptr);
  // 0.25 s is short of the 0.4 s opening, so the part is still above its target; the next 0.2 s
  // bring it to 0.45 s, past the end.
  Advance(0.25);
  EXPECT_GT(part->localScale().y, 0.1f);
  Advance(0.2);
  EXPECT_NEAR(part->localScale().y, 0.1f, 1e-5f);
  door->Close();
  // Enough for the closing preset's 0.2 s but not for the opening's 0.4 s, so this also shows that
  // each direction uses its own time.
  Advance(0.25);
  EXPECT_EQ(part->localScale(), Vector3(1.0f));
}

TEST_F(DoorsTest, ADeliveryBagSnapsOpenAndTurnsShutFromWhereItIs) {
  auto flap = Part("Flap");
  flap->SetLocalRotation(Engine::Euler(0, 30, 0));
  auto bag = Engine::GameObject::Create("Bag")->AddComponent<DeliveryBag>();
  bag->target = flap;
  bag->rotation = Vector3(0, 45, 0);
  bag->duration = 0.2f;
  Step();
  bag->Close();
  Advance(0.3);
  // The closing turn is added to the flap's starting rotation: 30 + 45 = 75 degrees about y.
  EXPECT_LT(Off(flap, Vector3(0, 75, 0)), 0.01f);
  bag->Open();
  // Checked without advancing time, because opening sets the rotation at once.
  EXPECT_LT(Off(flap, Vector3(0, 30, 0)), 0.01f);
}

}  // namespace
