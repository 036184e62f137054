/*
 * Builds the helicopter's corner of the world in code and ties its start to the building that
 * unlocks it. BuildHelicopterSpots makes the helicopter and both pads first, then the controller
 * object that goes on the initialization queue, and last the walls that bound the flight. The
 * helicopter and the pads are built inactive. The unlock events hooked up in
 * AddHelicopterBuildingParts lead to SwitchOnHelicopter, which finds them in the scene by type, so
 * no pointers to them are kept here. AddHelicopterGround lays the slabs they stand on and reports
 * them to the caller as walkable.
 */
#include "content/Helicopter.h"

#include <memory>
#include <string>

#include "content/Child.h"
#include "content/City.h"
#include "content/ContentAssets.h"
#include "content/LocationParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Template.h"
#include "engine/math/Gradient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAnimationController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAudioController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterBlockCollider.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMoveController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterPurshaseHelp.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsTargetUIHelper.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

namespace {

using Core::Interactions::InteractableArea;
using Core::TrafficSystem::HelicopterController;
using Core::TrafficSystem::HelicopterMountSpot;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

// Pad A stands on ground joined to the square's east side, behind the helicopter building; the
// second island lies far enough east that only the helicopter gets there.
const Vector3 kPadGroundA(29.0f, 0.0f, 46.0f);
// Leaves room on the door side of the pad: pad A stands at x = 31 and its spawn point at 31 - 10 =
// 21, so shrinking or moving this slab can put the player off the ground.
const Vector3 kPadGroundASize(18.0f, 1.0f, 20.0f);
const Vector3 kIslandB(90.0f, 0.0f, 46.0f);
const Vector3 kIslandBSize(24.0f, 1.0f, 24.0f);

// One row describes a whole pad. The id serves as both object name and uniqueID, the island goes
// to the pad and to its spawn point alike, and the name is the text handed to the marker.
struct PadPlace {
  const char* id;
  IslandTypes island;
  Vector3 at;
  const char* name;
};
// BuildHelicopterSpots builds one pad per row. A further row also needs ground in
// AddHelicopterGround and a place inside the walls of BuildFlightZone.
const PadPlace kPads[] = {
    {kHelicopterPadA, IslandTypes::Island_A, Vector3(31.0f, 0.0f, 46.0f), "City"},
    {kHelicopterPadB, IslandTypes::Island_B, Vector3(93.0f, 0.0f, 46.0f), "Island"},
};

// In a pad's space (its front is the helicopter's): the helicopter's door faces -x, the boarding
// area lies beyond where the player steps out, and the spawn point beyond the area, so a player
// put there at a start does not board at once.
const Vector3 kDoorSide(-2.5f, 0.0f, 0.0f);
// For pad A this is x = 31 - 6.5 = 24.5. The helicopter's exit point at -2.5 stays clear of the
// area, whose 2.5 width ends near -5.25, so stepping out does not start the next boarding.
const Vector3 kMountArea(-6.5f, 0.0f, 0.0f);
const Vector3 kPadSpawn(-10.0f, 0.0f, 0.0f);

Ptr<Engine::Transform> Part(const std::string& name, GameObject& parent, Vector3 at = Vector3(0.0f)) {
  return Ptr<Engine::Transform>(Child(name, parent, at)->transform());
}

// Effects are created silent: with playOnAwake off, switching on the pad or the helicopter does
// not set off its smoke, and whoever holds the pointer starts it.
Ptr<Engine::ParticleSystem> Effect(const std::string& name, GameObject& parent, Vector3 at = Vector3(0.0f)) {
  auto particle = Child(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  particle->main.playOnAwake = false;
  return particle;
}

// Dust under the rotor: full and then gone.
Engine::Gradient Dust(const Engine::Color& color) {
  return Engine::Gradient({{Engine::Color(color.r, color.g, color.b, 1.0f), 0.0f}, {color, 1.0f}},
                          {{0.0f, 0.0f}, {1.0f, 1.0f}});
}

// The asset's key is the clip name alone, so two calls with the same clip must agree on length and
// loop, which are not part of the key.
Ptr<Audio::AudioData> Sound(const char* clip, float seconds, bool loop = false) {
  auto& data = ContentAssets::Current().Get<Audio::AudioData>(std::string("Audio/") + clip, [&](Audio::AudioData& d) {
    d.audioClip = Engine::AudioClip::Create(clip, seconds);
    d.loop = loop;
    d.volume = 0.7f;
  });
  // Points at the object held by the asset store, not at a copy made here.
  return Ptr<Audio::AudioData>(&data);
}

// The marker a pad shows while the helicopter flies: its name and distance with the arrow, which
// turn into the landing button once the pad is on screen.
const Engine::Template& MarkerTemplate() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid for callers.
  static const Engine::Template marker = Engine::UI::UITemplate("City/HelicopterSpotMarker", [](GameObject& root) {
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(root.transform())) rect->SetSizeDelta({220.0f, 120.0f});
    auto part = root.AddComponent<Core::UI::TargetUI::HelicopterSpot_TargetUIPart>();
    // Sits on the marker's root, above both states, so fading it affects whichever one is showing.
    part->canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>();
    auto targetState = Engine::UI::CreateUIObject("TargetState", root.transform());
    part->targetStateContent = Ptr<Engine::Transform>(targetState->transform());
    part->nameText = Engine::UI::CreateUIObject("Name", targetState->transform())->AddComponent<Engine::UI::Text>();
    part->distanceText = Engine::UI::CreateUIObject("Distance", targetState->transform())->AddComponent<Engine::UI::Text>();
    part->targetArrow = Ptr<Engine::Transform>(Engine::UI::CreateUIObject("Arrow", targetState->transform())->transform());
    auto buttonState = Engine::UI::CreateUIObject("ButtonState", root.transform());
    part->buttonStateContent = Ptr<Engine::Transform>(buttonState->transform());
    auto land = Engine::UI::CreateUIObject("LandButton", buttonState->transform());
    land->AddComponent<Engine::UI::Image>();
    part->landButton = land->AddComponent<Engine::UI::Button>();
    // The two states are siblings under the root. Only the name, distance and arrow are visible in
    // a fresh marker; the landing button waits until the part switches over.
    buttonState->SetActive(false);
  });
  return marker;
}

