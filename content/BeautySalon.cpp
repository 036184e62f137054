/*
 * Builds the beauty salon location entirely in code: its customer template, treatment stations,
 * rooms, spend areas and tutorial hooks. The scene builder first makes the stations as inactive
 * objects, links them through nextPlaces, then switches them on together and hands them to rooms
 * or to builders that reveal them. A customer's path runs from the spawner to the undressing spot,
 * on to a massage table or solarium, then through the sauna or straight to the cashier, and out at
 * the exit. Item kinds, treatments and robes are shared assets found by string id, so separate
 * calls have to use the same id to mean the same thing. Registration must come before the scene is
 * built, since the spawner looks up the customer template by name.
 */
#include "content/BeautySalon.h"

#include <memory>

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
#include "content/Progression.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/RoomsController.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/StuffUpgrade.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorBodyHelper.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorIncomeRegistrySpot.h"
#include "game/Core/Interactable/BlenderMachine.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorLeave_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncomeToActor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/Interactable/LieTable.h"
#include "game/Core/InteractableItems/AutoItemSpawn.h"
#include "game/Core/InteractableItems/Character_DespawnableBehavior.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/InteractableItems/TransferableCharacter_TakeableBehaviorPart.h"
#include "game/Core/InteractableItems/TransferableCharacter_TransferableBehaviorPart.h"
#include "game/Core/Locations/BS_BeautySalon/BS_MassageTable.h"
#include "game/Core/Locations/BS_BeautySalon/BS_Sauna.h"
#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"
#include "game/Core/Locations/BS_BeautySalon/BS_UndressingSpot.h"
#include "game/Core/Locations/BS_BeautySalon/SaunaProcess_InteractionBehavior.h"
#include "game/Core/Locations/BS_BeautySalon/SolariumCloseDoor_InteractionBehavior.h"
#include "game/Core/Locations/BS_BeautySalon/SolariumOpenDoor_InteractionBehavior.h"
#include "game/Core/Locations/BS_BeautySalon/SolariumProcess_InteractionBehavior.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/EntryPoint/SceneEntryPoint.h"

namespace Content {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

// ---- The progression: the hall opens the salon; the sauna and the second tables follow it.

const AreaRow kAreas[] = {
    {kSalonAreaHall, 150, 0.5f, {4, 12}, {kSalonAreaSauna, kSalonAreaMassage2}},
    {kSalonAreaSauna, 250, 0.6f, {6, 16}, {kSalonAreaSolarium2, kSalonAreaBlender}},
    {kSalonAreaMassage2, 300, 0.6f, {6, 16}, {}},
    {kSalonAreaSolarium2, 350, 0.7f, {8, 20}, {}},
    {kSalonAreaBlender, 400, 0.7f, {8, 20}, {}},
};

// What each treatment adds to the customer's bill, and the cashier's own price.
constexpr uint64_t kMassageIncome = 30;
// These values reach the customer through Stuff, which stores them as equipment income, and a
// Charge step in the station's chain. A solarium customer who also takes the sauna gathers 40 + 20
// from those two steps, beside the cashier's own 10.
constexpr uint64_t kSolariumIncome = 40;
constexpr uint64_t kSaunaIncome = 20;
constexpr uint64_t kCashierIncome = 10;

// ---- Item kinds: the customers carried to a station as items of their treatment, the sauna's water
// and the blender's scrub made of honey and salt.

constexpr const char* kWaterItem = "Items/BS_Water";
constexpr const char* kHoneyItem = "Items/BS_Honey";
constexpr const char* kSaltItem = "Items/BS_Salt";
constexpr const char* kScrubItem = "Items/BS_Scrub";

// Callers keep the address of what these accessors return, and the blender asks for honey and salt
// twice: once for its inputs, once for its recipe. Both calls must therefore give the same
// long-lived object, which is why the id constants are shared and not retyped.
ItemData& WaterItemData() { return ProductItemData(kWaterItem, "WaterCup", ItemType::WaterCup, 0.3f); }
ItemData& HoneyItemData() { return ProductItemData(kHoneyItem, "Honey", ItemType::Honey, 0.25f); }
ItemData& SaltItemData() { return ProductItemData(kSaltItem, "Salt", ItemType::Salt, 0.25f); }
ItemData& ScrubItemData() { return ProductItemData(kScrubItem, "Scrab", ItemType::Scrab, 0.25f); }

// The treatment is an ItemData although it stands for a person, because a customer is carried and
// dropped off like an item. The id comes from the kind, so massage and solarium get separate
// assets, and the icon set here is the one the undressing spot shows for that kind.
ItemData& TreatmentData(ItemType kind) {
  const std::string id = "BS_Treatment_" + ToString(kind);
  return ContentAssets::Current().Get<ItemData>(id, [kind, id](ItemData& data) {
    data.type = kind;
    data.icon = Engine::Rendering::Sprite::Create("Icon_" + id, Engine::Rect());
  });
}

// Two customers in three want the massage.
Core::Generation::ItemData_WeightedGenerator& TreatmentWeights() {
  return ContentAssets::Current().Get<Core::Generation::ItemData_WeightedGenerator>(
      "BS_Treatments", [](Core::Generation::ItemData_WeightedGenerator& generator) {
        // The weights are relative: 20 of 30 is two thirds and 10 of 30 is one third, so another
        // entry would lower both shares. A new kind here also needs a station built with the same
        // ItemType and an icon in the undressing spot's visualSettings.
        generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&TreatmentData(ItemType::MassageCharacter)), 20.0f);
        generator.default_DataToGeneration->emplace_back(Ptr<ItemData>(&TreatmentData(ItemType::SolariumCharacter)), 10.0f);
      });
}

