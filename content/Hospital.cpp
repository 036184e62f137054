/*
 * Builds the hospital location in code: three treatment rooms in rows, an X-ray room, the
 * ambulance entrance, the spend areas that open the rooms, and the tutorial. RegisterHospital
 * stores the builders under their names, and BuildHospitalScene later assembles the scene from
 * them. In a treatment room goods go from the supply shelf through a machine to the tray beside
 * the bed, while patients go from the stretcher to a bed, run its chain of steps and leave by the
 * shared exit. Objects are wired while inactive and switched on last, an order the builders depend
 * on. Item data comes from one table, so shelves, machines and beds name the same kinds.
 */
#include "content/Hospital.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/Businesses.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "content/LocationSetup.h"
#include "content/TutorialScreens.h"
#include "content/VenueTutorialLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/SplinePath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/NeedItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/InteractableItems/TransferableCharacter_TakeableBehaviorPart.h"
#include "game/Core/InteractableItems/TransferableCharacter_TransferableBehaviorPart.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawner.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawnerInvoke_InteractionBehavior.h"
#include "game/Core/Locations/HS_Hospital/HS_Mixture_ProduceMachine.h"
#include "game/Core/Locations/HS_Hospital/HS_PillCrafter_ProduceMachine.h"
#include "game/Core/Locations/HS_Hospital/HS_Results_ProduceMachine.h"
#include "game/Core/Locations/HS_Hospital/HS_StretcherEmergancy.h"
#include "game/Core/Locations/HS_Hospital/HS_XRayWaitTimeInArea_InteractionBehavior.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"

