/*
 * Exercises what can be seen and heard of one spawned car: body paint and see-through fades, part
 * lookup, tuning, the driving shake, lights, trail, wheels, hood and sounds. The fixture spawns
 * the car, keeps its material changer and lays a ten-unit road. Tests then either call a component
 * directly or send the car along the road, with a callback that sets the shared arrived flag.
 * Timed effects are observed by moving the clock with Advance, Step or RunUntil and reading state
 * in between, so the order of calls and waits is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CarLooksFixture.h"
#include "TrafficFixtures.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "engine/core/Pool.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAnimator.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarAudio.h"
#include "game/Core/TrafficSystem/Cars/CarLights.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/TrafficSystem/Cars/CarMoveShakeEffect.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/TrafficSystem/Cars/CarVfxHolder.h"
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarAssembly;
using Core::TrafficSystem::CarMaterialChanger;
using Core::TrafficSystem::CarPart;
using Core::TrafficSystem::MoveDirection;
using Core::TrafficSystem::TargetCarMesh;
using Engine::Rendering::Material;
using Engine::Vector3;
using CarLooksFixtures::Shared;
using CarLooksFixtures::Named;
using MaterialPtr = std::shared_ptr<Material>;

class CarLooksTest : public TestSupport::WorldTest {
 protected:
  // The changer pointer belongs to the car spawned here. Replacing car without fetching changer
  // again would leave Body, Glass and Alpha reading the old car.
  void SetUp() override {
    WorldTest::SetUp();
    car = Spawn();
    changer = car->MaterialChanger();
    road.Add("A", {{0, 0, 0}, {10, 0, 0}});
  }
  Car* Spawn() {
    return CarLooksFixtures::SpawnLookingCar();
  }
  // Indexes without a range check: the fixture's car has two body meshes, so i is 0 or 1. The
  // glass is the third entry of allMeshes and is not among the body meshes.
  Engine::MeshRenderer* Body(int i) const { return changer->bodyMeshes[static_cast<size_t>(i)].get(); }
  Engine::MeshRenderer* Glass() const { return changer->allMeshes[2].get(); }
  float Alpha() const { return changer->TransparencyAlpha(); }
  // Only starts the drive. The flag turns true when the route is finished and is not cleared here,
  // so a test that drives twice must reset it.
  void Forward() {
    car->MoveByPathForward(road.Route({"A"}), [this] { arrived = true; });
  }

  TrafficFixtures::Road road;
  Car* car = nullptr;
  CarMaterialChanger* changer = nullptr;
  bool arrived = false;
};

TEST_F(CarLooksTest, TheCarFindsItsLooksAmongItsChildren) {
  EXPECT_NE(car->Animator(), nullptr);
  EXPECT_NE(car->AudioPlayer(), nullptr);
  EXPECT_NE(car->MaterialChanger(), nullptr);
  EXPECT_NE(car->WheelsRotator(), nullptr);
  EXPECT_NE(car->Assembly(), nullptr);
  EXPECT_NE(car->vfxHolder, nullptr);
}

TEST_F(CarLooksTest, EverySpawnPaintsTheCarFromThePoolAndRemembersTheBody) {
  for (const auto& mesh : changer->allMeshes) EXPECT_EQ(mesh->sharedMaterial(), Shared().red);
  // One entry per body renderer, holding that renderer's whole slot list; the second body mesh has
  // three slots. These lists are what the body gets back after being see-through.
  ASSERT_EQ(changer->bodyMaterialsMap.size(), 2u);
  EXPECT_EQ(changer->bodyMaterialsMap.at(Body(1)).size(), 3u);
}

TEST_F(CarLooksTest, TheBodyTurnsSeeThroughSlotForSlotAndFades) {
  // A copy taken before the swap, so the restored slots are compared with what the body wore at
  // the start even if the changer's own map were to change.
  const auto saved = changer->bodyMaterialsMap;
  // The swap and the starting alpha of 0.6 both take effect within this call, before any time
  // passes.
  changer->SetTransparencyMaterial(true);
  EXPECT_FLOAT_EQ(Alpha(), 0.6f);
  ASSERT_EQ(Body(1)->sharedMaterials().size(), 3u);
  for (int i : {0, 1}) {
    for (const auto& m : Body(i)->sharedMaterials()) EXPECT_EQ(m, changer->transparentMaterial);
  }
  EXPECT_NE(Glass()->sharedMaterial(), changer->transparentMaterial);
  EXPECT_NE(changer->transparentMaterial, Shared().transparent) << "each car fades its own copy";

  // The fade runs from 0.6 to 0.25, and its midpoint is 0.6 - 0.35 / 2 = 0.425, which fits a
  // linear run of 0.3 s. The tolerance leaves room for the step size.
  Advance(0.15);
  EXPECT_NEAR(Alpha(), 0.425f, 0.02f);
  Advance(0.3);
  EXPECT_FALSE(changer->IsFading());
  EXPECT_NEAR(Alpha(), 0.25f, 0.02f);
  // The fade writes to the car's own copy. If it wrote to the shared material, this alpha would
  // have left 1.0 and other cars using that material would fade too.
  EXPECT_FLOAT_EQ(Shared().transparent->GetColor("_BaseColor").a, 1.0f);

  // The way back rises from 0.25 to 0.6 on the see-through copy. Putting the saved materials back
  // any earlier would take that copy off the body and cut the fade short.
  changer->SetTransparencyMaterial(false);
  EXPECT_FLOAT_EQ(Alpha(), 0.25f);
  Advance(0.1);
  EXPECT_EQ(Body(1)->sharedMaterials()[0], changer->transparentMaterial) << "restored only at the end";
  Advance(0.2);
  EXPECT_NEAR(Alpha(), 0.6f, 0.03f);
  EXPECT_EQ(Body(0)->sharedMaterials(), saved.at(Body(0)));
  EXPECT_EQ(Body(1)->sharedMaterials(), saved.at(Body(1)));
}

TEST_F(CarLooksTest, ClearingTheSeeThroughMidFadeReplacesTheFadeAndRestoresTheBody) {
  const auto saved = changer->bodyMaterialsMap;
  changer->SetTransparencyMaterial(true);
  Advance(0.1);
  changer->SetTransparencyMaterial(false);
  // After 0.1 s a linear fade stands near 0.6 - 0.35 / 3 = 0.48, yet the way back begins at 0.25.
  // It has a fixed start and does not continue from the current alpha.
  EXPECT_FLOAT_EQ(Alpha(), 0.25f);
  // By now 0.35 s have passed since the first fade began, so had it kept running it would have
  // ended at 0.25. Arriving at 0.6 shows that it was dropped.
  Advance(0.25);
  EXPECT_FALSE(changer->IsFading());
  EXPECT_NEAR(Alpha(), 0.6f, 0.03f);
  EXPECT_EQ(Body(1)->sharedMaterials(), saved.at(Body(1)));
}

TEST_F(CarLooksTest, SetMaterialReachesTheTargetedRenderers) {
  struct Case {
    TargetCarMesh target;
    bool shared;
    size_t changed;
  };
  // The number is how many renderers the call returns, not how many it repaints: None returns
  // three and leaves them red.
  for (const Case& c : {Case{TargetCarMesh::All, true, 3}, Case{TargetCarMesh::Body, true, 2},
                        Case{TargetCarMesh::Body, false, 2}, Case{TargetCarMesh::None, true, 3}}) {
    // Puts the pool paint back, so that no case is judged against paint left by the one before.
    // The check that the glass stays red under Body depends on it.
    changer->RandomizeMaterial();
    auto paint = Named("Paint");
    auto changed = changer->SetMaterial(paint, c.target, c.shared);
    SCOPED_TRACE(static_cast<int>(c.target));
    ASSERT_EQ(changed.size(), c.changed);
    for (auto* mesh : changed) {
      if (c.target == TargetCarMesh::None) {
        EXPECT_EQ(mesh->sharedMaterial(), Shared().red);
      } else if (c.shared) {
        EXPECT_EQ(mesh->sharedMaterial(), paint);
      } else {
        // Without sharing, the renderer wears an instance made from the paint, recognisable by the
        // suffix on its name, so recolouring one mesh leaves the others alone.
        EXPECT_NE(mesh->sharedMaterial(), paint);
        EXPECT_EQ(mesh->sharedMaterial()->name(), "Paint (Instance)");
      }
    }
    if (c.target == TargetCarMesh::Body) {
      EXPECT_EQ(Glass()->sharedMaterial(), Shared().red);
    }
    if (!c.shared) {
      EXPECT_NE(changed[0]->sharedMaterial(), changed[1]->sharedMaterial()) << "one instance each";
    }
  }
}

TEST_F(CarLooksTest, PartsAreFoundByTheirItemType) {
  CarAssembly* assembly = car->Assembly();
  CarPart* part = nullptr;
  std::vector<CarPart*> parts;
  EXPECT_TRUE(assembly->TryGetCarPart(ItemType::Engine, part));
  EXPECT_EQ(part->gameObject()->name(), "Engine");
  // ASSERT and not EXPECT, because the indexing below would read past the end of an empty list.
  ASSERT_TRUE(assembly->TryGetCarParts(ItemType::Wheel, parts));
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->gameObject()->name(), "WheelL");
  EXPECT_EQ(assembly->GetCarPart(ItemType::Wheel), parts[0]);

  // An absent type comes back as null, false or an empty list depending on the call, so callers
  // must test the result before using it.
  EXPECT_EQ(assembly->GetCarPart(ItemType::Spoiler), nullptr);
  EXPECT_FALSE(assembly->TryGetCarPart(ItemType::Spoiler, part));
  EXPECT_TRUE(assembly->GetCarParts(ItemType::Battery).empty());
  EXPECT_FALSE(assembly->TryGetCarParts(ItemType::Battery, parts));
}

TEST_F(CarLooksTest, TuningTwiceKeepsTheTunedPartsShown) {
  CarAssembly* assembly = car->Assembly();
  // Reads the first child's own active flag, so the switch is expected on the parts below each
  // root and not on the root itself.
  auto shown = [&](Engine::Transform* root) { return root->GetChild(0)->gameObject()->activeSelf(); };
  assembly->ApplyTuning(true);
  // The same value again: a version that toggled would hide the tuned parts here.
  assembly->ApplyTuning(true);
  EXPECT_TRUE(shown(assembly->tuningPartsRoot.get()));
  EXPECT_FALSE(shown(assembly->defaultPartsRoot.get()));
  assembly->ApplyTuning(false);
  EXPECT_FALSE(shown(assembly->tuningPartsRoot.get()));
  EXPECT_TRUE(shown(assembly->defaultPartsRoot.get()));
}

TEST_F(CarLooksTest, EachRouteShakesTheBodyAndEndsAtItsRecordedScale) {
  Engine::Transform* body = car->gfx.get();
  // Two different scales catch one that is recorded only once: if the 1 of the first route were
  // kept, the second would end at 1 and not at 2.
  for (Vector3 start : {Vector3(1.0f), Vector3(2.0f)}) {
    body->SetLocalScale(start);
    // A flag left true would end RunUntil at once, and after the first route the car no longer
    // stands at the start of the road.
    arrived = false;
    car->transform()->SetPosition(Vector3(0.0f));
    car->MoveByPathForward(road.Route({"A"}), [this] { arrived = true; });
    Advance(0.1);
    EXPECT_GT(body->localScale().y, start.y);
    ASSERT_TRUE(RunUntil([this] { return arrived; }, 30.0));
    EXPECT_EQ(body->localScale(), start);
    Advance(0.5);
    EXPECT_EQ(body->localScale(), start) << "the shake has stopped";
  }
}

TEST_F(CarLooksTest, DrivingSwitchesTheLightsAndTheTrail) {
  auto* lights = car->gfx->gameObject()->GetComponent<Core::TrafficSystem::CarLights>().get();
  auto* vfx = car->gfx->gameObject()->GetComponent<Core::TrafficSystem::CarVfxHolder>().get();
  auto* trail = vfx->trailVfx[0].get();
  auto* exhaust = vfx->exhaustVfx[0].get();
  // Takes the colour from the renderer's property block and not from its material, with a fresh
  // block each time so no earlier colour can linger.
  auto glow = [&] {
    Engine::Rendering::MaterialPropertyBlock block;
    lights->lights[0]->GetPropertyBlock(block);
    return block.GetColor("_EmissionColor");
  };
  EXPECT_TRUE(trail->isPlaying()) << "the trail plays from the spawn";

  // No time passes before the next two checks, so the lights must come on with the order to drive
  // and not with the first movement.
  Forward();
  EXPECT_EQ(glow(), lights->enabledColor);
  EXPECT_TRUE(lights->headLightsVfx[0]->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil([this] { return arrived; }, 30.0));
  EXPECT_EQ(glow(), lights->disabledColor);
  EXPECT_FALSE(lights->headLightsVfx[0]->gameObject()->activeSelf());
  EXPECT_FALSE(trail->isPlaying());
  EXPECT_TRUE(exhaust->isPlaying());

  // Arrival has already stopped the trail. Restarting it and emitting three particles gives the
  // despawn something to stop and to clear.
  trail->Play();
  trail->Emit(3);
  car->Despawn();
  EXPECT_FALSE(trail->isPlaying());
  EXPECT_EQ(trail->particleCount(), 0);
}

TEST_F(CarLooksTest, TheWheelsTurnWhileDriving) {
  auto* wheels = car->WheelsRotator();
  ASSERT_EQ(wheels->wheels.size(), 1u);
  Forward();
  Step(5);
  EXPECT_NE(wheels->wheels[0]->localEulerAngles(), Vector3(0.0f));
}

TEST_F(CarLooksTest, TheHoodSwingsAndCallsBackWhenItHasArrived) {
  auto* animator = car->Animator();
  std::vector<std::string> calls;
  animator->OpenHood([&] { calls.push_back("open"); });
  // The swing takes between 0.4 and 0.6 s: nothing is heard at the first stop, one call at the
  // second. The callbacks hold calls by reference, so they must run before the test returns.
  Advance(0.4);
  EXPECT_TRUE(calls.empty());
  Advance(0.2);
  ASSERT_EQ(calls, std::vector<std::string>{"open"});
  EXPECT_NEAR(Engine::Angle(animator->hood->localRotation(), Engine::Euler(-60.0f, 0.0f, 0.0f)), 0.0f, 0.5f);
  animator->CloseHood([&] { calls.push_back("close"); });
  Advance(0.6);
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
}

TEST_F(CarLooksTest, EachSoundPlaysAtItsSpotAndAnEmptyListPlaysNothing) {
  ::Infrastructure::Services::AudioService audio;
  ::Infrastructure::Services::AudioService::Instance = &audio;
  // The service instance points at a local object and is reset at the end of the test. Keep to
  // EXPECT in this body: a failing ASSERT would return before the reset and leave the pointer
  // dangling.
  auto* sounds = car->AudioPlayer();
  sounds->doors = CarLooksFixtures::Child(*car->gameObject(), "Doors")->transform();
  sounds->hood = CarLooksFixtures::Child(*car->gameObject(), "HoodSpot")->transform();
  auto clip = std::make_shared<::Audio::AudioData>();
  clip->audioClip = Engine::AudioClip::Create("clunk", 60.0f);
  using Audio = Core::TrafficSystem::CarAudio;
  struct Case {
    void (Audio::*play)();
    Audio::Sounds* list;
    Engine::Transform* spot;
  };
  for (const Case& c : {Case{&Audio::PlayEnterToCarSound, &sounds->enterSounds, sounds->doors.get()},
                        Case{&Audio::PlayExitFromCarSound, &sounds->exitSounds, sounds->doors.get()},
                        Case{&Audio::PlayOpenHoodSound, &sounds->openHoodSounds, sounds->hood.get()},
                        Case{&Audio::PlayCloseHoodSound, &sounds->closeHoodSounds, sounds->hood.get()}}) {
    auto playing = [&] { return c.spot->gameObject()->GetComponentsInChildren<::Audio::AudioPlayer>().size(); };
    // Counted anew per case because two sounds share each spot. If the player from entering is
    // still at the doors, leaving goes from 1 to 2 and not from 0 to 1.
    const size_t before = playing();
    (sounds->*c.play)();
    EXPECT_EQ(playing(), before);
    // The list is handed a plain pointer, and the shared pointer above keeps the data alive for
    // the whole loop.
    c.list->push_back(clip.get());
    (sounds->*c.play)();
    EXPECT_EQ(playing(), before + 1);
  }
  ::Infrastructure::Services::AudioService::Instance = nullptr;
}

}  // namespace
