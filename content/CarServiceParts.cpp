#include "content/CarServiceParts.h"

#include <functional>
#include <map>
#include <memory>

#include "content/CarLooks.h"
#include "content/CarService.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Items.h"
#include "content/LocationParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Item_ChangableMeshBehavior.h"
#include "game/Core/Interactions/NeedItemPlace.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/Machines/BatteryCharge_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/Machines/CarPainting_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/Machines/CarTuning_ProduceMachine.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarBatteryRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSparkPlugsAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningPartRemoveState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningSetupState.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"
#include "game/Core/Skins/MeshData.h"

namespace Content {

using Core::CarService::CarServicePlace;
using Core::CarService::CarServiceState;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Items::ItemSpawner;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Recept = Core::Interactable::Recept_ProduceMachine;

namespace {

// ---- The item kinds.

// What the charger and the tuning line take and make exists once per car: one thrown away would
// leave its bay waiting for good, so the hero keeps it in hand when offered another kind.
constexpr ProductLook kBatteryOld{"Items/CS_BatteryOld", "BatteryOld", ItemType::BatteryOld, 0.3f,
                                  ItemLifeCycleType::NonAutoRemove};
constexpr ProductLook kBatteryNew{"Items/CS_BatteryNew", "BatteryNew", ItemType::BatteryNew, 0.3f,
                                  ItemLifeCycleType::NonAutoRemove};
constexpr ProductLook kEngineOld{"Items/CS_EngineOld", "EngineOld", ItemType::EngineOld, 0.6f};
constexpr ProductLook kEngineNew{"Items/CS_EngineNew", "EngineNew", ItemType::EngineNew, 0.6f};
constexpr ProductLook kSparkPlug{"Items/CS_SparkPlug", "SparkPlug", ItemType::SparkPlug, 0.1f};
constexpr ProductLook kSpoiler{"Items/CS_Spoiler", "Spoiler", ItemType::Spoiler, 0.2f};
// These carry the look of the part they stand for: a tyre's roll, a bumper's shape and finish.
constexpr ProductLook kTireOld{"Items/CS_TireOld", "TireOld", ItemType::TireOld, 0.35f};
constexpr ProductLook kTireNew{"Items/CS_TireNew", "TireNew", ItemType::TireNew, 0.35f};
constexpr ProductLook kBumperOld{"Items/CS_BumperFrontOld", "BumperFrontOld", ItemType::BumperFrontOld, 0.3f,
                                 ItemLifeCycleType::NonAutoRemove};
constexpr ProductLook kBumperRaw{"Items/CS_BumperFrontRaw", "BumperFrontRaw", ItemType::BumperFrontRaw, 0.3f,
                                 ItemLifeCycleType::NonAutoRemove};
constexpr ProductLook kBumperNew{"Items/CS_BumperFrontNew", "BumperFrontNew", ItemType::BumperFrontNew, 0.3f,
                                 ItemLifeCycleType::NonAutoRemove};
const ProductLook* const kPlainItems[] = {&kBatteryOld, &kBatteryNew, &kEngineOld, &kEngineNew, &kSparkPlug, &kSpoiler};
const ProductLook* const kLookItems[] = {&kTireOld, &kTireNew, &kBumperOld, &kBumperRaw, &kBumperNew};

// A product whose model is a mesh the machines and states may swap.
void RegisterLookProduct(const ProductLook& look) {
  RegisterProduct(look);
  const Engine::Template product = Engine::Template::Find(look.address);
  Engine::Template::Register(look.address, [product, name = std::string(look.name)](GameObject& root) {
    product.builder()(root);
    auto mesh = Child("Mesh", root);
    auto filter = mesh->AddComponent<Engine::MeshFilter>();
    filter->sharedMesh = Engine::Mesh::Create(name);
    auto renderer = mesh->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(Engine::Rendering::Material::Create(name));
    auto look = root.AddComponent<Core::InteractableItems::Items::Item_ChangableMeshBehavior>();
    look->SetMesh(filter);
    look->SetMeshRenderer(renderer);
    look->SetMaterial(renderer->sharedMaterial());
  });
}

// A look a state gives a car part: an old battery, a worn tyre.
std::shared_ptr<MeshData> Look(const std::string& name) {
  auto look = std::make_shared<MeshData>();
  look->SetName(name);
  look->meshUniqueName = name;
  look->mesh = Engine::Mesh::Create(name);
  look->materials = {Engine::Rendering::Material::Create(name)};
  return look;
}

// ---- Building blocks.

constexpr Vector3 kZone(1.4f, 2.0f, 1.2f);
constexpr Vector3 kShelfFront(0.0f, -1.0f, -1.8f);
// Parked cars face south: "in front of the car" is towards -z.
constexpr Vector3 kBeforeCar(0.0f, 0.0f, -2.4f);

template <class T>
Ptr<T> State(GameObject& bay, const std::string& name) {
  return Child(name, bay)->AddComponent<T>();
}

// A one-item holder on the floor that a state moves to the car, with the zone the hero hands
// items in or takes them from.
Ptr<ItemHolder> StateHolder(GameObject& parent, const std::string& name, ProviderType type, Vector3 at = Vector3(0.0f)) {
  auto holder = Cells(name, parent, at, 1);
  ZonedProvider(*holder, type, Vector3(0.0f), kZone);
  return holder;
}

// A state's holder with the spawner that puts the old part into it (taken out from its zone), or
// the wheel's holder a new tyre is fitted from (handed in).
Ptr<ItemSpawner> StateSpawner(GameObject& parent, const std::string& name, const ItemData& kind,
                              ProviderType type = ProviderType::Output, Vector3 at = Vector3(0.0f)) {
  auto holder = StateHolder(parent, name, type, at);
  auto spawner = holder->gameObject()->AddComponent<ItemSpawner>();
  spawner->itemsHolder = holder;
  spawner->itemTemplate = kind.itemTemplate;
  auto areas = holder->InteractableAreas();
  if (!areas.empty()) spawner->interactableArea = areas.front();
  return spawner;
}

Ptr<Engine::Transform> Point(GameObject& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
  return Child(name, parent, at)->transform();
}

// The bubble of a state that counts (wheels, plugs): the plain bubble's parts and a count.
Ptr<Core::UI::ProgressBarCounter> CounterBar(GameObject& owner, const std::string& name) {
  auto go = Child(name, owner, Vector3(0.0f, 3.0f, 0.0f));
  auto bar = go->AddComponent<Core::UI::ProgressBarCounter>();
  auto content = Child(name + " Content", *go);
  content->SetActive(false);
  bar->content = content->AddComponent<Engine::UI::CanvasGroup>();
  bar->fillBar = Child(name + " Fill", *content)->AddComponent<Engine::UI::Image>();
  bar->icon = Child(name + " Icon", *content)->AddComponent<Engine::UI::Image>();
  bar->counterText = Child(name + " Count", *content)->AddComponent<Engine::UI::Text>();
  return bar;
}

// A machine of type T at `at` turning one `from` into one `to`: input cells on its right, output
// cells on its left, both served from the front.
template <class T>
Ptr<T> Machine(GameObject& parent, const std::string& name, Vector3 at, ItemData& from, ItemData& to,
               const std::function<void(T&)>& configure = {}) {
  auto root = Child(name, parent, at);
  root->SetActive(false);
  auto input = Cells(name + " Input", *root, Vector3(0.8f, 1.0f, 0.0f), 1);
  input->SetItemsFilter(from.type);
  Provider(*input, ProviderType::Input, kShelfFront, kZone);
  auto output = Cells(name + " Output", *root, Vector3(-0.8f, 1.0f, 0.0f), 1);
  output->SetItemsFilter(to.type);
  auto spawner = output->gameObject()->AddComponent<ItemSpawner>();
  spawner->itemsHolder = output;
  spawner->itemTemplate = to.itemTemplate;
  Provider(*output, ProviderType::Output, kShelfFront, kZone);

  auto machine = Child(name + " Body", *root)->AddComponent<T>();
  auto recept = std::make_shared<Recept::ProduceMachineRecept>();
  recept->receptInput.push_back({&from, 1});
  recept->receptOutput = {{&to, 1}};
  machine->possibleRecepts = {recept};
  machine->inputs.push_back({input, &from, BubbleBar(*root, name + " Bar", 2.4f)});
  machine->output_ItemSpawner = spawner;
  machine->assistantPoint = Point(*root, name + " AssistantPoint", Vector3(0.0f, 0.0f, -1.8f));
  machine->produceTime = 3.0f;
  machine->animatedObject = Point(*root, name + " Pulse", Vector3(0.0f, 0.5f, 0.0f));
  machine->scaleAnimPreset.scale = Vector3(1.1f);
  machine->scaleAnimPreset.duration = 0.3f;
  if (configure) configure(*machine);
  root->SetActive(true);
  return machine;
}

// ---- The chains.

using Unlock = CarServiceParts::Unlock;

// Hood open, the old battery out (carried to the charger), a charged one in, hood closed. The hood
// states are the repair chain's own.
Unlock BatteryChange(GameObject& bay, CarServicePlace& place, const Ptr<CarServiceState>& open,
                     const Ptr<CarServiceState>& close) {
  auto remove = State<CarBatteryRemoveState>(bay, "BatteryRemove");
  remove->itemData = Ptr<ItemData>(&CarBatteryOldItemData());
  remove->itemsSpawner = StateSpawner(*remove->gameObject(), "BatteryRemove Holder", *remove->itemData);
  remove->progressBar = BubbleBar(*remove->gameObject(), "BatteryRemove Bar", 3.0f);
  remove->meshData = Look("BatteryOld");
  remove->interactableAreaOffset = kBeforeCar;
  auto add = State<CarBatteryAddState>(bay, "BatteryAdd");
  add->itemData = Ptr<ItemData>(&CarBatteryNewItemData());
  add->itemsHolder = StateHolder(*add->gameObject(), "BatteryAdd Holder", ProviderType::Input);
  add->progressBar = BubbleBar(*add->gameObject(), "BatteryAdd Bar", 3.0f);
  add->meshData = Look("BatteryNew");
  add->interactableAreaOffset = kBeforeCar;
  add->assistantPoint = add->itemsHolder->transform();
  place.possibleChains.push_back({kCarChainBattery, {open, remove, add, close}});
  return {kCarAreaBattery, nullptr, &place, {kCarChainBattery}};
}

// Hood open, the old engine lifted out by itself, a new one from the shelf, new spark plugs, hood
// closed.
Unlock EngineSwap(GameObject& bay, CarServicePlace& place, const Ptr<CarServiceState>& open,
                  const Ptr<CarServiceState>& close) {
  auto remove = State<CarEngineRemoveState>(bay, "EngineRemove");
  remove->itemData = Ptr<ItemData>(&ProductData(kEngineOld));
  remove->itemsSpawner = StateSpawner(*remove->gameObject(), "EngineRemove Holder", *remove->itemData);
  remove->meshData = Look("EngineOld");
  remove->interactableAreaOffset = kBeforeCar;
  auto add = State<Core::CarService::CarEngineAddState>(bay, "EngineAdd");
  add->itemData = Ptr<ItemData>(&ProductData(kEngineNew));
  add->itemsHolder = StateHolder(*add->gameObject(), "EngineAdd Holder", ProviderType::Input);
  add->progressBar = BubbleBar(*add->gameObject(), "EngineAdd Bar", 3.0f);
  add->interactableAreaOffset = kBeforeCar;
  add->assistantPoint = add->itemsHolder->transform();
  auto plugs = State<Core::CarService::CarSparkPlugsAddState>(bay, "SparkPlugs");
  plugs->itemData = Ptr<ItemData>(&ProductData(kSparkPlug));
  plugs->itemsHolder = StateHolder(*plugs->gameObject(), "SparkPlugs Holder", ProviderType::Input);
  plugs->progressBar = CounterBar(*plugs->gameObject(), "SparkPlugs Bar");
  plugs->interactableAreaOffset = kBeforeCar;
  plugs->assistantPoint = plugs->itemsHolder->transform();
  place.possibleChains.push_back({kCarChainEngine, {open, remove, add, plugs, close}});
  return {kCarAreaEngine, nullptr, &place, {kCarChainEngine}};
}

// The old tyres off (thrown away) and new ones on, a spawner per wheel; the body turns see-through
// while someone stands by the car.
Unlock TireChange(GameObject& bay, CarServicePlace& place, Core::Interactable::TrashCan& trash) {
  using namespace Core::CarService;
  auto around = [&bay](const std::string& name) {
    return FloorArea(*Child(name, bay), Vector3(5.0f, 2.0f, 7.5f),
                     Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered);
  };
  auto remove = State<CarTiresRemoveState>(bay, "TiresRemove");
  remove->itemData = Ptr<ItemData>(&CarTireOldItemData());
  remove->meshData = Look("TireWorn");
  remove->trashCan = Ptr<Core::Interactable::TrashCan>(&trash);
  remove->transparencyInteractableArea = around("TiresRemove Around");
  remove->progressBar = CounterBar(*remove->gameObject(), "TiresRemove Bar");
  auto add = State<CarTiresAddState>(bay, "TiresAdd");
  add->itemData = Ptr<ItemData>(&CarTireNewItemData());
  add->meshData = Look("TireNew");
  add->transparencyInteractableArea = around("TiresAdd Around");
  add->progressBar = CounterBar(*add->gameObject(), "TiresAdd Bar");
  for (int i = 0; i < kCarWheelCount; ++i) {
    const std::string wheel = "Wheel_" + std::to_string(i + 1);
    remove->itemsSpawners.push_back(
        StateSpawner(*remove->gameObject(), "TiresRemove " + wheel, *remove->itemData));
    auto fitting = StateSpawner(*add->gameObject(), "TiresAdd " + wheel, *add->itemData, ProviderType::Input);
    add->itemsSpawners.push_back(fitting);
    auto need = Child("TiresAdd " + wheel + " Need", *add->gameObject());
    need->SetActive(false);
    auto needPlace = need->AddComponent<Core::Interactions::NeedItemPlace>();
    needPlace->itemHolder = fitting->ItemsHolder();
    needPlace->itemData = add->itemData;
    needPlace->assistantPoint = fitting->transform();
    need->SetActive(true);
    add->needItemPlaces.push_back(needPlace);
  }
  place.possibleChains.push_back({kCarChainTires, {remove, add}});
  return {kCarAreaTires, nullptr, &place, {kCarChainTires}};
}

// The stock look back on, the old front bumper off (to the tuning machine, then the painting
// machine), the tuned one on; and the spoiler the hero fits.
Unlock Tuning(GameObject& bay, CarServicePlace& place) {
  using namespace Core::CarService;
  auto stock = State<CarTuningSetupState>(bay, "TuningOff");
  stock->disableTuning = true;
  // The holders stand before the car and follow the bumper sideways.
  auto remove = State<CarTuningPartRemoveState>(bay, "BumperRemove");
  remove->itemData = Ptr<ItemData>(&CarBumperOldItemData());
  remove->itemsSpawner = StateSpawner(*remove->gameObject(), "BumperRemove Holder", *remove->itemData,
                                      ProviderType::Output, Vector3(0.0f, 0.0f, -3.6f));
  remove->progressBar = BubbleBar(*remove->gameObject(), "BumperRemove Bar", 3.0f);
  remove->interactableAreaOffset = Vector3(0.0f);
  remove->assistantPoint = remove->itemsSpawner->transform();
  auto add = State<CarTuningPartAddState>(bay, "BumperAdd");
  add->itemData = Ptr<ItemData>(&CarBumperNewItemData());
  add->itemsHolder = StateHolder(*add->gameObject(), "BumperAdd Holder", ProviderType::Input, Vector3(0.0f, 0.0f, -3.6f));
  add->progressBar = BubbleBar(*add->gameObject(), "BumperAdd Bar", 3.0f);
  add->interactableAreaOffset = Vector3(0.0f);
  add->assistantPoint = add->itemsHolder->transform();
  place.possibleChains.push_back({kCarChainTuning, {stock, remove, add}});
  return {kCarAreaTuning, nullptr, &place, {kCarChainTuning}};
}

// The spoiler, fitted by the hero from the shelf: nobody is asked to bring it.
Unlock SpoilerFitting(GameObject& bay, CarServicePlace& place) {
  using namespace Core::CarService;
  auto spoiler = State<CarSpoilerAddState>(bay, "SpoilerAdd");
  spoiler->itemData = Ptr<ItemData>(&ProductData(kSpoiler));
  spoiler->itemsHolder = StateHolder(*spoiler->gameObject(), "SpoilerAdd Holder", ProviderType::Input);
  spoiler->progressBar = BubbleBar(*spoiler->gameObject(), "SpoilerAdd Bar", 3.0f);
  spoiler->interactableAreaOffset = Vector3(0.0f, 0.0f, 1.4f);
  place.possibleChains.push_back({kCarChainSpoiler, {spoiler}});
  return {kCarAreaSpoiler, nullptr, &place, {kCarChainSpoiler}};
}

// ---- Equipment. The west wall holds the charger and the engine shelves, the south-west corner
// the tuning line, the lift bay's side the tyres.

Ptr<GameObject> Hidden(GameObject& parent, const std::string& name, Vector3 at) {
  auto go = Child(name, parent, at);
  go->SetActive(false);
  return go;
}

Ptr<GameObject> BatteryCorner(GameObject& site) {
  auto corner = Hidden(site, "BatteryCorner", Vector3(-17.0f, 0.0f, 4.0f));
  Machine<BatteryCharge_ProduceMachine>(*corner, kCarBatteryCharger, Vector3(0.0f), CarBatteryOldItemData(),
                                        CarBatteryNewItemData(), [](BatteryCharge_ProduceMachine& charger) {
                                          GameObject& body = *charger.gameObject();
                                          charger.arrowDown = Child(body.name() + " ArrowDown", body);
                                          charger.arrowUp = Child(body.name() + " ArrowUp", body);
                                        });
  return corner;
}

Ptr<GameObject> EngineCorner(GameObject& site) {
  auto corner = Hidden(site, "EngineCorner", Vector3(-19.0f, 0.0f, -2.5f));
  // Along the west fence, served from the east.
  const Vector3 east(1.8f, -1.0f, 0.0f);
  SupplyShelf(*corner, kCarEngineShelf, Vector3(0.0f, 1.0f, 0.0f), ProductData(kEngineNew), 2, 2.0f, east);
  SupplyShelf(*corner, kCarSparkPlugShelf, Vector3(0.0f, 1.0f, -3.0f), ProductData(kSparkPlug), 4, 1.0f, east);
  return corner;
}

struct TireCorner {
  Ptr<GameObject> root;
  Ptr<Core::Interactable::TrashCan> trash;
};
TireCorner BuildTireCorner(GameObject& site) {
  TireCorner c;
  c.root = Hidden(site, "TireCorner", Vector3(10.5f, 0.0f, -3.5f));
  SupplyShelf(*c.root, kCarTireShelf, Vector3(0.0f, 1.0f, -1.5f), CarTireNewItemData(), 4, 1.0f, kShelfFront);
  c.trash = BuildTrashCan(*c.root, kCarTireTrash, Vector3(0.0f, 0.0f, 2.5f));
  return c;
}

Ptr<GameObject> TuningCorner(GameObject& site) {
  auto corner = Hidden(site, "TuningCorner", Vector3(-17.0f, 0.0f, -9.5f));
  using Core::CarService::CarTuning_ProduceMachine;
  // Every template's stock bumper gets that template's tuned shape, in a raw finish.
  Machine<CarTuning_ProduceMachine>(*corner, kCarTuningMachine, Vector3(0.0f), CarBumperOldItemData(),
                                    CarBumperRawItemData(), [](CarTuning_ProduceMachine& tuning) {
                                      for (const CarTuningMesh& mesh : CarTuningMeshes())
                                        tuning.replacedCarParts.push_back({mesh.stock, mesh.tuned});
                                      tuning.rawMaterial = Engine::Rendering::Material::Create("CarPartRaw");
                                    });
  Machine<Core::CarService::CarPainting_ProduceMachine>(*corner, kCarPaintingMachine, Vector3(5.0f, 0.0f, -0.5f),
                                                        CarBumperRawItemData(), CarBumperNewItemData());
  return corner;
}

Ptr<GameObject> SpoilerCorner(GameObject& site) {
  auto corner = Hidden(site, "SpoilerCorner", Vector3(-7.0f, 0.0f, -10.0f));
  SupplyShelf(*corner, kCarSpoilerShelf, Vector3(0.0f, 1.0f, 0.0f), ProductData(kSpoiler), 2, 2.0f, kShelfFront);
  return corner;
}

// The generator over the chains a bay offers now.
Ptr<Core::Generation::String_WeightedGenerator> Chains(const CarServicePlace& bay, const std::vector<std::string>& ids) {
  std::string name = "CS_Chains_" + bay.gameObject()->name();
  for (const auto& id : ids) name += "_" + id;
  auto& draw = ContentAssets::Current().Get<Core::Generation::String_WeightedGenerator>(
      name, [&ids](Core::Generation::String_WeightedGenerator& g) {
        for (const auto& id : ids) g.default_DataToGeneration->emplace_back(id, 1.0f);
      });
  return Ptr<Core::Generation::String_WeightedGenerator>(&draw);
}

}  // namespace

ItemData& CarBatteryOldItemData() { return ProductData(kBatteryOld); }
ItemData& CarBatteryNewItemData() { return ProductData(kBatteryNew); }
ItemData& CarTireOldItemData() { return ProductData(kTireOld); }
ItemData& CarTireNewItemData() { return ProductData(kTireNew); }
ItemData& CarBumperOldItemData() { return ProductData(kBumperOld); }
ItemData& CarBumperRawItemData() { return ProductData(kBumperRaw); }
ItemData& CarBumperNewItemData() { return ProductData(kBumperNew); }

void RegisterCarServiceParts() {
  for (const ProductLook* look : kPlainItems) RegisterProduct(*look);
  for (const ProductLook* look : kLookItems) RegisterLookProduct(*look);
}

std::vector<Ptr<Core::Room>> CarServiceParts::Rooms() const {
  std::vector<Ptr<Core::Room>> rooms;
  for (const auto& unlock : unlocks) rooms.push_back(unlock.room);
  return rooms;
}

CarServiceParts BuildCarServiceParts(GameObject& site, CarServicePlace& repairBay, CarServicePlace& liftBay) {
  CarServiceParts parts;
  // The repair chain's hood states open and close the hood for the battery and the engine too.
  const auto& repair = repairBay.possibleChains.front().serviceStates;
  const Ptr<CarServiceState> open = repair.front();
  const Ptr<CarServiceState> close = repair.back();
  GameObject& repairGo = *repairBay.gameObject();
  GameObject& liftGo = *liftBay.gameObject();

  auto battery = BatteryCorner(site);
  auto engine = EngineCorner(site);
  auto tires = BuildTireCorner(site);
  auto tuning = TuningCorner(site);
  auto spoiler = SpoilerCorner(site);
  parts.unlocks = {BatteryChange(repairGo, repairBay, open, close), EngineSwap(repairGo, repairBay, open, close),
                   TireChange(liftGo, liftBay, *tires.trash), Tuning(liftGo, liftBay), SpoilerFitting(liftGo, liftBay)};
  // Each machine makes for the step after it: it asks for its input while that step waits.
  auto makesFor = [](auto* machine, const Ptr<CarServiceState>& step) {
    if (!machine || !step) return;
    machine->receptCheckPlaces = {Ptr<GameObject>(step->gameObject())};
  };
  auto stepOf = [](const CarServicePlace& bay, const char* chain, size_t index) -> Ptr<CarServiceState> {
    for (const auto& c : bay.possibleChains)
      if (c.chainID == chain && index < c.serviceStates.size()) return c.serviceStates[index];
    return nullptr;
  };
  auto* painting = tuning->GetComponentInChildren<Core::CarService::CarPainting_ProduceMachine>(true).get();
  makesFor(battery->GetComponentInChildren<BatteryCharge_ProduceMachine>(true).get(),
           stepOf(repairBay, kCarChainBattery, 2));
  makesFor(painting, stepOf(liftBay, kCarChainTuning, 2));
  if (auto tuner = tuning->GetComponentInChildren<Core::CarService::CarTuning_ProduceMachine>(true); tuner && painting)
    tuner->receptCheckPlaces = {Ptr<GameObject>(painting->gameObject())};
  const std::pair<Ptr<GameObject>, std::pair<Vector3, Vector3>> rooms[] = {
      {battery, {Vector3(-17.0f, 0.0f, 3.5f), Vector3(6.0f, 1.0f, 5.0f)}},
      {engine, {Vector3(-18.0f, 0.0f, -4.0f), Vector3(4.0f, 1.0f, 6.0f)}},
      {tires.root, {Vector3(10.5f, 0.0f, -3.0f), Vector3(3.0f, 1.0f, 7.0f)}},
      {tuning, {Vector3(-14.5f, 0.0f, -10.5f), Vector3(9.0f, 1.0f, 4.0f)}},
      {spoiler, {Vector3(-7.0f, 0.0f, -10.5f), Vector3(3.0f, 1.0f, 3.0f)}}};
  for (size_t i = 0; i < parts.unlocks.size(); ++i) {
    auto& [stuff, place] = rooms[i];
    stuff->SetActive(true);
    parts.unlocks[i].room = BuildRoom(site, stuff->name() + "Room", place.first, place.second, {stuff},
                                      std::string("CS_Room_") + stuff->name());
  }
  return parts;
}

void BuildCarServicePartsAreas(GameObject& progress, const CarServiceParts& parts) {
  const Vector3 spots[] = {Vector3(-17.0f, 0.0f, -13.5f), Vector3(-11.0f, 0.0f, -13.5f), Vector3(5.0f, 0.0f, -13.5f),
                           Vector3(-5.0f, 0.0f, -13.5f), Vector3(10.0f, 0.0f, -13.5f)};
  // Each bay offers what it had, and the chains of every area paid so far.
  auto offered = std::make_shared<std::map<CarServicePlace*, std::vector<std::string>>>();
  for (const auto& unlock : parts.unlocks) {
    auto& chains = (*offered)[unlock.bay];
    if (chains.empty() && !unlock.bay->possibleChains.empty()) chains = {unlock.bay->possibleChains.front().chainID};
  }
  for (size_t i = 0; i < parts.unlocks.size(); ++i) {
    const Unlock& unlock = parts.unlocks[i];
    auto area = BuildSpendArea(progress, CarServiceAreaData(unlock.area), spots[i], false);
    auto open = [offered, unlock, room = unlock.room](bool build) {
      auto& chains = (*offered)[unlock.bay];
      chains.insert(chains.end(), unlock.chains.begin(), unlock.chains.end());
      unlock.bay->chain_WeightedGenerator = Chains(*unlock.bay, chains);
      if (build && room) room->StartBuilding();
    };
    area->onComplete.Add([open] { open(true); });
    // A restored save: the room builds itself again, the bay offers the chains at once.
    area->onCompleteImmediately.Add([open] { open(false); });
  }
}

}  // namespace Content
