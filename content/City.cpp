#include "content/City.h"
#include "content/IntroBus.h"
#include "content/CityIntro.h"
#include "content/Income.h"
#include "content/Child.h"

#include "content/Progression.h"
#include "content/Wardrobe.h"

#include <string>
#include <vector>

#include "content/Customers.h"
#include "content/Helicopter.h"
#include "content/LocationSetup.h"
#include "content/TutorialScreens.h"
#include "content/Zoo.h"
#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/Beautify/BeautifySpawner.h"
#include "game/Core/Beautify/BirdBeautifyHome.h"
#include "game/Core/Beautify/BirdButifyController.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/BusinessBuildingEffects.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/CityPlacement.h"
#include "game/Core/Businesses/PartialBusinessesLocationSetup.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/DoorsSystem/Doors.h"
#include "game/Core/DoorsSystem/TwoSideRotateDoor.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TaskSystem/BusinessTutorialMigration.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_CT.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitEnterInAreaTask.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/UI/Markers/TextMarker.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"

namespace Content {

namespace {

using Core::Businesses::BusinessBuilding;
using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

// A trigger zone on the ground that the player's touch capsule enters.
Ptr<InteractableArea> Zone(GameObject& parent, const Vector3& size, InteractableArea::InteractionType type) {
  auto go = Child("Area", parent);
  auto box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
  box->SetIsTrigger(true);
  auto zone = go->AddComponent<InteractableArea>();
  zone->interactionType = type;
  zone->interactableCharacters = CharacterType::Player;
  return zone;
}

// Building front is local -z. The entrance stands at the door; the spend area and the arrival
// point share the spot in front of it, which the entrance zone does not reach, so a hero put there
// on coming back from the business is not sent straight in again.
constexpr float kEntranceZ = -0.5f;
constexpr float kFrontZ = -3.5f;

// The hot dog building's steps before its purchase: the funnel's first step, then the walk into
// the for-sale area. A player who owns the truck has them marked done by the migration.
void BuildPurchaseTutorial(GameObject& root, BusinessBuilding& building, Core::Businesses::BusinessData& business) {
  namespace Tasks = Core::TaskSystem::Tasks;
  auto list = Child("Tutorial", root);
  auto offered = Child("Ftue_TruckOffered", *list)->AddComponent<Tasks::FTUEAnalyticsEventTask>();
  // After the intro's start (1).
  offered->levelNumber = 2;
  offered->context = "city_truck_offered";
  offered->saveID = "ftue_city_truck_offered";
  auto enter = Child("Wait_EnterForSaleArea", *list)->AddComponent<Tasks::WaitEnterInAreaTask>();
  enter->targetArea = building.spendingArea->interactableArea;
  enter->characterType = CharacterType::Player;

  // The migration finds the controller on its own object.
  auto controller = root.AddComponent<Core::TaskSystem::TaskController>();
  controller->uniqueID = business.uniqueID + "_tutorial";
  controller->tasks = {{offered, "CT_H1_ftue_truck_offered"}, {enter, "CT_H1_enter_for_sale_area"}};
  auto migration = root.AddComponent<Core::TaskSystem::BusinessTutorialMigration>();
  migration->businessData = Ptr<Core::Businesses::BusinessData>(&business);
  for (const auto& entry : controller->tasks) migration->onPurchasedTask.push_back(entry.uniqueID);
  building.tutorialTaskController = controller;
  building.businessTutorialMigration = migration;
}

void BuildBuilding(GameObject& root, Core::Businesses::BusinessData& business) {
  root.SetName("Building_" + business.uniqueID);
  auto building = root.AddComponent<BusinessBuilding>();
  building->data = Ptr<Core::Businesses::BusinessData>(&business);
  auto body = Child("Body", root);

  // The helicopter has no location to enter.
  if (business.locationKey != LocationKey::Helicopter) {
    auto entrance = Child("Entrance", root, Vector3(0.0f, 0.0f, kEntranceZ));
    building->locationLoadTrigger = entrance->AddComponent<Core::Locations::LocationLoadTrigger>();
    building->locationLoadTrigger->locationToLoad = business.locationKey;
    building->locationLoadTrigger->interactableArea =
        Zone(*entrance, Vector3(2.0f, 2.0f, 1.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  }

  auto areaGo = Child("SpendArea", root, Vector3(0.0f, 0.0f, kFrontZ));
  auto area = areaGo->AddComponent<Core::Businesses::SpendArea>();
  area->areaData = business.spendAreaData;
  area->saveData.isEnabled = true;
  area->cost.type = Infrastructure::Currencies::CurrencyType::BlueMoney;
  area->interactableArea = Zone(*areaGo, Vector3(2.5f, 1.0f, 2.5f), InteractableArea::InteractionType::InteractWhenStopped);
  area->onComplete.Add(building.get(), &BusinessBuilding::Unlock);
  building->spendingArea = area;
  AddSpendAreaCompanions(*area);
  building->starsSpawner = AddStarsSpawner(*Child("Stars", root, Vector3(0.0f, 2.0f, kFrontZ)), business.starsCount);

  auto textGo = Child("LockText", root, Vector3(0.0f, 0.0f, kFrontZ));
  auto text = textGo->AddComponent<Core::Interactions::TextArea>();
  text->interactableArea = Zone(*textGo, Vector3(2.5f, 1.0f, 2.5f), InteractableArea::InteractionType::InteractWhenTriggered);
  auto marker = Child("Marker", *text->interactableArea->gameObject(), Vector3(0.0f, 2.5f, 0.0f));
  text->textMarker = marker->AddComponent<TextMarker>();
  text->textMarker->animatedObject = marker->transform();
  building->textArea = text;

  // Double doors that swing away from whoever walks up, and open for the purchase.
  auto doorsGo = Child("Doors", root);
  auto doors = doorsGo->AddComponent<Core::DoorsSystem::Doors>();
  doors->interactableArea = Zone(*doorsGo, Vector3(2.0f, 2.0f, 3.0f), InteractableArea::InteractionType::InteractWhenTriggered);
  // The side markers stay put while the leaves swing.
  auto outside = Child("Outside", *doorsGo, Vector3(0.0f, 0.0f, -1.0f))->transform();
  auto inside = Child("Inside", *doorsGo, Vector3(0.0f, 0.0f, 1.0f))->transform();
  for (float side : {-1.0f, 1.0f}) {
    auto leafGo = Child(side < 0.0f ? "DoorLeft" : "DoorRight", *doorsGo, Vector3(side * 0.5f, 0.0f, 0.0f));
    auto door = leafGo->AddComponent<Core::DoorsSystem::TwoSideRotateDoor>();
    door->targetTransform = {leafGo->transform()};
    door->targetRotation1 = Vector3(0.0f, side * 90.0f, 0.0f);
    door->targetRotation2 = Vector3(0.0f, -side * 90.0f, 0.0f);
    door->definePoint1 = outside;
    door->definePoint2 = inside;
    doors->doors.push_back(door);
  }
  building->doors = doors;

  building->playerSpawnpoint =
      Child("PlayerSpawnPoint", root, Vector3(0.0f, 0.0f, kFrontZ))->AddComponent<Core::Locations::PlayerSpawnpoint>();

  auto effects = root.AddComponent<Core::Businesses::BusinessBuildingEffects>();
  effects->spendingArea = area;
  effects->targetToShake = body->transform();
  effects->shakeScale = Vector3(1.15f);
  effects->shakeTime = 0.5f;
  effects->shakeCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.4f, 1.0f}, {1.0f, 0.0f}});