namespace Content {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Interactable::TransferableCharacter_ChainInteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace Steps = Core::Interactable::InteractionBehavior;
namespace HS = Core::Locations::HS_Hospital;

namespace {

// These names tie RegisterHospital, which stores a builder under each, to BuildEntrance, which
// looks them up with Template::Find. Registration therefore has to come before the scene is built.
constexpr const char* kAmbulanceTemplate = "HS/Ambulance";
constexpr const char* kStretcherTemplate = "HS/Stretcher";
constexpr const char* kPatientTemplate = "Characters/HS_Patient";

// ---- The progression.

const AreaRow kAreas[] = {
    {kHospitalAreaEmergency, 300, 0.5f, {5, 15}, {kHospitalAreaWard}},
    {kHospitalAreaWard, 450, 0.6f, {6, 18}, {kHospitalAreaLab, kHospitalAreaXRay}},
    {kHospitalAreaLab, 700, 0.6f, {8, 20}, {}},
    {kHospitalAreaXRay, 900, 0.7f, {9, 24}, {}},
};

// ---- Item kinds: the supplies the hero fetches, and what the machines make of them.

struct Kind {
  // The key by which HospitalItemData picks a row, so a kind should appear once; of two rows with
  // the same kind, the search returns the first.
  ItemType type;
  const char* address;
  const char* name;
};
// The first row has a second role: HospitalItemData falls back to it for a kind that is not
// listed, so reordering the table changes that fallback.
const Kind kKinds[] = {
    {ItemType::ChemicalPowder, "Items/HS_ChemicalPowder", "ChemicalPowder"},
    {ItemType::ChemicalFlask, "Items/HS_ChemicalFlask", "ChemicalFlask"},
    {ItemType::TestTubeGreen, "Items/HS_TestTubeGreen", "TestTubeGreen"},
    {ItemType::BoxPill, "Items/HS_BoxPill", "BoxPill"},
    {ItemType::Mixture, "Items/HS_Mixture", "Mixture"},
    {ItemType::TestResults, "Items/HS_TestResults", "TestResults"},
};
// One height for all kinds, passed both on registration and on lookup so that the two descriptions
// of a product agree.
constexpr float kItemHeight = 0.25f;

// The common size of the zones where the hero gives, takes or stands to scan; the bed's approach
// area and the stretcher's pick-up zone have larger sizes of their own.
const Vector3 kZone(1.6f, 2.0f, 1.6f);

// Zones stand this far in front of (towards -z) the holders they serve.
constexpr float kReach = 1.5f;

// A supply shelf that refills itself with `kind`, the hero taking from its front.
Ptr<Core::InteractableItems::Items::ItemSpawner> Supply(GameObject& parent, const std::string& name, Vector3 at, ItemType kind) {
  // The cells are raised one metre off the floor, and the provider's offset of -1 in y below
  // brings its zone back down to floor level. A shelf asked for at (-11, 0, 1) has its cells at y
  // = 1 and its zone at (-11, 0, -0.5).
  auto shelf = Cells(name, parent, at + Vector3(0.0f, 1.0f, 0.0f), 4, true);
  auto refill = Refill(*shelf, HospitalItemData(kind), 1.0f, true);
  Provider(*shelf, ProviderType::Output, Vector3(0.0f, -1.0f, -kReach), kZone);
  return refill->itemsSpawner;
}

// The parts every hospital machine has: its input tray (filled by the hero from the front), its
// output tray beside it and the recipe from one `from` to one `to`; `build` adds the animated parts.
template <class TMachine>
Ptr<TMachine> Machine(GameObject& parent, const std::string& name, Vector3 at, ItemType from, ItemType to,
                      const std::function<void(TMachine&, GameObject&)>& build, std::vector<Ptr<GameObject>> checkPlaces) {
  // The machine stays inactive until its trays, recipe and animated parts are in place, so it does
  // not come alive with empty fields. Any new wiring belongs before the closing SetActive(true).
  auto go = Child(name, parent, at);
  go->SetActive(false);
  auto input = Cells(name + " Input", *go, Vector3(0.0f, 1.0f, 0.0f), 2);
  Provider(*input, ProviderType::Input, Vector3(0.0f, -1.0f, -kReach), kZone);
  auto output = Cells(name + " Output", *go, Vector3(2.5f, 1.0f, 0.0f), 2);
  Provider(*output, ProviderType::Output, Vector3(0.0f, -1.0f, -kReach), kZone);
  // The spawner sits on the output tray's own object and fills that tray with the template of
  // `to`, the same kind the recipe names as its result.
  auto spawner = output->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  spawner->itemsHolder = output;
  spawner->itemTemplate = HospitalItemData(to).itemTemplate;
  auto machine = go->AddComponent<TMachine>();
  machine->output_ItemSpawner = spawner;
  // The addresses of the item data are kept in the machine and its recipe, so they rely on
  // HospitalItemData returning references to lasting objects, not temporaries.
  machine->inputs = {{input, &HospitalItemData(from)}};
  // The recipe is one for one: a single `from` is used for a single `to`. The input tray's kind
  // and the recipe's input must stay the same, or the tray would hold something the recipe does
  // not ask for.
  auto recept = std::make_shared<Core::Interactable::Recept_ProduceMachine::ProduceMachineRecept>();
  recept->receptInput = {{&HospitalItemData(from), 1}};
  recept->receptOutput = {{&HospitalItemData(to), 1}};
  machine->possibleRecepts = {recept};
  // Halfway between the trays, which are at x = 0 and x = 2.5, and in line with their zones, so
  // one standing point is equally near both.
  machine->assistantPoint = Child(name + " AssistantPoint", *go, Vector3(1.25f, 0.0f, -kReach))->transform();
  // It asks for its supply only while a treatment waits for what it makes.
  machine->receptCheckPlaces = std::move(checkPlaces);
  // Runs while the object is still inactive, and after the common fields are set, so a builder may
  // add its parts or override a common field before the machine starts.
  build(*machine, *go);
  go->SetActive(true);
  return machine;
}

// Returns the transform instead of the object, because the machines' animated fields take
// transforms. To hang a part under another part, pass that part's gameObject().
Ptr<Engine::Transform> Part(GameObject& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
  return Child(name, parent, at)->transform();
}

// 0 → 1 → 0: a pulse that ends where it started.
Engine::AnimationCurve Pulse() { return Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}); }

// The lever and the press are children of the body, so they follow its shake while making their
// own turn and stroke. The pulse used for the shake returns to zero, which leaves the body at its
// resting scale after a loop.
void BuildPillPress(HS::HS_PillCrafter_ProduceMachine& m, GameObject& go) {
  m.body = Part(go, "Body");
  m.lever = Part(*m.body->gameObject(), "Lever", Vector3(0.4f, 1.2f, 0.0f));
  m.press = Part(*m.body->gameObject(), "Press", Vector3(0.0f, 1.4f, 0.0f));
  m.processTime = 1.0f;
  m.shakeScale = Vector3(0.05f);
  m.perLoopShakeDuration = 0.2f;
  m.shakeFadeInDuration = 0.2f;
  m.shakeFadeOutDuration = 0.2f;
  m.shakeEase = Pulse();
  m.rotationAngle = 45.0f;
  m.inRotateDuration = 0.2f;
  m.outRotateDuration = 0.2f;
  m.moveDistance = 0.3f;
  m.inMoveDuration = 0.2f;
  m.outMoveDuration = 0.2f;
}