// The salon's robe, one per body kind.
Ptr<SkinPreset> Robe(PersonType person) {
  // Male yields "Body_Male_SalonRobe"; whatever else is passed takes the female branch. The same
  // name serves as asset id, mesh name and skin id, so changing it moves all of them together.
  const std::string name = std::string("Body_") + (person == PersonType::Male ? "Male" : "Female") + "_SalonRobe";
  // The fillers here capture locals by reference, so they rely on running inside the Get call and
  // must not be kept for later.
  auto& part = ContentAssets::Current().Get<SkinPartData>(name, [&name](SkinPartData& data) {
    data.type = SkinPartType::Body;
    data.mesh = Engine::Mesh::Create(name);
    data.meshUniqueName = name;
    data.materials = {Engine::Rendering::Material::Create("Character_Default")};
  });
  // The "Preset_" prefix keeps the preset's asset id apart from the part's, while uniqueID stays
  // the bare name. The preset points at the part above, so the part has to exist first.
  auto& preset = ContentAssets::Current().Get<SkinPreset>("Preset_" + name, [&](SkinPreset& s) {
    s.uniqueID = name;
    s.characterType = person;
    SkinPart skin;
    skin.type = SkinPartType::Body;
    skin.data = {Ptr<SkinPartData>(&part)};
    s.skinParts = {skin};
  });
  return Ptr<SkinPreset>(&preset);
}

// A salon customer: a street customer who can also be carried like an item, paints its body and
// carries its bill along the visit.
void BuildSalonCustomer(GameObject& root) {
  root.SetName("SalonCustomer");
  // Has to run before the lookups below: the actor and the character model come from these parts,
  // and the model lookup is dereferenced at once.
  BuildCustomerParts(root);
  auto actor = root.GetComponent<Core::Characters::Actors::Actor>();
  auto take = root.AddComponent<Core::InteractableItems::Items::TransferableCharacter_TakeableBehaviorPart>();
  // The moving part is the model's transform, not the root's. The 90 degree turn about x lays the
  // body flat while it is carried, raised 1.2 and pushed 0.3 forward.
  take->takeMovePart = root.GetComponentInChildren<Core::Characters::CharacterModel>()->transform();
  take->takeLocalPositionOffset = Vector3(0.0f, 1.2f, 0.3f);
  take->takeLocalRotationOffset = Vector3(90.0f, 0.0f, 0.0f);
  root.AddComponent<Core::InteractableItems::Items::TransferableCharacter_TransferableBehaviorPart>();
  root.AddComponent<Core::InteractableItems::Items::Character_DespawnableBehavior>();
  root.AddComponent<Core::Characters::Actors::Helpers::ActorIncomeHolder>();
  auto body = root.AddComponent<Core::Characters::Actors::Helpers::BS_ActorBodyHelper>();
  // The body helper is filled in here and then handed to BS_ActorHelper below, so both work on the
  // same actor and the same painted body.
  body->actor = actor;
  body->startBodyColors = {Engine::Color(0.96f, 0.84f, 0.74f, 1.0f), Engine::Color(0.8f, 0.62f, 0.48f, 1.0f)};
  body->bodySunburnParts = {{Engine::Color(0.85f, 0.5f, 0.35f, 1.0f)}};
  auto helper = root.AddComponent<Core::Characters::Actors::Helpers::BS_ActorHelper>();
  helper->bodyHelper = body;
  // Last: it collects the parts above as it wakes.
  helper->transferableCharacter = root.AddComponent<Core::InteractableItems::Tools::TransferableCharacter>();
}

// ---- The salon's parts.

// Equipment that pays `income` into the bill of each customer it serves.
Ptr<Core::UpgradableStuff> Stuff(GameObject& go, const std::string& id, uint64_t income) {
  // The id must differ for each piece of equipment; stations derive it from their name, for
  // example "BS_Massage_1". defaultLevel and the single upgrade's level are both 1 and have to
  // agree, or the starting level would have no entry.
  auto stuff = go.AddComponent<Core::UpgradableStuff>();
  stuff->uniqueID = id;
  stuff->defaultLevel = 1;
  auto level = std::make_shared<Core::StuffUpgrade>();
  level->level = 1;
  // The three styles get the same income, so restyling equipment does not change what a customer
  // is charged.
  for (StyleType style : {StyleType::Style_1, StyleType::Style_2, StyleType::Style_3})
    level->settings.push_back({style, income, 0, nullptr});
  stuff->upgrades.push_back(level);
  return stuff;
}

// Puts a chain step on a child object of its own under the station. The running order comes from
// the list given to possibleInteractionChain, not from the order in which these children are
// created.
template <class TStep>
Ptr<TStep> Step(GameObject& station, const std::string& name) {
  return Child(name, station)->AddComponent<TStep>();
}