  if (business.locationKey == LocationKey::H1_HotDog_Truck) BuildPurchaseTutorial(root, *building, business);
  if (business.locationKey == LocationKey::Helicopter) AddHelicopterBuildingParts(root, *building);
  BuildCityIncome(root, business);
  if (IsZooBusiness(business.locationKey)) {
    // Its parts sell it: the building's own area and lock text are authored off.
    areaGo->SetActive(false);
    textGo->SetActive(false);
    AddZooParts(root, *building, business);
  }
}

// The slots around the square at the street's far end; the first two face down the street.
struct SlotPlace {
  CityPlacementKey key;
  Vector3 at;
  float yaw;  // turns the building's front (local -z) towards the square
};
const SlotPlace kSlots[] = {
    {CityPlacementKey::Placement_1, Vector3(-8.0f, 0.0f, 38.0f), 0.0f},
    {CityPlacementKey::Placement_2, Vector3(8.0f, 0.0f, 38.0f), 0.0f},
    {CityPlacementKey::Placement_3, Vector3(-16.0f, 0.0f, 46.0f), -90.0f},
    {CityPlacementKey::Placement_4, Vector3(16.0f, 0.0f, 46.0f), 90.0f},
    {CityPlacementKey::Placement_5, Vector3(-16.0f, 0.0f, 56.0f), -90.0f},
    {CityPlacementKey::Placement_6, Vector3(16.0f, 0.0f, 56.0f), 90.0f},
    {CityPlacementKey::Placement_7, Vector3(-8.0f, 0.0f, 64.0f), 0.0f},
    {CityPlacementKey::Placement_8, Vector3(0.0f, 0.0f, 64.0f), 0.0f},
    {CityPlacementKey::Placement_9, Vector3(8.0f, 0.0f, 64.0f), 0.0f},
    // The zoo's two halves in the middle of the square, facing the street.
    {CityPlacementKey::Placement_Zoo_1, Vector3(-7.0f, 0.0f, 54.0f), 0.0f},
    {CityPlacementKey::Placement_Zoo_2, Vector3(7.0f, 0.0f, 54.0f), 0.0f},
    // The far right corner, behind the side row and facing the square like it; the walk there from
    // the street passes clear of the first two buildings' doors.
    {CityPlacementKey::Placement_10, Vector3(16.0f, 0.0f, 65.0f), 90.0f},
    // The near right corner, in front of the side row and facing the square like it; the walk there
    // from the street stays clear of the truck building's door on the left.
    {CityPlacementKey::Placement_11, Vector3(16.0f, 0.0f, 36.0f), 90.0f},
    // The far left corner, across the square from the tenth slot and facing the square like the
    // left row; the walk there from the street passes clear of the doors on the left.
    {CityPlacementKey::Placement_12, Vector3(-16.0f, 0.0f, 65.0f), -90.0f},
};

}  // namespace