// The filling hangs under the body and moves with its shake. Four loops of 0.25 seconds make one
// second of shaking, so changing either number changes the total.
void BuildMixer(HS::HS_Mixture_ProduceMachine& m, GameObject& go) {
  m.body = Part(go, "Body");
  m.fillMixture = Part(*m.body->gameObject(), "FillMixture", Vector3(0.0f, 0.5f, 0.0f));
  m.shakeScale = Vector3(0.05f);
  m.perLoopShakeDuration = 0.25f;
  m.shakeLoops = 4;
  m.shakeEase = Pulse();
  m.moveDistance = 0.4f;
  m.inMoveDuration = 0.3f;
  m.outMoveDuration = 0.3f;
}

// The lid and the analysed part are children of the body for the same reason as in the other
// machines. The lid's closing angle is -80 degrees about x, with equal times for closing and
// opening.
void BuildAnalyser(HS::HS_Results_ProduceMachine& m, GameObject& go) {
  m.body = Part(go, "Body");
  m.lid = Part(*m.body->gameObject(), "Lid", Vector3(0.0f, 1.0f, 0.2f));
  m.analyseBody = Part(*m.body->gameObject(), "AnalyseBody", Vector3(0.0f, 0.8f, 0.0f));
  m.shakeStrength = Vector3(0.04f);
  m.shakeDuration = 0.5f;
  m.perShakeEase = Pulse();
  m.lidCloseAngle = Vector3(-80.0f, 0.0f, 0.0f);
  m.lidCloseDuration = 0.25f;
  m.lidOpenDuration = 0.25f;
  m.analyseIterationCount = 2;
  m.analyseDuration = 1.5f;
}

// A treatment place: a bed the patient is laid on (the hero drops the carried patient in front of
// it), its money pile, and the chain it runs for each patient.
struct Bed {
  // Still inactive when BuildBed returns it: the caller adds the chain first and then switches it
  // on.
  Ptr<GameObject> root;
  Ptr<TransferableCharacter_ChainInteractablePlace> place;
  // Set by MedicineChain only; the X-ray bed has no tray and leaves this null.
  Ptr<ItemHolder> tray;
};

