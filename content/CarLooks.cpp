/*
 * Builds the visible and audible side of a customer car under its gfx object and supplies the
 * presets for painting and washing it. Materials, meshes, sounds and part data come from
 * ContentAssets by name, so cars share them, and the tuning machine can recognise a bumper by its
 * mesh pointer. BuildCarLooks creates the pieces through Shape, Part and Effect, then hands them
 * to the car's components, and finally has the car validate itself again. CarTuningMeshes asks for
 * the same mesh names, which is how its pairs match what the cars wear.
 */
#include "content/CarLooks.h"

#include <functional>
#include <map>
#include <string>

#include "content/Cars.h"
#include "content/Child.h"
#include "content/ContentAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAnimator.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarAudio.h"
#include "game/Core/TrafficSystem/Cars/CarLights.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/TrafficSystem/Cars/CarMoveShakeEffect.h"
#include "game/Core/TrafficSystem/Cars/CarPaintPreset.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/TrafficSystem/Cars/CarVfxHolder.h"
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Engine::Rendering::Material;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Engine::Mesh>;
namespace Traffic = Core::TrafficSystem;

namespace {

// Indexed by `kind`, so the order must follow kCustomerCarTemplates and a kind past the last name
// is out of bounds. The name also prefixes the mesh keys, which keeps a Sedan hull apart from a
// Van hull.
const char* const kTemplateNames[] = {"Sedan", "Van"};

// The materials and meshes every car of a world shares: the pool of paints, the see-through
// body, and one mesh per template and part, so that the tuning machine knows them by identity.
struct CarLookAssets : Engine::DataAsset {
  std::vector<MaterialPtr> paints;
  MaterialPtr transparent;
  MaterialPtr glass;
  MaterialPtr lamp;
  MaterialPtr rubber;
  MaterialPtr metal;
  std::map<std::string, MeshPtr> meshes;