// A step that waits `seconds` on its own, without a worker.
template <class TStep>
Ptr<TStep> Wait(GameObject& station, const std::string& name, float seconds) {
  // TStep must offer interactionTime and useProgressBar. The massage, the tanning and the steam
  // all go through here with 3 seconds, and without a bar.
  auto step = Step<TStep>(station, name);
  step->interactionTime = seconds;
  step->useProgressBar = false;
  return step;
}

// The step that puts the equipment's price on the customer's bill.
Ptr<InteractionBehaviorBase> Charge(GameObject& station, Core::Interactable::InteractablePlace& place,
                                    Core::UpgradableStuff& stuff) {
  // The step is given the equipment itself and not a number, so the price stays in one place, the
  // settings written by Stuff. Put it before Leave in a chain, while the customer is still at the
  // station.
  auto step = Step<Core::Interactable::InteractionBehavior::AddIncomeToActor_InteractionBehavior>(station, "Charge");
  step->incomeHolder = Ptr<Core::UpgradableStuff>(&stuff);
  step->workPlace = Ptr<Core::Interactable::InteractablePlace>(&place);
  return step;
}

// The last step: the customer gets up and walks on (the station's own way of letting it go).
Ptr<InteractionBehaviorBase> Leave(GameObject& station, Core::Interactable::InteractablePlace& place) {
  // Must close the chain, since a step listed after it would run for a customer who has already
  // been let go.
  auto step = Step<Core::Interactable::InteractionBehavior::ActorLeave_InteractionBehavior>(station, "Leave");
  step->workPlace = Ptr<Core::Interactable::InteractablePlace>(&place);
  return step;
}

// What the scene needs after a station is made: the root to switch on, the builder to trigger, and
// the place to link to other places. The place is held as the common base type, so massage tables
// and solariums can sit in one list.
struct Station {
  Ptr<GameObject> root;
  Ptr<Core::StuffBuilder> builder;
  Ptr<Core::Interactable::BS_CarriedCustomerStation> place;
};

// A station of the treatment under a builder that shows it: its couch, the drop-off point the hero
// carries a customer into, and its one customer; the chain is the kind's own.
template <class TStation>
Station BuildStation(GameObject& parent, const std::string& name, Vector3 at, ItemType treatment, uint64_t income,
                     int stars) {
  Station s;
  // The builder lives on a parent object because the station root is what it shows. Were it on the
  // root itself, hiding the station would also switch off the builder meant to reveal it.
  auto builderGo = Child(name + " Builder", parent, at);
  s.root = Child(name, *builderGo);
  // Kept inactive while components are added and wired, so they do not wake with empty fields.
  // BuildSalonScene activates the root once the links between stations are set.
  s.root->SetActive(false);
  auto stuff = Stuff(*s.root, "BS_" + name, income);
  // Uses the same ItemType that the undressing spot draws for a customer, which is how a treatment
  // and its station are matched.
  s.root->AddComponent<Core::InteractableItems::ItemActorTypeActionHelper>()->SetWorkActorType(treatment);
  auto couch = s.root->AddComponent<Core::Interactable::LieTable>();
  // The couch poses lead from beside it, to its edge, to lying on top. The stand pose is the same
  // point, (1, 0, 0), as the single slot of the line below, so move the two together.
  couch->standPlacement = Child(name + " Stand", *s.root, Vector3(1.0f, 0.0f, 0.0f))->transform();
  couch->sitPlacement = Child(name + " Sit", *s.root, Vector3(0.4f, 0.5f, 0.0f))->transform();
  couch->liePlacement = Child(name + " Lie", *s.root, Vector3(0.0f, 0.8f, 0.0f))->transform();
  auto line = Line(*s.root, name, 1, [](int) { return Vector3(1.0f, 0.0f, 0.0f); });
  // One drop-off cell goes with one line slot: the station takes a single customer at a time, and
  // raising one count without the other would break that match.
  auto drop = Cells(name + " Drop", *s.root, Vector3(0.0f, 1.0f, 0.0f), 1);
  auto dropPoint = Provider(*drop, ProviderType::Input, Vector3(0.0f, -1.0f, -2.0f), Vector3(2.0f, 2.0f, 1.5f));
  // Walking up to the station shows its drop-off point when it has room.
  auto approach = Child(name + " Approach", *s.root, Vector3(0.0f, 0.0f, -1.6f));
  // The steps and the next places are still missing at this point; the massage and solarium
  // builders add the chain, and the scene sets nextPlaces.
  auto station = s.root->AddComponent<TStation>();
  station->interactableArea = FloorArea(*approach, Vector3(3.0f, 2.0f, 3.4f), InteractableArea::InteractionType::InteractWhenTriggered);
  station->actorsHolder = line;
  station->charactersItemsHolder = drop;
  station->charactersItemsProvider = dropPoint;
  station->upgradableStuff = stuff;
  // Assistants are sent to the same drop-off point the hero uses, so moving the provider moves
  // both.
  station->assistantPoint = dropPoint->transform();
  s.place = station;

  auto builder = builderGo->AddComponent<Core::StuffBuilder>();
  // Derived from the station name like the equipment id, with "_Builder" added to keep the two
  // apart: "BS_Massage_1" and "BS_Massage_1_Builder". Two stations with one name would clash on
  // both.
  builder->uniqueID = "BS_" + name + "_Builder";
  builder->starsCount = stars;
  builder->objectsToShow = {s.root};
  builder->startScale = Vector3(0.0f);
  AddStarsSpawner(*builderGo);
  // A newly built station gains a free slot without any customer leaving it, so the slot has to be
  // announced here for those who wait on such news. The check makes the callback do nothing if the
  // station is gone by then.
  builder->OnBuildComplete().Add([station](Core::IBuildedCallbackOwner*) {
    if (station) station->InvokeOnSlotAvailableForEditorEvents();
  });
  s.builder = builder;
  return s;
}