Ptr<GameObject> Slab(const std::string& name, const Vector3& center, const Vector3& size) {
  auto go = GameObject::Create(name);
  go->transform()->SetPosition(center);
  auto box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(Vector3(0.0f, -size.y * 0.5f, 0.0f));
  return go;
}

Engine::Template CityBuildingTemplate(Core::Businesses::BusinessData& business) {
  Core::Businesses::BusinessData* data = &business;
  return Engine::Template("City/Building_" + business.uniqueID, [data](GameObject& root) { BuildBuilding(root, *data); });
}

// A small box mesh: what the probes and birds are drawn with, sized so visibility is asked of a
// bird-sized volume.
std::shared_ptr<Engine::Mesh> BirdBox(const std::string& name) {
  auto mesh = Engine::Mesh::Create(name);
  mesh->SetVertices({{-0.15f, 0.0f, -0.2f}, {0.15f, 0.25f, 0.2f}});
  return mesh;
}

Ptr<Engine::MeshRenderer> VisibilityProbe(Engine::Transform& parent) {
  auto probe = Child("VisibleChecker", *parent.gameObject());
  probe->AddComponent<Engine::MeshFilter>()->sharedMesh = BirdBox("BirdProbe");
  auto renderer = probe->AddComponent<Engine::MeshRenderer>();
  // A probe only asks the camera; it never draws.
  renderer->shadowCastingMode = Engine::ShadowCastingMode::Off;
  return renderer;
}