// Makes everything a bed has whatever its treatment, but no chain. The caller must follow with
// MedicineChain or XRayChain and then activate the root; `exit` is shared by all beds and its
// address is kept, so it must outlive them.
Bed BuildBed(GameObject& parent, const std::string& name, Vector3 at, Core::Interactable::DespawnPlace& exit) {
  Bed b;
  b.root = Child(name, parent, at);
  b.root->SetActive(false);
  auto place = b.root->AddComponent<TransferableCharacter_ChainInteractablePlace>();
  b.place = place;
  // One actor slot, at the same z = 0.5 as the patient's cell, so the patient as a character and
  // the patient as a carried item share one spot on the bed.
  place->actorsHolder = Line(*b.root, name, 1, [](int) { return Vector3(0.0f, 0.0f, 0.5f); });
  // Walking up to the bed shows where the patient goes down.
  auto areaGo = Child(name + " Area", *b.root, Vector3(0.0f, 0.0f, -kReach));
  place->interactableArea = FloorArea(*areaGo, Vector3(2.2f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenTriggered);
  auto patients = Cells(name + " Patient", *b.root, Vector3(0.0f, 0.8f, 0.5f), 1);
  // The filter keeps medicines and supplies off the bed; those go on the tray, which is a separate
  // holder.
  patients->SetItemsFilter(ItemType::EmergancyCharacter);
  place->charactersItemsHolder = patients;
  // The offset is measured from the patient's cell at (0, 0.8, 0.5): 0.8 - 0.8 = 0 and 0.5 - 0.5 -
  // 1.5 = -1.5. The drop zone thus lies on the floor at the same point as the approach area above.
  place->charactersItemsProvider = ZonedProvider(*patients, ProviderType::Input, Vector3(0.0f, -0.8f, -0.5f - kReach), kZone);
  place->incomeProvider = Pile(name + " Money", *b.root, Vector3(1.8f, 0.0f, -0.5f));
  // The exit is both the next place after the treatment and the place of despawning, so a patient
  // has no further stop once the chain ends.
  place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  place->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  place->assistantPoint = areaGo->transform();
  return b;
}

// The treated patient gets up and walks out.
Ptr<Steps::ActorLeave_InteractionBehavior> Leave(Bed& b, const std::string& name) {
  // Made afresh for each bed, since the step is bound to that bed's place. Both chains put it
  // last: the patient must not get up before the treatment has paid.
  auto leave = Child(name + " Leave", *b.root)->AddComponent<Steps::ActorLeave_InteractionBehavior>();
  leave->workPlace = b.place;
  return leave;
}

// A bed whose patient asks for one `medicine`, which the hero puts on the tray beside it; the
// medicine is used up and the treatment pays.
void MedicineChain(Bed& b, const std::string& name, ItemType medicine) {
  // Expects the bed's root to be inactive still, as BuildBed leaves it. The tray stands 2.5 to the
  // left, which puts it between the machine's output and the bed in a room's row.
  b.tray = Cells(name + " Tray", *b.root, Vector3(-2.5f, 1.0f, 0.0f), 1);
  Provider(*b.tray, ProviderType::Input, Vector3(0.0f, -1.0f, -kReach), kZone);
  auto steps = Child(name + " Steps", *b.root);
  auto draw = Child(name + " Medicine", *steps)->AddComponent<Steps::GenerateItem_InteractionBehavior>();
  // With this off, the step takes the fixed `itemData` set below instead of a generator, so a
  // given bed asks for the same medicine every time.
  draw->isUsedItemGenerator = false;
  draw->itemData = Ptr<ItemData>(&HospitalItemData(medicine));
  auto need = Child(name + " NeedMedicine", *steps)->AddComponent<Steps::NeedItem_InteractionBehavior>();
  // The request is read from the `draw` step, so `draw` must come earlier in the chain than
  // `need`.
  need->generatedNeedItem = draw;
  need->itemsHolder = b.tray;
  need->assistantPoint = b.tray->transform();
  auto use = Child(name + " UseMedicine", *steps)->AddComponent<Steps::RemoveAllItemsFromHolder_InteractionBehavior>();
  use->itemsHolder = b.tray;
  auto pay = Child(name + " Pay", *steps)->AddComponent<Steps::AddIncome_InteractionBehavior>();
  pay->workPlace = b.place;
  pay->income = kHospitalTreatmentIncome;
  // The order matters: choose the medicine, wait for it on the tray, clear the tray, pay, leave.
  // Without the clearing step the old medicine would stay in the tray's single cell and could meet
  // the next patient's request.
  b.place->possibleInteractionChain = {{"medicine", {draw, need, use, pay, Leave(b, name)}}};
}

// The X-ray room's chain: the hero stands at the apparatus while it scans, and the scan pays.
void XRayChain(Bed& b, const std::string& name) {
  // Unlike the medicine chain it needs no item: time spent in the scan area is the whole
  // treatment, so the room has neither tray nor machine.
  auto steps = Child(name + " Steps", *b.root);
  auto apparatus = Child("XRayMachine", *b.root, Vector3(0.0f, 0.0f, 1.5f));
  auto scanner = Child("XRayScanner", *apparatus, Vector3(0.0f, 2.0f, 0.0f));
  auto scan = Child(name + " Scan", *steps)->AddComponent<HS::HS_XRayWaitTimeInArea_InteractionBehavior>();
  scan->interactionTime = 3.0f;
  // Set 2.5 to the side so that it does not overlap the drop zone. The scan area covers x from 1.7
  // to 3.3 and the bed's approach area from -1.1 to 1.1, so laying the patient down does not start
  // the scan by itself.
  auto zone = Child(name + " ScanArea", *b.root, Vector3(2.5f, 0.0f, -kReach));
  scan->interactableArea = FloorArea(*zone, kZone, InteractableArea::InteractionType::InteractWhenTriggered);
  scan->xrayMachine = apparatus->transform();
  scan->xrayScanner = scanner->transform();
  // The targets hang under the bed and not under the apparatus, so they stay put while it moves.
  // The apparatus goes from z = 1.5 to 0.5, above the patient's cell, and the scanner comes down
  // from y = 2.0 to 1.4, which is 0.6 over the patient at 0.8.
  scan->xrayMachineTargetPoint = Part(*b.root, "XRayMachineTarget", Vector3(0.0f, 0.0f, 0.5f));
  scan->xrayScannerTargetPoint = Part(*b.root, "XRayScannerTarget", Vector3(0.0f, 1.4f, 0.5f));
  auto glow = Child("XRayGlow", *apparatus, Vector3(0.0f, 1.5f, 0.0f))->AddComponent<Engine::ParticleSystem>();
  // Stopped at once so that the glow does not play before a scan; the step gets it as its process
  // effect.
  glow->Stop();
  scan->processVFX = glow;
  auto pay = Child(name + " Pay", *steps)->AddComponent<Steps::AddIncome_InteractionBehavior>();
  pay->workPlace = b.place;
  pay->income = kHospitalXRayIncome;
  b.place->possibleInteractionChain = {{"xray", {scan, pay, Leave(b, name)}}};
}

// ---- The ambulance, its stretcher and its patient.

Ptr<Steps::Path_InteractionBehavior> RoadPath(GameObject& parent, const std::string& name, std::vector<Vector3> points, float speed) {
  // Points are given as scene positions in travel order; a way back is a separate path with its
  // own points.
  auto step = Child(name, parent)->AddComponent<Steps::Path_InteractionBehavior>();
  std::vector<Engine::WaypointPath::Waypoint> waypoints;
  for (const Vector3& p : points) waypoints.push_back({p, Vector3(0.0f), 0.0f});
  step->path = std::make_shared<Engine::WaypointPath>(std::move(waypoints));
  // Called after the path is assigned, because the step has to be told that its path is a new one.
  step->PathReferenceChanged();
  step->defaultSpeedSettings = {speed, speed, Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)};
  return step;
}