Station BuildMassageTable(GameObject& parent, const std::string& name, Vector3 at, int stars) {
  Station s = BuildStation<Core::Interactable::BS_MassageTable>(parent, name, at, ItemType::MassageCharacter, kMassageIncome, stars);
  namespace IB = Core::Interactable::InteractionBehavior;
  // The table has no moving parts, so its treatment is a plain three second wait.
  auto massage = Wait<IB::AutoWaitTime_InteractionBehavior>(*s.root, "Massage", 3.0f);
  // Runs in list order: wait 3 seconds, add the table's income of 30 to the bill, then let the
  // customer go.
  s.place->possibleInteractionChain = {
      ChainedInteractablePlace::InteractableChainPart{"Massage", {massage, Charge(*s.root, *s.place, *s.place->upgradableStuff), Leave(*s.root, *s.place)}}};
  return s;
}

// Adds a lid to the shared station and wraps the treatment in a close and a reopen step, so this
// chain has five steps where the massage has three.
Station BuildSolarium(GameObject& parent, const std::string& name, Vector3 at, int stars) {
  Station s = BuildStation<Core::Interactable::BS_Solarium>(parent, name, at, ItemType::SolariumCharacter, kSolariumIncome, stars);
  namespace IB = Core::Interactable::InteractionBehavior;
  // The cast holds because BuildStation was called with BS_Solarium just above; the lid fields
  // belong to that type and not to the base pointer kept in Station.
  auto* solarium = static_cast<Core::Interactable::BS_Solarium*>(s.place.get());
  auto lid = Child(name + " Lid", *s.root, Vector3(0.0f, 1.2f, 0.5f));
  solarium->solariumDoor = lid->transform();
  // An empty object that serves only as a pose: 0.4 higher and 0.4 further along z than the lid,
  // tilted by -80 degrees. It is a sibling of the lid, because as its child it would move along
  // with it.
  auto open = Child(name + " Lid Open", *s.root, Vector3(0.0f, 1.6f, 0.9f));
  open->transform()->SetLocalEulerAngles(Vector3(-80.0f, 0.0f, 0.0f));
  solarium->solariumDoorOpenTarget = open->transform();
  auto close = Step<IB::SolariumCloseDoor_InteractionBehavior>(*s.root, "CloseLid");
  close->solarium = Ptr<Core::Interactable::BS_Solarium>(solarium);
  auto tan = Wait<IB::SolariumProcess_InteractionBehavior>(*s.root, "Tan", 3.0f);
  tan->processParticle = Child(name + " Glow", *s.root, Vector3(0.0f, 1.0f, 0.0f))->AddComponent<Engine::ParticleSystem>();
  // The lid has to open before Leave, or the customer would get up through a closed one. Closing
  // likewise comes before the tanning wait.
  auto reopen = Step<IB::SolariumOpenDoor_InteractionBehavior>(*s.root, "OpenLid");
  reopen->solarium = Ptr<Core::Interactable::BS_Solarium>(solarium);
  s.place->possibleInteractionChain = {ChainedInteractablePlace::InteractableChainPart{
      "Solarium", {close, tan, reopen, Charge(*s.root, *s.place, *s.place->upgradableStuff), Leave(*s.root, *s.place)}}};
  return s;
}

// A shelf of `count` stacked cells that refills itself with the kind, and the zone where the hero
// takes from it.
Ptr<ItemHolder> Shelf(GameObject& parent, const std::string& name, Vector3 at, ItemData& kind, int count) {
  // Serves the water cooler and the honey and salt shelves. The cells are created first because
  // both the refill and the pick-up zone attach to them; the refill is tied to one kind, so a
  // shelf holds a single product.
  auto cells = Cells(name, parent, at, count, true);
  Refill(*cells, kind);
  Provider(*cells, ProviderType::Output, Vector3(0.0f, 0.0f, -1.8f), Vector3(2.0f, 2.0f, 1.5f));
  return cells;
}

// Has no builder, unlike Station: the sauna is handed to the Spa room and appears when that room
// is built.
struct Sauna {
  Ptr<GameObject> root;
  Ptr<Core::Interactable::BS_Sauna> place;
};