// The street's pigeons: flocks of two to four near the hero that fly off when it walks in.
void BuildStreetBirds(GameObject& street) {
  static const Engine::Template takeOff("City/BirdTakeOff", [](GameObject& root) {
    root.AddComponent<Engine::ParticleSystem>()->main.duration = 0.5f;
  });
  static const Engine::Template bird("City/Bird", [](GameObject& root) {
    auto controller = root.AddComponent<Mechanics::Butify::BirdButifyController>();
    controller->visibleCheckRenderer = root.AddComponent<Engine::SkinnedMeshRenderer>();
    controller->randomMeshList = {BirdBox("Pigeon_Grey"), BirdBox("Pigeon_Brown")};
    controller->moveSpeed = {4.0f, 6.0f};
    controller->onRunParticle = takeOff;
    controller->randomIdleAnimationNames = {"Idle", "Peck", "LookAround"};
    controller->flyAnimationName = "Fly";
  });
  static const Engine::Template flock("City/BirdFlock", [](GameObject& root) {
    auto home = root.AddComponent<Mechanics::Butify::BirdBeautifyHome>();
    home->birdTemplate = bird;
    home->birdSpawnRadius = 2.0f;
    home->birdSpawnCount = {2, 5};
    auto areaObject = Child("BirdsArea", root);
    auto box = areaObject->AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(1.0f, 2.0f, 1.0f));
    box->SetIsTrigger(true);
    auto area = areaObject->AddComponent<InteractableArea>();
    area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = CharacterType::Player;
    home->interactableAreaHelper = area;
    home->visibleChecker = VisibilityProbe(*root.transform());
  });
  auto spawnerObject = Child("BeautifySpawner", street, Vector3(0.0f, 0.0f, 0.0f));
  auto spawner = spawnerObject->AddComponent<Mechanics::Butify::BeautifySpawner>();
  spawner->birdButifyHomeTemplate = flock;
  spawner->birdSpawnTimeout = {4.0f, 8.0f};
  spawner->maxSpawnedBirdHome = 5;
  spawner->birdSpawnRadius = 5.0f;
  spawner->visibleChecker = VisibilityProbe(*spawnerObject->transform());
}

// The square's costume area, between the first two business slots and the zoo, off the walk
// from the street to either slot.
void BuildSquareCostumeArea(GameObject& square) { BuildCostumeArea(square, Vector3(0.0f, 0.0f, -6.0f)); }