// Fills a bare root when the template is built. The cargo has one cell, so an ambulance carries a
// single load.
void BuildAmbulance(GameObject& root) {
  root.SetName("Ambulance");
  auto cargo = Cells("Cargo", root, Vector3(0.0f, 0.5f, -1.0f), 1);
  auto track = root.AddComponent<Core::Locations::PO_PostOffice::ParcelTrack>();
  track->itemHolder = cargo;
  // Left and right mirror each other through `side`: -1 gives a door at x = -0.6 with an open
  // angle of -100 degrees, and 1 gives x = 0.6 and 100 degrees.
  for (float side : {-1.0f, 1.0f}) {
    auto door = Part(root, side < 0.0f ? "LeftDoor" : "RightDoor", Vector3(side * 0.6f, 1.0f, -2.0f));
    auto open = Part(*door->gameObject(), side < 0.0f ? "LeftOpen" : "RightOpen");
    open->SetLocalEulerAngles(Vector3(0.0f, side * 100.0f, 0.0f));
    (side < 0.0f ? track->leftDoor : track->rightDoor) = door;
    (side < 0.0f ? track->leftDoorOpenTarget : track->rightDoorOpenTarget) = open;
  }
}

// The patient lies at 0.8, the same height as the entrance's patient cell, so both describe one
// position once the stretcher is at the kerb.
void BuildStretcher(GameObject& root) {
  root.SetName("Stretcher");
  auto stretcher = root.AddComponent<HS::HS_StretcherEmergancy>();
  stretcher->patientPoint = Part(root, "PatientPoint", Vector3(0.0f, 0.8f, 0.0f));
}

// The customer parts come first because the search for the character model further down looks
// through what they have added.
void BuildPatient(GameObject& root) {
  root.SetName("Patient");
  BuildCustomerParts(root);
  // Carried like an item, lying across the hero's arms.
  auto carried = root.AddComponent<Core::InteractableItems::Tools::TransferableCharacter>();
  carried->bounds = Part(root, "Bounds");
  carried->bounds->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
  root.AddComponent<Core::InteractableItems::Items::TransferableCharacter_TransferableBehaviorPart>();
  auto pose = root.AddComponent<Core::InteractableItems::Items::TransferableCharacter_TakeableBehaviorPart>();
  // Without a model the moving part is simply left unset, and the rotation below is still stored.
  if (auto model = root.GetComponentInChildren<Core::Characters::CharacterModel>()) pose->takeMovePart = model->transform();
  pose->takeLocalRotationOffset = Vector3(-90.0f, 0.0f, 0.0f);
}

// What BuildEntrance hands back: the spawner and the holder in which a patient waits for the hero.
struct Entrance {
  Ptr<HS::AmbulanceTrackSpawner> spawner;
  Ptr<ItemHolder> patients;
};