// The sauna customers walk into after their treatment, its water holder that a worker fills from
// the cooler beside it, and the steam that uses a cup a run.
Sauna BuildSauna(GameObject& parent, Vector3 at) {
  namespace IB = Core::Interactable::InteractionBehavior;
  Sauna s;
  s.root = Child("Sauna", parent, at);
  s.root->SetActive(false);
  auto stuff = Stuff(*s.root, "BS_Sauna", kSaunaIncome);
  // Room for two customers, the second standing 1.6 behind the first: slot 0 at z = 0, slot 1 at z
  // = -1.6.
  auto line = Line(*s.root, "Sauna", 2, [](int i) { return Vector3(0.0f, 0.0f, -1.6f * static_cast<float>(i)); });
  s.place = s.root->AddComponent<Core::Interactable::BS_Sauna>();
  s.place->actorsHolder = line;
  s.place->upgradableStuff = stuff;
  // Two cells let a worker bring water for two runs ahead. The steam step below takes its cups
  // from this same holder, so the two must stay linked.
  auto water = Cells("Sauna Water", *s.root, Vector3(2.0f, 1.0f, 0.0f), 2);
  // Only water goes in, so a worker knows what it waits for.
  water->SetItemsFilter(ItemType::WaterCup);
  Provider(*water, ProviderType::Input, Vector3(0.0f, -1.0f, -1.8f), Vector3(2.0f, 2.0f, 1.5f));
  auto steam = Wait<IB::SaunaProcess_InteractionBehavior>(*s.root, "Steam", 3.0f);
  steam->processParticle = Child("Sauna Steam", *s.root, Vector3(0.0f, 1.5f, 0.0f))->AddComponent<Engine::ParticleSystem>();
  steam->startProcessParticle = Child("Sauna Splash", *s.root, Vector3(0.0f, 0.5f, 0.0f))->AddComponent<Engine::ParticleSystem>();
  steam->waterItemsHolder = water;
  s.place->possibleInteractionChain = {ChainedInteractablePlace::InteractableChainPart{"Sauna", {steam, Charge(*s.root, *s.place, *stuff), Leave(*s.root, *s.place)}}};
  // The cooler is a child of the sauna root, so it shows up together with the sauna and never
  // stands alone in an unbuilt room.
  Shelf(*s.root, "WaterCooler", Vector3(4.0f, 1.0f, 0.0f), WaterItemData(), 3);
  return s;
}

struct Cashier {
  Ptr<GameObject> root;
  Ptr<Core::Interactable::ActorIncomeRegistrySpot> place;
  Ptr<Core::Income::IncomeHolder> pile;
};

// The counter where customers pay their whole bill while the hero stands behind it.
Cashier BuildCashier(GameObject& parent, Vector3 at, Core::Interactable::DespawnPlace& exit) {
  // Takes the exit as a parameter because the counter is the last stop: the exit must already
  // exist when the cashier is wired.
  Cashier c;
  c.root = Child("Cashier", parent, at);
  c.root->SetActive(false);
  // The queue grows towards positive z, into the hall: slots at 0, 1.6 and 3.2 from the counter,
  // which keeps it away from the exit side.
  auto line = Line(*c.root, "Cashier", 3, [](int i) { return Vector3(0.0f, 0.0f, 1.6f * static_cast<float>(i)); });
  auto desk = Child("Cashier Desk", *c.root, Vector3(2.0f, 0.0f, 0.0f));
  c.pile = Pile("Cashier Money", *c.root, Vector3(-3.0f, 0.0f, -1.0f));
  c.place = c.root->AddComponent<Core::Interactable::ActorIncomeRegistrySpot>();
  c.place->actorsHolder = line;
  // The zone lies at the desk, two units aside from the queue, and asks for the hero to stop
  // there. A station's approach area differs in that it reacts as soon as it is entered.
  c.place->interactableArea = FloorArea(*desk, Vector3(2.0f, 2.0f, 2.0f), InteractableArea::InteractionType::InteractWhenStopped);
  c.place->interactionTime = 1.0f;
  c.place->incomeValue = kCashierIncome;
  c.place->incomeProvider = c.pile;
  c.place->assistantSlot = desk->transform();
  // The exit is given twice on purpose: as the next place the customer walks to, and as the place
  // where it is despawned.
  c.place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(&exit)};
  c.place->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  return c;
}

struct Undressing {
  Ptr<GameObject> root;
  Ptr<Core::Interactable::BS_UndressingSpot> place;
};

// Where a customer comes in, draws the treatment, changes into the robe and waits to be carried:
// its line, the cells its carried customers wait in and the point where the hero picks them up.
Undressing BuildUndressingSpot(GameObject& parent, Vector3 at, const std::vector<Station*>& stations) {
  // The station structs are only read during this call. Their place pointers are what stays
  // behind, so the caller may keep the structs on its stack, but the stations must be built first.
  Undressing u;
  u.root = Child("UndressingSpot", parent, at);
  u.root->SetActive(false);
  auto line = Line(*u.root, "Undressing", 2, [](int i) { return Vector3(0.0f, 0.0f, -1.6f * static_cast<float>(i)); });
  // Customers first stand in the line, then wait in these two cells as carryable items. The
  // pick-up provider works on this holder, so the hero takes customers from here and not from the
  // line.
  auto waiting = Cells("Undressing Waiting", *u.root, Vector3(1.5f, 0.0f, 0.0f), 2);
  auto pickUp = Provider(*waiting, ProviderType::Output, Vector3(1.5f, 0.0f, 0.0f), Vector3(1.5f, 2.0f, 2.0f));
  u.place = u.root->AddComponent<Core::Interactable::BS_UndressingSpot>();
  u.place->actorsHolder = line;
  u.place->itemsHolder = waiting;
  u.place->itemsProvider = pickUp;
  u.place->assistantPoint = pickUp->transform();
  u.place->actorTypeGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&TreatmentWeights());
  // One robe per body kind, since a preset carries its characterType; leaving one out would give
  // customers of that kind nothing to change into.
  u.place->changePresetData = {Robe(PersonType::Male), Robe(PersonType::Female)};
  // Must cover the kinds listed in TreatmentWeights, as a customer can draw any of them and needs
  // its icon.
  for (ItemType kind : {ItemType::MassageCharacter, ItemType::SolariumCharacter})
    u.place->visualSettings.push_back({kind, TreatmentData(kind).icon});
  for (Station* s : stations) u.place->nextPlaces.emplace_back(s->place.get());
  return u;
}