void BuildCityScene(Engine::Scene) {
  auto entry = GameObject::Create("SceneEntryPoint");
  auto entryPoint = entry->AddComponent<Infrastructure::SceneEntryPoint>();
  auto& queue = *entry->AddComponent<Infrastructure::InitializationQueue>();
  entryPoint->initializationQueue = Ptr<Infrastructure::InitializationQueue>(&queue);

  auto street = GameObject::Create("Street");
  street->transform()->SetLocalScale(Vector3(10.0f, 1.0f, 60.0f));
  auto spawnPoint = Child("PlayerSpawnPoint", *street);

  // ---- Walkable ground and the hero's arrival.
  // The street's paving: a static box whose top is the ground the hero stands on.
  auto ground = GameObject::Create("StreetGround");
  auto paving = ground->AddComponent<Engine::BoxCollider>();
  paving->SetSize(Vector3(10.0f, 1.0f, 60.0f));
  paving->SetCenter(Vector3(0.0f, -0.5f, 0.0f));
  // Kerbs along both sides keep the hero on the street.
  std::vector<GameObject*> walkable = {ground.get()};
  for (float side : {-1.0f, 1.0f}) {
    auto kerb = GameObject::Create(side < 0.0f ? "KerbLeft" : "KerbRight");
    kerb->transform()->SetPosition(Vector3(side * 5.5f, 1.0f, 0.0f));
    kerb->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, 60.0f));
    walkable.push_back(kerb.get());
  }
  // The square at the street's far end, where the business buildings stand.
  auto square = Slab("SquareGround", Vector3(0.0f, 0.0f, 50.0f), Vector3(40.0f, 1.0f, 40.0f));
  walkable.push_back(square.get());
  AddHelicopterGround(walkable);
  // Customers walk the same ground over its navigation mesh.
  BuildStreetNavMesh(walkable);
  // ----

  BuildStreetBirds(*ground);
  BuildSquareCostumeArea(*square);
  // The bus of the arrival scene at the game's very start (content/IntroBus.cpp).
  auto introBus = BuildIntroBus();

  // ---- The business slots, each with what stands there until a building is placed.
  auto map = GameObject::Create("CityMap");
  for (const SlotPlace& place : kSlots) {
    auto slotGo = Child("CityPlacement_" + std::to_string(static_cast<int>(place.key)), *map, place.at);
    slotGo->transform()->SetLocalEulerAngles(Vector3(0.0f, place.yaw, 0.0f));
    auto slot = slotGo->AddComponent<Core::Businesses::CityPlacement>();
    slot->cityPlacementKey = place.key;
    auto decorations = Child("DefaultDecorations", *slotGo);
    Child("Fence", *decorations, Vector3(0.0f, 0.0f, -2.0f));
    Child("Tree", *decorations, Vector3(1.5f, 0.0f, 1.0f));
    slot->defaultDecorations = decorations->transform();
  }
  // The buildings come first in the awake pass, so their spawn points are known to the registry
  // and the set-up below.
  // The pads' service registers first: the zoo's building parts listen to its mount events.
  BuildHelicopterSpots(queue);
  auto placementGo = GameObject::Create("CityBusinessPlacement");
  placementGo->AddComponent<Core::Businesses::CityBusinessPlacement>();
  queue.manualAwakeOwnersEditor.push_back(placementGo);
  // Buys the businesses that follow a finished zoo building, once the buildings stand.
  auto purchases = GameObject::Create("PartialBusinessesLocationSetup");
  auto partialSetup = purchases->AddComponent<Core::Businesses::PartialBusinessesLocationSetup>();
  // Newest first: the walk stops at the first business already bought.
  for (LocationKey key : {LocationKey::Z1_Zoo_Part_2, LocationKey::Z1_Zoo_Part_1})
    partialSetup->partialBusinessVerificationData.push_back({ZooPartialBusinessID(key), key});
  queue.manualAwakeOwnersEditor.push_back(purchases);
  // The intro's list points at the truck's building, so it wakes once the buildings stand.
  auto intro = BuildCityIntro(queue, *introBus);
  // The lists' overlay, live once the city wakes.
  queue.manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  // ----

  // The street's default point; the spawn-point registry wakes before the set-up that asks it.
  auto defaultPoint = spawnPoint->AddComponent<Core::Locations::PlayerSpawnpoint>();
  auto spawnPoints = GameObject::Create("PlayerSpawnPointsHelper");
  spawnPoints->AddComponent<Core::Locations::PlayerSpawnPointsHelper>();
  queue.manualAwakeOwnersEditor.push_back(spawnPoints);
  auto spawn = GameObject::Create("PlayerSpawnSetup");
  auto spawnSetup = spawn->AddComponent<Core::Locations::PlayerSpawnSetup>();
  spawnSetup->currentLocationKey = LocationKey::CT_City;
  spawnSetup->defaultSpawnPoint = defaultPoint;
  queue.manualAwakeOwnersEditor.push_back(spawn);
  queue.manualStartOwnersEditor.push_back(spawn);
  // The buildings' tutorial lists start once the hero stands where it arrives, after the intro's.
  queue.manualStartOwnersEditor.push_back(intro);
  queue.manualStartOwnersEditor.push_back(placementGo);
  // The old city tutorial's flags, read by name; nothing in the game asks them any more.
  auto oldTutorial = GameObject::Create("Tutorial_CT");
  oldTutorial->AddComponent<Core::TaskSystem::Obsolete::Tutorial_CT>()->taskController = intro->GetComponent<Core::TaskSystem::TaskController>();
  queue.manualAwakeOwnersEditor.push_back(oldTutorial);
  // The counters, in case this scene starts without the boot scene's.
  auto counters = GameObject::Create("CurrencyUICreator");
  counters->AddComponent<Core::CurrencyUICreator>();
  queue.manualStartOwnersEditor.push_back(counters);
  AddLocationSetup(queue, {.businessTasks = true, .taskCompass = false});
}

}  // namespace Content