// The ambulance's way along the right edge of the lot, the stretcher's roll out to the kerb and
// the pick-up point in front of it; ambulances come once `building` (the emergency room) stands.
Entrance BuildEntrance(GameObject& building) {
  Entrance e;
  // Both points are scene positions on either side of the fence at x = 10.8: the ambulance stops
  // at x = 12, on the road, and the stretcher ends at x = 9.6, on the lot.
  const Vector3 dock(12.0f, 0.0f, 2.0f);
  const Vector3 kerb(9.6f, 0.0f, 2.0f);
  auto go = Root("AmbulanceEntrance", dock);
  go->SetActive(false);
  auto spawner = go->AddComponent<HS::AmbulanceTrackSpawner>();
  e.spawner = spawner;
  spawner->buildedCallbackOwner_editor = Ptr<GameObject>(&building);
  auto roads = Child("Roads", *go);
  // The road is straight along x = 12: in from z = 26 to the dock at z = 2, then on to z = -26, so
  // the ambulance never turns round. Both road paths must meet at the dock, or it would jump
  // between them.
  spawner->roadPath = RoadPath(*roads, "RoadIn", {Vector3(12.0f, 0.0f, 26.0f), dock}, 8.0f);
  spawner->revertRoadPath = RoadPath(*roads, "RoadOut", {dock, Vector3(12.0f, 0.0f, -26.0f)}, 8.0f);
  spawner->stretcherPath = RoadPath(*roads, "StretcherOut", {dock + Vector3(0.0f, 0.0f, -1.0f), kerb}, 2.0f);
  // The same two ends as the way out, swapped, so the stretcher returns to where it started.
  spawner->revertStretcherPath = RoadPath(*roads, "StretcherIn", {kerb, dock + Vector3(0.0f, 0.0f, -1.0f)}, 2.0f);
  auto patientsGo = Child("Patients", *go);
  auto actors = patientsGo->AddComponent<Core::Spawners::ActorSpawner>();
  actors->spawnPointsParent = patientsGo->transform();
  actors->spawnPoints = {patientsGo->transform()};
  actors->actorsPresetsData = Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  actors->actorTemplate = Engine::Template::Find(kPatientTemplate);
  spawner->actorSpawner = actors;
  // The entrance object stands at the dock, so the holder needs an offset from it: kerb - dock is
  // (-2.4, 0, 0), which puts the patient at (9.6, 0.8, 2) in the scene.
  e.patients = Cells("Stretcher Patient", *go, kerb - dock + Vector3(0.0f, 0.8f, 0.0f), 1);
  spawner->charactersItemsHolder = e.patients;
  // The pick-up zone on the lot side of the kerb: hidden with its provider until a patient waits.
  auto pickUp = ZonedProvider(*e.patients, ProviderType::Output, Vector3(-1.4f, -0.8f, 0.0f), Vector3(2.2f, 2.0f, 2.2f));
  spawner->interactableArea = Ptr<InteractableArea>(pickUp->InteractableArea());
  spawner->assistantPoint = pickUp->transform();
  // A single entry means the draw has one possible result. Its text must match the key in
  // `trackPrefabSettings` below, by which the drawn name is turned into a vehicle; a new kind
  // needs an entry in both.
  auto& kinds = ContentAssets::Current().Get<Core::Generation::String_WeightedGenerator>(
      "HS_AmbulanceKinds", [](Core::Generation::String_WeightedGenerator& g) {
        g.default_DataToGeneration->emplace_back(std::string("ambulance"), 100.0f);
      });
  spawner->trackPrefabGenerator = Ptr<Core::Generation::String_WeightedGenerator>(&kinds);
  spawner->trackPrefabSettings = {{"ambulance", Engine::Template::Find(kAmbulanceTemplate)}};
  spawner->stretcherPrefab = Engine::Template::Find(kStretcherTemplate);
  // The watch sits on the entrance and not on the pick-up area, since it has to keep updating
  // while that area is hidden.
  auto watch = go->AddComponent<HospitalPickUpWatch>();
  watch->entrance = spawner;
  go->SetActive(true);
  return e;
}

Ptr<SpendArea> Area(GameObject& parent, const char* id, Vector3 at, bool open) {
  return BuildSpendArea(parent, HospitalAreaData(id), at, open);
}