// The blender that turns a honey and a salt from their shelves into a scrub; its products wait on
// the counter for the massage tables.
Ptr<GameObject> BuildBlender(GameObject& parent, Vector3 at) {
  auto root = Child("Blender", parent, at);
  root->SetActive(false);
  // Two cells for each ingredient match the two output cells: the recipe turns one honey and one
  // salt into one scrub, so full inputs of 2 and 2 make exactly the 2 scrubs the counter can hold.
  auto honey = Cells("Blender Honey", *root, Vector3(-1.0f, 1.0f, 0.0f), 2);
  auto salt = Cells("Blender Salt", *root, Vector3(1.0f, 1.0f, 0.0f), 2);
  for (const auto& input : {honey, salt})
    Provider(*input, ProviderType::Input, Vector3(0.0f, -1.0f, -1.8f), Vector3(1.8f, 2.0f, 1.5f));
  auto output = Cells("Blender Scrub", *root, Vector3(0.0f, 1.0f, 1.2f), 2);
  Provider(*output, ProviderType::Output, Vector3(0.0f, -1.0f, 1.8f), Vector3(2.0f, 2.0f, 1.5f));
  // The machine delivers through this spawner, which places new scrubs straight into the output
  // cells. It is made before the machine so it can be assigned to output_ItemSpawner below.
  auto outputSpawner = output->gameObject()->AddComponent<Core::InteractableItems::Items::ItemSpawner>();
  outputSpawner->itemsHolder = output;
  outputSpawner->itemTemplate = ScrubItemData().itemTemplate;

  auto machineGo = Child("Blender Machine", *root, Vector3(0.0f, 1.0f, 0.0f));
  // The top, its open pose and the liquid are children of the jug, so they keep their places
  // relative to it when the machine moves the jug.
  auto jug = Child("Blender Jug", *machineGo);
  auto top = Child("Blender Top", *jug, Vector3(0.0f, 0.6f, 0.0f));
  auto open = Child("Blender Top Open", *jug, Vector3(0.0f, 0.9f, 0.3f));
  open->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
  auto liquidGo = Child("Blender Liquid", *jug);
  auto mesh = Engine::Mesh::Create("BS_Blender_Liquid");
  // The shape is added before the mesh goes to the renderer, which the machine then receives as
  // scrabLiquidBlendshape to show the liquid.
  mesh->AddBlendShape("level");
  auto liquid = liquidGo->AddComponent<Engine::SkinnedMeshRenderer>();
  liquid->SetSharedMesh(mesh);
  auto vfx = Child("Blender Work", *machineGo)->AddComponent<Engine::ParticleSystem>();
  // Keeps the effect still when the blender appears, leaving it to be played when there is work.
  vfx->main.playOnAwake = false;
  auto blender = machineGo->AddComponent<Core::Interactable::BlenderMachine>();
  blender->blender = jug->transform();
  blender->blenderTop = top->transform();
  blender->blenderTopOpenTarget = open->transform();
  blender->scrabLiquidBlendshape = liquid;
  blender->workVFX = vfx;
  blender->output_ItemSpawner = outputSpawner;
  // Pairs each holder with the kind it receives. The recipe below must name the same kinds,
  // because an ingredient without an input would have no cells to come from.
  blender->inputs = {{honey, &HoneyItemData()}, {salt, &SaltItemData()}};
  auto recipe = std::make_shared<Core::Interactable::Recept_ProduceMachine::ProduceMachineRecept>();
  recipe->receptInput = {{&HoneyItemData(), 1}, {&SaltItemData(), 1}};
  recipe->receptOutput = {{&ScrubItemData(), 1}};
  blender->possibleRecepts = {recipe};
  blender->assistantPoint = Child("Blender Worker", *root, Vector3(0.0f, 0.0f, -2.0f))->transform();
  // The shelves stand on the same side as the holders they supply: honey at x = -4 and -1, salt at
  // 4 and 1. Both are children of the root, so they appear with the blender.
  Shelf(*root, "HoneyShelf", Vector3(-4.0f, 1.0f, 0.0f), HoneyItemData(), 3);
  Shelf(*root, "SaltShelf", Vector3(4.0f, 1.0f, 0.0f), SaltItemData(), 3);
  return root;
}