Ptr<HelicopterMountSpot> BuildPad(const PadPlace& place) {
  auto root = GameObject::Create(place.id);
  // Switched off before any component is added, so the fields below are filled in while the pad is
  // still out of play. SwitchOnHelicopter turns it on.
  root->SetActive(false);
  root->transform()->SetPosition(place.at);
  auto pad = root->AddComponent<HelicopterMountSpot>();
  pad->uniqueID = place.id;
  pad->islandType = place.island;
  pad->waitTimeToMount = 1.5f;
  pad->helicopterSpot = Part("HelicopterSpot", *root);

  auto areaGo = Child("MountArea", *root, kMountArea);
  pad->helicopterMountArea = FloorArea(*areaGo, Vector3(2.5f, 1.0f, 2.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  auto ring = Child("FillRing", *areaGo);
  auto ringRenderer = ring->AddComponent<Engine::MeshRenderer>();
  ringRenderer->SetSharedMaterial(Engine::Rendering::Material::Create("HelicopterMountRing"));
  // The same ring is the area's visual and, through its renderer, what the fill helper draws its
  // progress on, so both must keep pointing at one object.
  pad->helicopterMountArea->gfx = ring->transform();
  pad->helicopterMountAreaFillHelper = areaGo->AddComponent<Core::Interactions::InteractableAreaFillHelper>();
  pad->helicopterMountAreaFillHelper->fillAreaMeshRenderer = ringRenderer;

  // What the hero bumps into while the helicopter stands here.
  auto collider = Child("HelicopterCollider", *root);
  auto box = collider->AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(3.0f, 3.0f, 7.0f));
  // Half the height, so the box rests on the ground from y = 0 to 3. It spans x from -1.5 to 1.5,
  // which leaves the exit point at x = -2.5 outside it.
  box->SetCenter(Vector3(0.0f, 1.5f, 0.0f));
  pad->helicopterCollider = collider;

  auto spawn = Child("PlayerSpawnpoint", *root, kPadSpawn)->AddComponent<Core::Locations::PlayerSpawnpoint>();
  // Known before the pads' service starts: the player's placement at a start asks first.
  spawn->islandType = place.island;
  pad->playerSpawnpoint = spawn;

  pad->groundSmokeParticle = Effect("GroundSmoke", *root);
  pad->groundSmokeParticleColor = Dust(Engine::Color(0.8f, 0.78f, 0.72f, 0.0f));
  pad->groundWindParticle = Effect("GroundWind", *root);
  pad->groundWimdParticleColor = Dust(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

  auto targetGo = Child("SpotTarget", *root, Vector3(0.0f, 4.0f, 0.0f));
  auto target = targetGo->AddComponent<Core::UI::TargetUI::HelicopterSpot_TargetUITarget>();
  target->targetName = place.name;
  // A child of the marker target, so the heights add up: 4 + 10 = 14 above the pad and 10 behind
  // it.
  target->showPlaceCamera = Child("PreviewCamera", *targetGo, Vector3(0.0f, 10.0f, -10.0f));
  pad->helicopterSpotTarget = target;
  return pad;
}

// The caller drops the returned pointer; the helicopter is found again later by its controller
// type.
Ptr<HelicopterController> BuildHelicopter() {
  auto root = GameObject::Create("Helicopter");
  root->SetActive(false);
  auto move = root->AddComponent<Core::TrafficSystem::HelicopterMoveController>();
  move->characterController = root->AddComponent<Engine::CharacterController>();
  // With a height of 3 and the centre at 1.5, the capsule's bottom lies at the helicopter's
  // origin, so landing at a pad's position puts it level with the ground.
  move->characterController->SetCenter(Vector3(0.0f, 1.5f, 0.0f));
  move->characterController->SetRadius(1.5f);
  move->characterController->SetHeight(3.0f);
  // A climb from a pad at y = 0 ends at 15, well within the flight walls, which reach from 0 to
  // 40.
  move->riseHeight = 15.0f;
  move->riseTime = 3.0f;
  move->landTime = 3.0f;
  // Eases into the climb and onto the pad.
  move->riseCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  move->landCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  auto animation = root->AddComponent<Core::TrafficSystem::HelicopterAnimationController>();
  // The rotor here and the door below hang from this node and follow its motion, while the seat,
  // the interactor and the camera hang from the root and do not.
  animation->gfx = Part("Gfx", *root);
  animation->mainRotor = Part("MainRotor", *animation->gfx->gameObject(), Vector3(0.0f, 3.0f, 0.0f));
  animation->followTarget = Part("RotatePoint", *root, Vector3(0.0f, 5.0f, 0.0f));
  animation->mainRotorRotationSpeed = 900.0f;
  animation->spinHelicopterParticle = Effect("SpinSmoke", *root);
  animation->spinHelicopterParticleColor = Dust(Engine::Color(0.9f, 0.9f, 0.9f, 0.0f));

  auto audio = root->AddComponent<Core::TrafficSystem::HelicopterAudioController>();
  audio->startEngineSounds = {Sound("helicopter_start_engine", 5.0f)};
  audio->endEngineSounds = {Sound("helicopter_end_engine", 6.0f)};
  // The one looping sound, as a flight has no fixed length; the others play through once.
  audio->flyingSounds = {Sound("helicopter_flying", 4.0f, true)};
  audio->enterDoorSounds = {Sound("helicopter_door_in", 0.6f)};
  audio->exitDoorSounds = {Sound("helicopter_door_out", 0.6f)};

  auto seatGo = Child("Seat", *root, Vector3(-0.6f, 0.5f, 0.5f));
  auto seat = seatGo->AddComponent<Core::TrafficSystem::HelicopterSitSpot>();
  seat->sitPoint = Part("SitPoint", *seatGo);
  // Uses the pad's door offset on the helicopter itself. The two spaces agree only while the
  // helicopter stands turned the same way as the pad.
  auto door = Child("StartSitPoint", *root, kDoorSide);
  seat->startSitPoint = Ptr<Engine::Transform>(door->transform());
  seat->doorAnimator = Child("Door", *animation->gfx->gameObject(), Vector3(-1.2f, 1.0f, 0.5f))->AddComponent<Engine::Animator>();
  seat->enterInVehicleAnimationTime = 1.0f;
  seat->exitFromVehicleAnimationTime = 1.0f;

  auto controller = root->AddComponent<HelicopterController>();
  controller->helicopterSitSpot = seat;
  auto touch = Child("Interactor", *root);
  touch->AddComponent<Engine::SphereCollider>()->SetRadius(1.0f);
  controller->interactor = touch->AddComponent<Core::Interactions::Interactor>();
  // Higher than the city's camera and farther out, so the next pad comes into view sooner.
  auto cameraGo = Child("HelicopterCamera", *root, Vector3(0.0f, 30.0f, -30.0f));
  // Matches the follow offset: 30 up and 30 back is a slope of 45 degrees, which keeps the
  // helicopter in the middle of the view. Change the offset and this angle together.
  cameraGo->transform()->SetLocalEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
  auto camera = cameraGo->AddComponent<Engine::VirtualCamera>();
  camera->priority = 30;
  camera->body = Engine::CameraBodyMode::Transposer;
  camera->transposer.followOffset = Vector3(0.0f, 30.0f, -30.0f);
  camera->lens.orthographicSize = 22.0f;
  controller->helicopterCamera = camera;
  return controller;
}

// Walls around both islands, see-through until the helicopter flies and solid to it.
void BuildFlightZone(Core::TrafficSystem::HelicopterSpotsController& spots) {
  auto root = GameObject::Create("HelicopterBlockZone");
  auto zone = root->AddComponent<Core::TrafficSystem::HelicopterBlockCollider>();
  zone->helicopterSpotsController = Ptr<Core::TrafficSystem::HelicopterSpotsController>(&spots);
  struct Wall {
    const char* name;
    Vector3 at;
    Vector3 size;
  };
  // The walls close into a ring. The west and east ones run along z from 40 - 90 = -50 to 40 + 90
  // = 130, where the south and north ones stand; those run along x from 40 - 85 = -45 to 40 + 85 =
  // 125.
  const Wall walls[] = {{"WallWest", Vector3(-45.0f, 20.0f, 40.0f), Vector3(1.0f, 40.0f, 180.0f)},
                        {"WallEast", Vector3(125.0f, 20.0f, 40.0f), Vector3(1.0f, 40.0f, 180.0f)},
                        {"WallSouth", Vector3(40.0f, 20.0f, -50.0f), Vector3(170.0f, 40.0f, 1.0f)},
                        {"WallNorth", Vector3(40.0f, 20.0f, 130.0f), Vector3(170.0f, 40.0f, 1.0f)}};
  for (const Wall& wall : walls) {
    auto go = Child(wall.name, *root, wall.at);
    go->AddComponent<Engine::BoxCollider>()->SetSize(wall.size);
    // The zone's own trigger reaches a little inside the wall, so it turns opaque before the bump.
    auto sense = root->AddComponent<Engine::BoxCollider>();
    // The triggers sit on the zone's root, where its script is, while the solid walls are
    // children. Both positions are in the root's space, so one value serves for both.
    sense->SetCenter(wall.at);
    // Adds 3 on each side. The west wall is 1 thick around x = -45, so its trigger spans -48.5 to
    // -41.5 and is entered 3 units before the wall's inner face.
    sense->SetSize(wall.size + Vector3(6.0f, 0.0f, 6.0f));
    sense->SetIsTrigger(true);
    auto renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(Engine::Rendering::Material::Create("HelicopterBlockZone"));
    zone->controllRenderers.push_back(renderer);
  }
}

// The searches pass true to include inactive objects, which the helicopter and pads are until this
// runs. With no helicopter in the scene the first step is skipped, and running it again changes
// nothing.
void SwitchOnHelicopter() {
  if (auto helicopter = Engine::FindObjectOfType<HelicopterController>(true)) helicopter->gameObject()->SetActive(true);
  for (const auto& pad : Engine::FindObjectsOfType<HelicopterMountSpot>(true)) pad->gameObject()->SetActive(true);
}

}  // namespace

// Appends to the caller's list without clearing it, and the pointers stored there are plain ones
// that do not keep the slabs alive.
void AddHelicopterGround(std::vector<GameObject*>& walkable) {
  walkable.push_back(Slab("HelicopterPadGround", kPadGroundA, kPadGroundASize).get());
  walkable.push_back(Slab("Island_B_Ground", kIslandB, kIslandBSize).get());
  // More places to stand on the island than its pad's.
  for (float dz : {-8.0f, 8.0f}) {
    auto point = GameObject::Create("Island_B_Spawnpoint")->AddComponent<Core::Locations::PlayerSpawnpoint>();
    // Gives x = 90 - 6 = 84 and z = 38 or 54, to either side of pad B's own spawn point at x = 83,
    // z = 46. Unlike that one, these are active from the moment they are built.
    point->transform()->SetPosition(kIslandB + Vector3(-6.0f, 0.0f, dz));
    point->islandType = IslandTypes::Island_B;
  }
}

void BuildHelicopterSpots(Infrastructure::InitializationQueue& queue) {
  // The pads and the helicopter exist before the service gathers them in its awake.
  BuildHelicopter();
  for (const PadPlace& place : kPads) BuildPad(place);

  auto go = GameObject::Create("HelicopterSpotsController");
  auto spots = go->AddComponent<Core::TrafficSystem::HelicopterSpotsController>();
  auto light = GameObject::Create("Directional Light");
  light->transform()->SetRotation(Engine::Euler(50.0f, -30.0f, 0.0f));
  spots->light = Ptr<Engine::Transform>(light->transform());
  // Higher over the islands while flying, so the ground below keeps its light.
  auto flightLight = Child("OnHelicopterLightRotation", *go);
  // Only the pitch differs from the normal light, 75 instead of 50 degrees, so the light stands
  // steeper in flight but keeps its heading. This object merely stores the rotation.
  flightLight->transform()->SetRotation(Engine::Euler(75.0f, -30.0f, 0.0f));
  spots->onHelicopterLightRotation = Ptr<Engine::Transform>(flightLight->transform());
  spots->helicopterTargetUIPrefab = MarkerTemplate();
  go->AddComponent<Core::TrafficSystem::HelicopterSpotsTargetUIHelper>();
  // Queued after the controller's fields are set and its helper is attached, so its awake finds
  // them ready.
  queue.manualAwakeOwnersEditor.push_back(go);
  BuildFlightZone(*spots);
}

void AddHelicopterBuildingParts(GameObject& root, Core::Businesses::BusinessBuilding& building) {
  auto confetti = Child("PurchaseConfetti", root, Vector3(0.0f, 0.0f, -3.5f));
  auto help = confetti->AddComponent<Core::TrafficSystem::HelicopterPurshaseHelp>();
  for (int i = 0; i < 3; ++i) {
    const float step = static_cast<float>(i);
    // Three effects a side, one unit apart in depth: z = 0, 1 and 2 from the confetti root, which
    // is -3.5, -2.5 and -1.5 from the building's.
    help->leftConfettiVfx.push_back(Effect("ConfettiLeft", *confetti, Vector3(-3.0f, 0.0f, 1.0f * step)));
    help->rightConfettiVfx.push_back(Effect("ConfettiRight", *confetti, Vector3(3.0f, 0.0f, 1.0f * step)));
  }
  for (float x : {-1.0f, 1.0f}) help->centerConfettiVfx.push_back(Effect("ConfettiCenter", *confetti, Vector3(x, 0.0f, 0.0f)));
  help->vfxMaxDelay = 0.6f;
  help->vfxDelayCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  Ptr<Core::TrafficSystem::HelicopterPurshaseHelp> celebration = help;
  // The handler outlives this function, so it holds its own Ptr by value and tests it before use.
  // Even without the confetti, the helicopter and pads are still switched on.
  building.onUnlocked.Add(
      [celebration] {
        if (celebration) celebration->PurchaseHelp();
        SwitchOnHelicopter();
      },
      &building);
  // Takes the same switch-on path but without the celebration, which belongs to the purchase
  // alone.
  building.onUnlockedFromStart.Add([] { SwitchOnHelicopter(); }, &building);
}

}  // namespace Content