// Runs when the hospital's scene is loaded. The order follows the dependencies: the exit before
// the beds, the rooms before the entrance and the spend areas, and those areas before the tutorial
// that points at them.
void BuildHospitalScene(Engine::Scene) {
  auto queue = BuildSceneEntry();

  // ---- Ground: a lot of 28 by 36 metres; a fence on the left and one between the lot and the
  // ambulance's road on the right.
  BuildFencedLot("HospitalGround", Engine::Vector2(28.0f, 36.0f), {-14.5f, 10.8f});
  auto [location, rooms] = BuildLocationRoot(HospitalBusinessData(), "HS_Hospital_Location");
  // Treated patients walk out past the gate.
  auto exit = BuildExit(Vector3(6.0f, 0.0f, -16.0f), 3, [](int i) { return Vector3(-1.5f * static_cast<float>(i), 0.0f, 0.0f); });

  // ---- Rooms, each a row: supply shelf, machine (input, output), the bed's tray and the bed.
  auto site = GameObject::Create("Site");
  // Builds one room around z. For the emergency room, z = 7 puts the shelf at x = -11, the
  // machine's trays at -8.5 and -6, the bed's tray at -3 and the bed at -0.5, all at z = 8, so the
  // hero works from left to right.
  auto room = [&](const std::string& name, float z, ItemType supply, ItemType medicine, auto build) {
    auto stuff = Child(name + " Stuff", *site, Vector3(0.0f, 0.0f, z));
    stuff->SetActive(false);
    Bed bed = BuildBed(*stuff, name + " Bed", Vector3(-0.5f, 0.0f, 1.0f), *exit);
    MedicineChain(bed, name + " Bed", medicine);
    Supply(*stuff, name + " Supply", Vector3(-11.0f, 0.0f, 1.0f), supply);
    build(*stuff, bed);
    // Switching on the bed has no effect in the scene while `stuff` is still off; the line after
    // it wakes the bed, shelf and machine together, fully wired.
    bed.root->SetActive(true);
    stuff->SetActive(true);
    return std::make_pair(stuff, bed);
  };
  // The machine's product must be the medicine passed to the room, here BoxPill in both places.
  // Otherwise the bed would wait for something its own room does not make.
  auto [emergencyStuff, bed1] = room("Emergency", 7.0f, ItemType::ChemicalPowder, ItemType::BoxPill, [](GameObject& at, Bed& bed) {
    Machine<HS::HS_PillCrafter_ProduceMachine>(at, "PillPress", Vector3(-8.5f, 0.0f, 1.0f), ItemType::ChemicalPowder,
                                               ItemType::BoxPill, BuildPillPress, {bed.root});
  });
  auto [wardStuff, bed2] = room("Ward", 0.0f, ItemType::ChemicalFlask, ItemType::Mixture, [](GameObject& at, Bed& bed) {
    Machine<HS::HS_Mixture_ProduceMachine>(at, "Mixer", Vector3(-8.5f, 0.0f, 1.0f), ItemType::ChemicalFlask,
                                           ItemType::Mixture, BuildMixer, {bed.root});
  });
  auto [labStuff, bed3] = room("Lab", -7.0f, ItemType::TestTubeGreen, ItemType::TestResults, [](GameObject& at, Bed& bed) {
    Machine<HS::HS_Results_ProduceMachine>(at, "Analyser", Vector3(-8.5f, 0.0f, 1.0f), ItemType::TestTubeGreen,
                                           ItemType::TestResults, BuildAnalyser, {bed.root});
  });
  // Built outside the `room` helper because it has no supply, machine or medicine, but in the same
  // order: off, bed, chain, bed on, all on.
  auto xrayStuff = Child("XRay Stuff", *site, Vector3(5.0f, 0.0f, -8.0f));
  xrayStuff->SetActive(false);
  Bed xray = BuildBed(*xrayStuff, "XRay Bed", Vector3(0.0f, 0.0f, 1.0f), *exit);
  XRayChain(xray, "XRay Bed");
  xray.root->SetActive(true);
  xrayStuff->SetActive(true);

  // The floor's centre is one metre further in z than the room's `stuff`, because the row stands
  // at z + 1. Its width of 14 around x = -5 covers -12 to 2, enough for the shelf at -11 and the
  // bed at -0.5. Moving a room means changing both numbers.
  auto emergency = BuildRoom(*site, "Emergency", Vector3(-5.0f, 0.0f, 8.0f), Vector3(14.0f, 1.0f, 5.0f), {emergencyStuff}, "HS_Room_Emergency");
  auto ward = BuildRoom(*site, "Ward", Vector3(-5.0f, 0.0f, 1.0f), Vector3(14.0f, 1.0f, 5.0f), {wardStuff}, "HS_Room_Ward");
  auto lab = BuildRoom(*site, "Lab", Vector3(-5.0f, 0.0f, -6.0f), Vector3(14.0f, 1.0f, 5.0f), {labStuff}, "HS_Room_Lab");
  auto xrayRoom = BuildRoom(*site, "XRay", Vector3(6.0f, 0.0f, -7.0f), Vector3(6.0f, 1.0f, 5.0f), {xrayStuff}, "HS_Room_XRay");
  rooms->rooms = {emergency, ward, lab, xrayRoom};

  // ---- The ambulance: it comes once the emergency room stands.
  BuildEntrance(*emergency->gameObject());

  // ---- Spend areas, under the progress manager that finds them, in the aisle beside the rooms.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  // Pairs each spend area with its position and the room it pays for. An area added to the
  // progression needs a row here too, or it has no place in the scene.
  const std::pair<const char*, std::pair<Vector3, Ptr<Core::Room>>> areas[] = {
      {kHospitalAreaEmergency, {Vector3(4.0f, 0.0f, 7.0f), emergency}},
      {kHospitalAreaWard, {Vector3(4.0f, 0.0f, 0.5f), ward}},
      {kHospitalAreaLab, {Vector3(4.0f, 0.0f, -3.5f), lab}},
      {kHospitalAreaXRay, {Vector3(-1.0f, 0.0f, -12.0f), xrayRoom}},
  };
  std::map<std::string, Ptr<Core::Businesses::SpendArea>> built;
  for (const auto& [id, where] : areas) {
    // The comparison goes through std::string so that it compares the text and not the pointers.
    // Only the emergency room's area is created open.
    auto area = Area(*progressGo, id, where.first, id == std::string(kHospitalAreaEmergency));
    built[id] = area;
    // The handler runs long after this loop, so it captures its own copy of the pointer and checks
    // it before use.
    Ptr<Core::Room> room = where.second;
    area->onComplete.Add([room] {
      if (room) room->StartBuilding();
    });
  }

  // ---- The hero's arrival from the city, inside the gate; the gate leads back to the city.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::HS_Hospital, Vector3(0.0f, 0.0f, -13.0f));
  Root("PlayerSpawnPoint_Rooms", Vector3(3.0f, 0.0f, 3.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  // The gate stands 4 metres behind the arrival point at z = -13, and its zone is 1 deep, so the
  // hero does not arrive inside it and get sent straight back.
  CityGate(kHospitalCityEntrance, Vector3(0.0f, 0.0f, -17.0f), Vector3(3.0f, 2.0f, 1.0f));

  // The first steps start once the rooms have, so a resumed list finds the emergency room standing.
  auto tutorial = BuildHospitalTutorial({*built[kHospitalAreaEmergency], *emergencyStuff->transform(), *bed1.root->transform(),
                                         *built[kHospitalAreaWard]});
  // The tutorial is listed last here and among the start owners, after the location and the
  // progress it depends on. An object with work to do at waking has to be added to these lists by
  // hand.
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, spawnPoints, spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, tutorial};
  // The list's overlay, live once the hospital wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = true});
}

}  // namespace