void BuildSalonScene(Engine::Scene) {
  // A floor of 26 by 32 metres between two walls; customers who paid leave through the door beside
  // the hero's arrival.
  auto [queue, location, rooms, exit] =
      BuildLocationBase({"SalonGround", Vector3(26.0f, 1.0f, 32.0f), {"SalonWallLeft", "SalonWallRight"}, &SalonBusinessData(),
                         "BS_Beauty_Salon_Location", Vector3(9.0f, 0.0f, -13.0f)});

  // The common parent of stations and rooms. Build order below follows the links: the cashier
  // needs the exit, and the undressing spot needs the four stations.
  auto site = GameObject::Create("Site");
  Cashier cashier = BuildCashier(*site, Vector3(5.0f, 0.0f, -8.0f), *exit);
  Sauna sauna = BuildSauna(*site, Vector3(4.0f, 0.0f, 6.0f));
  Station massage1 = BuildMassageTable(*site, "Massage_1", Vector3(-9.0f, 0.0f, 1.0f), 0);
  Station solarium1 = BuildSolarium(*site, "Solarium_1", Vector3(-4.0f, 0.0f, 1.0f), 0);
  Station massage2 = BuildMassageTable(*site, "Massage_2", Vector3(-9.0f, 0.0f, 8.0f), 3);
  Station solarium2 = BuildSolarium(*site, "Solarium_2", Vector3(-4.0f, 0.0f, 8.0f), 3);
  Undressing undressing = BuildUndressingSpot(*site, Vector3(-7.0f, 0.0f, -7.0f), {&massage1, &solarium1, &massage2, &solarium2});
  auto blender = BuildBlender(*site, Vector3(4.0f, 0.0f, 12.0f));
  // Treated customers take the sauna when it has room, and pay at the cashier either way.
  for (Station* s : {&massage1, &solarium1, &massage2, &solarium2})
    s->place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(sauna.place.get()),
                            Ptr<Core::Interactable::InteractablePlace>(cashier.place.get())};
  // The sauna leads on to the cashier alone, so a customer cannot be sent back into a treatment.
  sauna.place->nextPlaces = {Ptr<Core::Interactable::InteractablePlace>(cashier.place.get())};
  // The hall's first tables come with the hall.
  for (Station* s : {&massage1, &solarium1}) {
    // Set for the first massage table and solarium only. The second pair leaves this untouched and
    // waits for its spend areas, which call Build directly.
    s->builder->isAutoBuildOnRoomBuilded = true;
    s->builder->roomBuildStage = Core::RoomBuildStage::Complete;
  }
  // Done after the links above, so that no station wakes without its next places. Add any new root
  // to this list, or it stays inactive.
  for (const auto& root : {cashier.root, sauna.root, undressing.root, blender, massage1.root, solarium1.root, massage2.root, solarium2.root})
    root->SetActive(true);

  auto hall = BuildRoom(*site, "Hall", Vector3(-3.0f, 0.0f, -3.0f), Vector3(18.0f, 1.0f, 14.0f),
                        {undressing.root, cashier.root}, "BS_Room_Hall");
  // The hall owns the four builders, including the second pair: these are extra equipment of the
  // hall and not rooms of their own.
  hall->stuffBuilders = {massage1.builder, solarium1.builder, massage2.builder, solarium2.builder};
  hall->upgradableStuff = {massage1.place->upgradableStuff, solarium1.place->upgradableStuff,
                           massage2.place->upgradableStuff, solarium2.place->upgradableStuff};
  auto spa = BuildRoom(*site, "Spa", Vector3(6.0f, 0.0f, 8.0f), Vector3(12.0f, 1.0f, 12.0f), {sauna.root}, "BS_Room_Spa");
  spa->upgradableStuff = {sauna.place->upgradableStuff};
  auto bar = BuildRoom(*site, "Bar", Vector3(4.0f, 0.0f, 12.0f), Vector3(10.0f, 1.0f, 4.0f), {blender}, "BS_Room_Bar");
  rooms->rooms = {hall, spa, bar};

  // ---- Customers come in at the door on the left and queue at the undressing spot.
  auto customersGo = Root("Customers", Vector3(-9.0f, 0.0f, -13.0f));
  // Inactive until the spawner and its timing are filled in, then switched on at the end of this
  // block.
  customersGo->SetActive(false);
  auto spawnPoint = Child("Customers Spawn Point", *customersGo);
  auto spawner = customersGo->AddComponent<Core::Spawners::ActorSpawner>();
  spawner->spawnPointsParent = customersGo->transform();
  spawner->spawnPoints = {spawnPoint->transform()};
  spawner->actorsPresetsData = Ptr<Core::ActorsPresetsData>(&ActorsPresets());
  // Found by name, so RegisterBeautySalon must have registered the customer template before this
  // scene is built.
  spawner->actorTemplate = Engine::Template::Find(kSalonCustomerTemplate);
  auto autoSpawn = customersGo->AddComponent<Core::Spawners::AutoActorSpawn>();
  autoSpawn->startPlaces.emplace_back(undressing.place.get());
  // The delays are ranges: the first customer comes after 0.5 to 1, later ones 1.5 to 3 apart.
  autoSpawn->firstSpawnRandomDelay = Engine::Vector2(0.5f, 1.0f);
  autoSpawn->spawnRandomDelay = Engine::Vector2(1.5f, 3.0f);
  // The trigger type and the builder belong together: spawning is tied to the first massage table,
  // so customers do not arrive before there is a station to treat them.
  autoSpawn->triggerType = Core::Spawners::AutoActorSpawn::TriggerType::StuffBuilder;
  autoSpawn->stuffBuilder = massage1.builder;
  customersGo->SetActive(true);

  // ---- Spend areas, under the progress manager that finds them.
  auto progressGo = Child("Progress", *location);
  progressGo->AddComponent<Core::Locations::ProgressManager>();
  // Looks up the area's data by id and builds it under the progress object. Only the hall passes
  // true and is open from the start; the others follow the order given in kAreas.
  auto area = [&](const char* id, Vector3 at, bool open) { return BuildSpendArea(*progressGo, SalonAreaData(id), at, open); };
  auto hallArea = area(kSalonAreaHall, Vector3(0.0f, 0.0f, -5.0f), true);
  // Paying for the hall starts a whole room, which in turn builds the first massage table and
  // solarium through their auto-build flag. The room is checked because the callback runs much
  // later.
  hallArea->onComplete.Add([hall] {
    if (hall) hall->StartBuilding();
  });
  area(kSalonAreaSauna, Vector3(4.0f, 0.0f, 3.0f), false)->onComplete.Add([spa] {
    if (spa) spa->StartBuilding();
  });
  area(kSalonAreaBlender, Vector3(0.0f, 0.0f, 12.0f), false)->onComplete.Add([bar] {
    if (bar) bar->StartBuilding();
  });
  // Filled by the loop below and dereferenced for the tutorial, so the loop must keep its row for
  // the second massage table.
  Ptr<Core::Businesses::SpendArea> massage2Area;
  for (auto [id, at, builder] : {std::tuple{kSalonAreaMassage2, Vector3(-9.0f, 0.0f, 5.0f), massage2.builder},
                                 std::tuple{kSalonAreaSolarium2, Vector3(-4.0f, 0.0f, 5.0f), solarium2.builder}}) {
    auto paid = area(id, at, false);
    // These areas buy a single station in a room that already stands, so they call Build on one
    // builder instead of starting a room.
    paid->onComplete.Add([builder] {
      if (builder) builder->Build();
    });
    // Converting to std::string compares the text; comparing two character pointers would compare
    // addresses.
    if (id == std::string(kSalonAreaMassage2)) massage2Area = paid;
  }

  // ---- The hero's arrival inside the door, other points to come back to, and the door to the city.
  auto [analytics, spawnPoints, spawn] = BuildArrival(LocationKey::BS_Beauty_Salon, Vector3(0.0f, 0.0f, -11.0f));
  Root("PlayerSpawnPoint_Hall", Vector3(-2.0f, 0.0f, -2.0f))->AddComponent<Core::Locations::PlayerSpawnpoint>();
  // The gate's centre is 3.5 behind the arrival point at z = -11 and the gate is 1 deep, so the
  // hero does not arrive standing in it.
  CityGate(kSalonCityEntrance, Vector3(0.0f, 0.0f, -14.5f), Vector3(3.0f, 2.0f, 1.0f));

  // The first steps start once the rooms have, so a resumed list finds the hall standing.
  auto tutorial = BuildSalonTutorial({*hallArea, *massage1.root->transform(), *undressing.root->transform(), *massage2Area});
  // The two lists have different orders: the location wakes before the progress object, but starts
  // after it. The tutorial is last in both, and the start must stay so for a resumed list to find
  // the rooms ready.
  queue->manualAwakeOwnersEditor = {analytics, location, progressGo, customersGo, spawnPoints, spawn, tutorial};
  queue->manualStartOwnersEditor = {progressGo, location, spawn, tutorial};
  // The list's overlay, live once the salon wakes.
  queue->manualAwakeScriptableOwnersEditor.push_back(TutorialUnmaskUIProviderAsset());
  AddLocationSetup(*queue, {.businessTasks = true, .taskCompass = false});
}

}  // namespace

// Built from kAreas on the first call and kept for the life of the program, so the returned
// reference stays valid and the ids follow the table's order.
const std::vector<std::string>& SalonAreaIds() {
  static const std::vector<std::string> ids = AreaIds(kAreas);
  return ids;
}

// Reads the same table as the id list and AddSalonSpendAreas, so a new area is added as one row in
// kAreas. It still needs a call in BuildSalonScene to appear in the salon.
SpendAreaData& SalonAreaData(const std::string& id) { return AreaData(kAreas, id); }

void AddSalonSpendAreas(Core::Businesses::AllSpendAreaData& areas) { AddAreas(kAreas, areas); }

Infrastructure::Services::LocationData BeautySalonLocationData() {
  return LocationRow(LocationKey::BS_Beauty_Salon, kSalonScene, "Beauty Salon", "BS_Beauty_Salon_Splash");
}

// Registers functions under names and builds nothing yet. Call it before the salon scene is
// loaded; the template name here must be the one the spawner looks up.
void RegisterBeautySalon() {
  Engine::Template::Register(kSalonCustomerTemplate, BuildSalonCustomer);
  Engine::SceneManager::Register(kSalonScene, BuildSalonScene);
}

}  // namespace Content