  // Creates the mesh on the first request for its name and returns that same pointer afterwards:
  // kind 1 with part "Hull" gives "Van_Hull" for every van. It makes no difference whether a car
  // or CarTuningMeshes asks first.
  MeshPtr MeshOf(size_t kind, const std::string& part) {
    const std::string name = std::string(kTemplateNames[kind]) + "_" + part;
    auto& mesh = meshes[name];
    if (!mesh) mesh = Engine::Mesh::Create(name);
    return mesh;
  }
};

CarLookAssets& Assets() {
  return ContentAssets::Current().Get<CarLookAssets>("Cars/Looks", [](CarLookAssets& a) {
    // The pool must not be empty, because BuildCarLooks takes its first entry as the starting
    // paint of the painted pieces.
    for (const char* paint : {"CarPaint_Red", "CarPaint_Blue", "CarPaint_White", "CarPaint_Yellow", "CarPaint_Green"})
      a.paints.push_back(Material::Create(paint));
    a.transparent = Material::Create("CarTransparent");
    a.transparent->SetColor("_BaseColor", Engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
    a.glass = Material::Create("CarGlass");
    a.lamp = Material::Create("CarLamp");
    a.rubber = Material::Create("CarRubber");
    a.metal = Material::Create("CarMetal");
  });
}

// One short clip per sound, played from the car.
Ptr<Audio::AudioData> Sound(const std::string& clip) {
  // The asset is keyed by clip name, so cars asking for the same clip share one AudioData, and a
  // change to its volume reaches them all.
  auto& data = ContentAssets::Current().Get<Audio::AudioData>("Audio/" + clip, [clip](Audio::AudioData& d) {
    d.audioClip = Engine::AudioClip::Create(clip, 0.6f);
    d.volume = 0.7f;
    d.spatialBlend = 1.0f;
  });
  return Ptr<Audio::AudioData>(&data);
}

// The door's motion: the trigger plays its clip once, then the door rests shut.
std::shared_ptr<const Engine::AnimatorController> DoorController() {
  // One controller serves all doors. It is held by this function rather than by ContentAssets, so
  // it does not depend on which assets are current.
  static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->SetName("CarDoor");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Closed", 1.0f, true);
    // Each trigger's text is used three times, as the parameter, the state and the condition, so
    // the three cannot drift apart.
    for (const char* trigger : {Traffic::CarAnimator::kEnterToCarTrigger, Traffic::CarAnimator::kExitFromCarTrigger}) {
      c->AddTrigger(trigger);
      base.AddState(trigger, 0.8f).AddTransition("Closed", 0.1f).hasExitTime = true;
      // Starting from any state lets a new trigger take over even while the other door motion is
      // still playing, without waiting for "Closed".
      base.AddAnyStateTransition(trigger, 0.1f).When(Engine::AnimatorConditionMode::If, trigger);
    }
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

// Makes a child object with a mesh and a material. The renderer is returned as the handle, through
// which callers reach the object to hide it or to add components.
Ptr<Engine::MeshRenderer> Shape(GameObject& parent, const std::string& name, Vector3 at, const MeshPtr& mesh,
                                const MaterialPtr& material) {
  auto go = Child(name, parent, at);
  go->AddComponent<Engine::MeshFilter>()->sharedMesh = mesh;
  auto renderer = go->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  return renderer;
}

// An exchangeable part: the service states find it by kind and swap its mesh without a pop.
Ptr<Engine::MeshRenderer> Part(GameObject& parent, const std::string& name, ItemType kind, Vector3 at,
                               const MeshPtr& mesh, const MaterialPtr& material) {
  auto renderer = Shape(parent, name, at, mesh, material);
  GameObject& go = *renderer->gameObject();
  auto holder = go.AddComponent<Core::Interactable::MeshHolder>();
  holder->disableAnimation = true;
  // Wired here: a part built hidden (a tuned bumper, the spoiler) wakes only when first shown.
  holder->meshFilter = go.GetComponent<Engine::MeshFilter>();
  holder->meshRenderer = renderer;
  auto part = go.AddComponent<Traffic::CarPart>();
  // All parts of a kind point to the same ItemData, so the four wheels of a car are alike to a
  // search by kind.
  part->itemData = Ptr<ItemData>(&CarPartData(kind));
  part->meshHolder = holder;
  return renderer;
}

// The effect does not start by itself; it waits until a component holding it plays it.
Ptr<Engine::ParticleSystem> Effect(GameObject& parent, const std::string& name, Vector3 at) {
  auto effect = Child(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  effect->main.playOnAwake = false;
  return effect;
}

}  // namespace

// The kind's text is the asset key, so one ItemData stands for each kind and comparing pointers is
// as good as comparing kinds.
ItemData& CarPartData(ItemType kind) {
  return ContentAssets::Current().Get<ItemData>("CarParts/" + ToString(kind), [kind](ItemData& d) { d.type = kind; });
}

// The root must already carry a Car whose gfx is set, since both are used unchecked. Positions are
// relative to the middle of the body: a body 4 long and 1.4 high has its front at z = 2 and its
// floor at y = -0.7.
void BuildCarLooks(GameObject& root, const CarBodySize& body, size_t kind) {
  auto& a = Assets();
  auto* car = root.GetComponent<Traffic::Car>().get();
  GameObject& gfx = *car->gfx->gameObject();
  const Vector3 s = body.size;
  const float front = s.z * 0.5f;
  const float floor = -s.y * 0.5f;

  // The painted shell wobbles on its own object, so the body's collider and the parts stay put.
  auto shell = Child("Shell", gfx);
  // The painted pieces all start in the first paint of the pool; the material changer further down
  // receives their renderers and the whole pool.
  auto hull = Shape(*shell, "Hull", Vector3(0.0f, -s.y * 0.15f, 0.0f), a.MeshOf(kind, "Hull"), a.paints.front());
  auto cabin = Shape(*shell, "Cabin", Vector3(0.0f, s.y * 0.3f, -s.z * 0.1f), a.MeshOf(kind, "Cabin"), a.paints.front());
  // The hood object is the pivot and the panel hangs ahead of it, so turning the pivot swings the
  // panel. With a length of 4 the pivot is at z = 0.8 and the panel's centre at 1.28.
  auto hoodGo = Child("Hood", *shell, Vector3(0.0f, s.y * 0.1f, front - s.z * 0.3f));
  auto hood = Shape(*hoodGo, "HoodPanel", Vector3(0.0f, 0.0f, s.z * 0.12f), a.MeshOf(kind, "Hood"), a.paints.front());
  // The door works the same way: its pivot lies on the left side at z = 0.3, with the panel's
  // centre 0.5 behind it.
  auto door = Child("Door", *shell, Vector3(-s.x * 0.5f, 0.0f, 0.3f));
  auto doorPanel = Shape(*door, "DoorPanel", Vector3(0.0f, 0.0f, -0.5f), a.MeshOf(kind, "Door"), a.paints.front());
  // This renderer is not kept, because the glass belongs to neither list of the material changer
  // and so is not repainted with the body.
  Shape(*shell, "Glass", Vector3(0.0f, s.y * 0.35f, -s.z * 0.1f), a.MeshOf(kind, "Glass"), a.glass);
  auto shake = shell->AddComponent<Traffic::CarMoveShakeEffect>();
  shake->shakeAnimPreset.scale = Vector3(0.0f, 0.02f, 0.0f);
  shake->shakeAnimPreset.duration = 0.3f;
  shake->shakeAnimPreset.easing = Engine::Tweening::Ease::InOutSine;

  // Under the hood: the engine with the battery beside it.
  auto parts = Child("Parts", gfx);
  Part(*parts, "Engine", ItemType::Engine, Vector3(0.0f, 0.0f, front - 0.9f), a.MeshOf(kind, "Engine"), a.metal);
  Part(*parts, "Battery", ItemType::Battery, Vector3(s.x * 0.25f, 0.1f, front - 0.5f), a.MeshOf(kind, "Battery"),
       a.metal);

  // The wheels turn as the car drives; the first two are the front ones.
  auto wheelsRoot = Child("Wheels", gfx);
  // Wheels sit slightly inside the body's outline: a body 2 wide and 4 long puts them at x = ±0.85
  // and z = ±1.15.
  const float wheelX = s.x * 0.5f - 0.15f;
  const float wheelZ = front - 0.85f;
  const Vector3 wheelSpots[kCarWheelCount] = {{-wheelX, floor + 0.35f, wheelZ},
                                              {wheelX, floor + 0.35f, wheelZ},
                                              {-wheelX, floor + 0.35f, -wheelZ},
                                              {wheelX, floor + 0.35f, -wheelZ}};
  // These names go by the same index as the spots above, so both arrays must be reordered
  // together.
  const char* const wheelNames[kCarWheelCount] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
  for (int i = 0; i < kCarWheelCount; ++i)
    Part(*wheelsRoot, wheelNames[i], ItemType::Wheel, wheelSpots[i], a.MeshOf(kind, "Wheel"), a.rubber);
  auto rotator = gfx.AddComponent<Traffic::CarWheelsRotator>();
  rotator->wheelsRoot = wheelsRoot->transform();

  // Stock bumpers shown, the tuned ones and the spoiler hidden until the tuning look is switched on.
  auto stock = Child("StockParts", gfx);
  // Both roots stay active and hiding is done on the single parts, so one tuned part can be shown
  // while the others stay hidden.
  auto tuned = Child("TuningParts", gfx);
  std::vector<Ptr<Engine::MeshRenderer>> bumpers;
  const float bumperY = floor + 0.4f;
  for (const CarTuningPart& p : kCarTuningParts) {
    // The stock kind alone decides the end of the car; a pair other than the rear one would be
    // placed and named as a front bumper.
    const bool rear = p.stock == ItemType::BumperRearOld;
    const Vector3 at(0.0f, bumperY, rear ? -front : front);
    const std::string name = rear ? "BumperRear" : "BumperFront";
    bumpers.push_back(Part(*stock, name, p.stock, at, a.MeshOf(kind, ToString(p.stock)), a.paints.front()));
    bumpers.push_back(Part(*tuned, name + "_Tuned", p.tuned, at, a.MeshOf(kind, ToString(p.tuned)), a.paints.front()));
    // The tuned bumper was pushed last, so back() is that one and the stock bumper stays visible.
    bumpers.back()->gameObject()->SetActive(false);
  }
  // The spoiler replaces no stock part, so it is built outside the loop. It keeps its metal
  // material and stays out of the bumper list that is painted with the car.
  Part(*tuned, "Spoiler", ItemType::Spoiler, Vector3(0.0f, s.y * 0.5f + 0.1f, 0.3f - front), a.MeshOf(kind, "Spoiler"),
       a.metal)
      ->gameObject()
      ->SetActive(false);
  auto assembly = gfx.AddComponent<Traffic::CarAssembly>();
  assembly->defaultPartsRoot = stock->transform();
  assembly->tuningPartsRoot = tuned->transform();
  assembly->hasTuning = true;

  auto changer = gfx.AddComponent<Traffic::CarMaterialChanger>();
  // The bumpers, stock and tuned, wear the car's paint: a part taken off looks like the car it came from.
  changer->bodyMeshes = {hull, cabin, hood, doorPanel};
  // This list is the body plus the stock and tuned bumpers, hidden ones included, so a tuned
  // bumper is already known to the changer before it is first shown.
  changer->allMeshes = {hull, cabin, hood, doorPanel};
  changer->allMeshes.insert(changer->allMeshes.end(), bumpers.begin(), bumpers.end());
  changer->randomMaterialsPool = a.paints;
  changer->transparentMaterial = a.transparent;

  auto lights = gfx.AddComponent<Traffic::CarLights>();
  lights->shaderPropertyName = "_EmissionColor";
  lights->enabledColor = Engine::Color(1.0f, 0.95f, 0.7f, 1.0f);
  // Black emission adds no light, so a lamp that is off shows just its plain material.
  lights->disabledColor = Engine::Color::black();
  for (float side : {-1.0f, 1.0f}) {
    lights->lights.push_back(Shape(gfx, side < 0 ? "Headlight_L" : "Headlight_R",
                                   Vector3(side * s.x * 0.35f, floor + 0.6f, front), a.MeshOf(kind, "Headlight"), a.lamp));
  }
  // A single beam in the middle serves both lamps. Its object starts inactive, so it has to be
  // activated as well as played.
  auto beam = Effect(gfx, "HeadlightBeam", Vector3(0.0f, floor + 0.6f, front + 0.2f));
  beam->gameObject()->SetActive(false);
  lights->headLightsVfx = {beam};

  auto vfx = gfx.AddComponent<Traffic::CarVfxHolder>();
  vfx->trailVfx = {Effect(gfx, "Trail", Vector3(0.0f, floor, -front))};
  vfx->exhaustVfx = {Effect(gfx, "Exhaust", Vector3(s.x * 0.3f, floor + 0.2f, -front - 0.1f))};

  auto animator = gfx.AddComponent<Traffic::CarAnimator>();
  animator->door = door->transform();
  // The animator sits on the pivot object, not on the panel, so its clips move the door around the
  // hinge.
  animator->doorAnimator = door->AddComponent<Engine::Animator>();
  animator->doorAnimator->SetRuntimeAnimatorController(DoorController());
  animator->hood = hoodGo->transform();
  animator->hoodOpenAnimPreset.rotation = Vector3(-60.0f, 0.0f, 0.0f);
  animator->hoodOpenAnimPreset.duration = 0.5f;
  // Zero is the rotation the hood was built with, so closing brings it back to its first pose.
  animator->hoodCloseAnimPreset.rotation = Vector3(0.0f);
  animator->hoodCloseAnimPreset.duration = 0.5f;

  auto audio = gfx.AddComponent<Traffic::CarAudio>();
  audio->doors = door->transform();
  audio->hood = hoodGo->transform();
  // The clips are paired by how the action sounds: getting in plays a door closing, getting out a
  // door opening.
  audio->enterSounds = {Sound("car_door_close_1"), Sound("car_door_close_2")};
  audio->exitSounds = {Sound("car_door_open_1"), Sound("car_door_open_2")};
  audio->openHoodSounds = {Sound("car_hood_open")};
  audio->closeHoodSounds = {Sound("car_hood_close")};

  // The car found its looks before they were there.
  car->OnValidate();
}

// Gives two templates times two bumper pairs, four entries in all. The keys are built exactly as
// in BuildCarLooks; if one side changed its part names, the pairs would no longer match the meshes
// on the cars.
std::vector<CarTuningMesh> CarTuningMeshes() {
  std::vector<CarTuningMesh> meshes;
  for (size_t kind = 0; kind < std::size(kTemplateNames); ++kind) {
    for (const CarTuningPart& p : kCarTuningParts)
      meshes.push_back({Assets().MeshOf(kind, ToString(p.stock)), Assets().MeshOf(kind, ToString(p.tuned))});
  }
  return meshes;
}

namespace {

// The name serves as both asset key and material name, so each preset needs its own. The shader
// property names are set before `fill` runs, which leaves `fill` free to override them.
Ptr<Traffic::CarPaintPreset> Preset(const std::string& name, const std::function<void(Traffic::CarPaintPreset&)>& fill) {
  auto& preset = ContentAssets::Current().Get<Traffic::CarPaintPreset>("Cars/" + name, [&](Traffic::CarPaintPreset& p) {
    p.material = Material::Create(name);
    p.baseColorProperty = "_BaseColor";
    p.paintColorProperty = "_PaintColor";
    p.paintValueProperty = "_PaintValue";
    p.dirtColorProperty = "_DirtColor";
    p.dirtValueProperty = "_DirtValue";
    p.specularValueProperty = "_Smoothness";
    fill(p);
  });
  return Ptr<Traffic::CarPaintPreset>(&preset);
}

}  // namespace

std::vector<Ptr<Traffic::CarPaintPreset>> CarPaintPresets() {
  std::vector<Ptr<Traffic::CarPaintPreset>> presets;
  const std::pair<const char*, Engine::Color> colours[] = {{"Paint_Red", Engine::Color(0.8f, 0.1f, 0.1f, 1.0f)},
                                                           {"Paint_Blue", Engine::Color(0.1f, 0.3f, 0.8f, 1.0f)},
                                                           {"Paint_Black", Engine::Color(0.05f, 0.05f, 0.05f, 1.0f)}};
  for (const auto& [name, colour] : colours) {
    presets.push_back(Preset(std::string("PaintPreset_") + name, [colour](Traffic::CarPaintPreset& p) {
      // The old paint fades under the new colour; no dirt.
      p.paintColor = colour;
      // The paint value runs from 0 to 1 while smoothness rises from 0.2 to 0.8, so the new colour
      // gains its shine as it appears.
      p.paintStartValue = 0.0f;
      p.paintEndValue = 1.0f;
      p.dirtStartValue = 0.0f;
      p.dirtEndValue = 0.0f;
      p.specularStartValue = 0.2f;
      p.specularEndValue = 0.8f;
    }));
  }
  return presets;
}

std::vector<Ptr<Traffic::CarPaintPreset>> CarWashPresets() {
  return {Preset("WashPreset_Dirty", [](Traffic::CarPaintPreset& p) {
    // The car arrives dusty and leaves clean and shining.
    p.dirtColor = Engine::Color(0.45f, 0.35f, 0.25f, 1.0f);
    p.dirtStartValue = 1.0f;
    p.dirtEndValue = 0.0f;
    // The paint value stays at 0 throughout, so washing leaves the colour alone and no paintColor
    // needs setting here.
    p.paintStartValue = 0.0f;
    p.paintEndValue = 0.0f;
    p.specularStartValue = 0.1f;
    p.specularEndValue = 0.9f;
  })};
}

}  // namespace Content