// Polls each frame and calls Show only while the area's object is inactive, so an area already
// open is not shown again. Once the patient is taken the holder is empty, and the area stays as
// the entrance left it.
void HospitalPickUpWatch::Update() {
  // Any of these may be unset, since `entrance` is assigned only after the component has been
  // added.
  if (!entrance || !entrance->interactableArea || !entrance->charactersItemsHolder) return;
  auto* holder = entrance->charactersItemsHolder.get();
  if (holder->IsWork() && !holder->IsEmpty() && !entrance->interactableArea->gameObject()->activeSelf())
    entrance->interactableArea->Show();
}

// The list is made on the first call and kept, so the returned reference stays valid and later
// calls cost nothing.
const std::vector<std::string>& HospitalAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

SpendAreaData& HospitalAreaData(const std::string& id) { return AreaData(kAreas, id); }

// Entries are written by id, so calling this again replaces them and adds no duplicates.
void AddHospitalSpendAreas(Core::Businesses::AllSpendAreaData& areas) {
  for (const AreaRow& row : kAreas) areas.allSpendAreaDataMap[row.id] = Ptr<SpendAreaData>(&HospitalAreaData(row.id));
}

ItemData& HospitalItemData(ItemType kind) {
  for (const Kind& k : kKinds)
    if (k.type == kind) return ProductData({k.address, k.name, k.type, kItemHeight});
  // A kind outside the table, such as EmergancyCharacter, gets the data of the first row,
  // ChemicalPowder, with no error. A new kind must therefore be added to the table before it is
  // used.
  return ProductData({kKinds[0].address, kKinds[0].name, kKinds[0].type, kItemHeight});
}

Infrastructure::Services::LocationData HospitalLocationData() {
  Infrastructure::Services::LocationData hospital;
  hospital.locationKey = LocationKey::HS_Hospital;
  // The same constant under which RegisterHospital registers the scene, so the location's row and
  // the scene's builder cannot drift apart.
  hospital.sceneBuildName = kHospitalScene;
  hospital.locationName = "Hospital";
  auto splash = std::make_shared<Engine::UI::Sprite>();
  splash->name = "HS_Hospital_Splash";
  hospital.locationSplash = splash;
  return hospital;
}

// Must run before the hospital is loaded. The vehicles, the patient and the scene are only stored
// here as functions to call later, so their order among themselves does not matter.
void RegisterHospital() {
  for (const Kind& k : kKinds) RegisterProduct({k.address, k.name, k.type, kItemHeight});
  Engine::Template::Register(kAmbulanceTemplate, BuildAmbulance);
  Engine::Template::Register(kStretcherTemplate, BuildStretcher);
  Engine::Template::Register(kPatientTemplate, BuildPatient);
  Engine::SceneManager::Register(kHospitalScene, BuildHospitalScene);
}

}  // namespace Content
