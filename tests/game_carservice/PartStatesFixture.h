/*
 * Builds car templates, spawns a default car from the pool for each test and records what a state
 * publishes. SpawnCar asks ServicedCarTemplate for a cached template, whose builder calls
 * BuildServicedCar to put the parts from Spots() on a base car. Listen connects a state to
 * `completedAt` and `events`, which tests compare with expected times and strings. Templates and
 * part kinds are static and outlive a single test, whereas the car pointer and the records belong
 * to one fixture object.
 */
#pragma once
// Parts for the tests of the states that fit, take out and change a car's parts: a serviced car
// (engine, battery, spoiler, front bumpers old and new, four wheels, each part showing a mesh of its
// own), item kinds with pooled templates, holders with an area, bars and a completion clock.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include "../game_traffic/CarLooksFixture.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Item_ChangableMeshBehavior.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace PartStates {

using Core::CarService::CarServiceState;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::Items::ItemSpawner;
using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarPart;
using Engine::Vector3;
using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

// `at` is set as a local position, yet tests compare it with world positions; that works because
// SpawnCar puts the car at the origin without rotation.
struct PartSpot {
  const char* name;
  ItemType kind;
  Vector3 at;
};

// Where the parts sit on the car standing at the origin, facing +Z.
inline const std::vector<PartSpot>& Spots() {
  // Order matters for the wheels: BuildServicedCar keeps the first ones, so a car with two wheels
  // has WheelFL and WheelFR.
  static const std::vector<PartSpot> spots = {
      {"EnginePart", ItemType::Engine, Vector3(0.0f, 0.8f, 1.5f)},
      {"BatteryPart", ItemType::Battery, Vector3(0.4f, 0.9f, 1.2f)},
      {"SpoilerPart", ItemType::Spoiler, Vector3(0.0f, 1.3f, -2.0f)},
      {"BumperOldPart", ItemType::BumperFrontOld, Vector3(0.1f, 0.5f, 2.2f)},
      {"BumperNewPart", ItemType::BumperFrontNew, Vector3(0.2f, 0.5f, 2.2f)},
      {"WheelFL", ItemType::Wheel, Vector3(-0.9f, 0.4f, 1.4f)},
      {"WheelFR", ItemType::Wheel, Vector3(0.9f, 0.4f, 1.4f)},
      {"WheelRL", ItemType::Wheel, Vector3(-0.9f, 0.4f, -1.4f)},
      {"WheelRR", ItemType::Wheel, Vector3(0.9f, 0.4f, -1.4f)},
  };
  return spots;
}

// Owns the ItemData that car parts refer to by raw pointer. Clearing the map between tests would
// leave those pointers dangling in cars that still exist.
inline std::map<ItemType, std::shared_ptr<ItemData>>& PartKinds() {
  static std::map<ItemType, std::shared_ptr<ItemData>> kinds;
  return kinds;
}

// The looking car with the serviced parts; `leaveOut` names a kind the template does not have.
inline void BuildServicedCar(Engine::GameObject& root, ItemType leaveOut, int wheels) {
  // Comes first because the Car component and its gfx object, both read right after, are taken
  // from this base car.
  CarLooksFixtures::BuildLookingCar(root);
  auto car = root.GetComponent<Car>();
  auto gfx = car->gfx->gameObject();
  // Only the parts below: the looking car's own engine and wheels go.
  for (const auto& part : gfx->GetComponentsInChildren<CarPart>(true)) Engine::Object::DestroyImmediate(part->gameObject());
  int wheelCount = 0;
  for (const auto& spot : Spots()) {
    // With the default None, which no spot uses, nothing is skipped here. Leaving out Wheel drops
    // all four, whatever `wheels` says.
    if (spot.kind == leaveOut) continue;
    // The short circuit makes the counter grow for wheels only. With wheels = 3, the fourth raises
    // it to 4 > 3 and WheelRR is skipped; 0 leaves no wheels.
    if (spot.kind == ItemType::Wheel && ++wheelCount > wheels) continue;
    auto go = CarLooksFixtures::Child(*gfx, spot.name);
    go->transform()->SetLocalPosition(spot.at);
    // A reference into the map, so a kind created on first use is kept for later cars. All four
    // wheels share one ItemData.
    auto& kind = PartKinds()[spot.kind];
    if (!kind) kind = CarLooksFixtures::Item(spot.kind);
    auto filter = go->AddComponent<Engine::MeshFilter>();
    // A new mesh for each part gives it a distinct pointer, so tests can tell by address whose
    // look a part or an item wears.
    filter->sharedMesh = std::make_shared<Engine::Mesh>();
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Rendering::Material::Create(std::string(spot.name) + "Mat"));
    go->AddComponent<Core::Interactable::MeshHolder>();
    go->AddComponent<CarPart>()->itemData = kind.get();
  }
}

inline const Engine::Template& ServicedCarTemplate(ItemType leaveOut = ItemType::None, int wheels = 4) {
  // One template for each pair of left-out kind and wheel count. Equal arguments return the same
  // Template object, and it stays valid until the program ends.
  static std::map<std::pair<int, int>, std::unique_ptr<Engine::Template>> templates;
  auto& slot = templates[{static_cast<int>(leaveOut), wheels}];
  if (!slot) {
    // The name carries both halves of the key, so different shapes get different names. The lambda
    // copies its arguments because the template keeps it after this call's parameters are gone.
    slot = std::make_unique<Engine::Template>(
        "Test/ServicedCar" + std::to_string(static_cast<int>(leaveOut)) + "_" + std::to_string(wheels),
        [leaveOut, wheels](Engine::GameObject& root) { BuildServicedCar(root, leaveOut, wheels); });
  }
  return *slot;
}

// The test framework creates a new fixture object for each test, so the vectors start empty.
// Within a test they only grow, and a test that checks in stages clears them itself.
class PartStateTest : public TestSupport::WorldTest {
 protected:
  // Not owned here; Part() and Wheels() fall back to it when no other car is passed.
  Car* car = nullptr;
  std::vector<double> completedAt;
  std::vector<std::string> events;

  void SetUp() override {
    WorldTest::SetUp();
    // Seeded before the first spawn, so random draws from this generator during spawning repeat
    // from run to run.
    Engine::Random::InitState(11);
    car = SpawnCar();
  }

  Car* SpawnCar(ItemType leaveOut = ItemType::None, int wheels = 4, const std::string& name = "") {
    Car* spawned = Engine::Pool::Spawn<Car>(ServicedCarTemplate(leaveOut, wheels), Vector3(0.0f), Engine::Quat::identity).get();
    spawned->Init();
    // The name ends up in the text built by Missing(), so it must be set before a state writes its
    // line about this car.
    if (!name.empty()) spawned->gameObject()->SetName(name);
    return spawned;
  }

  CarPart* Part(ItemType kind, Car* of = nullptr) const { return (of ? of : car)->Assembly()->GetCarPart(kind); }
  std::vector<CarPart*> Wheels(Car* of = nullptr) const { return (of ? of : car)->Assembly()->GetCarParts(ItemType::Wheel); }
  // Dereferences the part unchecked, so ask only for a kind the car has.
  static std::shared_ptr<Engine::Mesh> MeshOf(CarPart* part) { return part->meshHolder->MeshFilter()->sharedMesh; }

  // A kind of item with a pooled template; `look` gives it a changeable-mesh part.
  static void Kind(ItemData& data, ItemType type, const std::string& key, bool look = false) {
    if (!look) {
      TestSupport::DefineItemKind(data, {.type = type, .key = key, .icon = key + "_icon"});
      return;
    }
    data.type = type;
    data.icon = Engine::Rendering::Sprite::Create(key + "_icon", Engine::Rect(0, 0, 1, 1));
    // `type` is captured by value because the template keeps the builder after Kind returns.
    data.itemTemplate = Engine::Template(key, [type](Engine::GameObject& root) {
      root.AddComponent<Item>()->SetType(type);
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
      auto meshObject = Engine::GameObject::Create("Mesh");
      meshObject->transform()->SetParent(root.transform(), false);
      auto filter = meshObject->AddComponent<Engine::MeshFilter>();
      filter->sharedMesh = std::make_shared<Engine::Mesh>();
      auto renderer = meshObject->AddComponent<Engine::MeshRenderer>();
      renderer->SetSharedMaterial(Engine::Rendering::Material::Create("own"));
      auto part = root.AddComponent<Core::InteractableItems::Items::Item_ChangableMeshBehavior>();
      // Behaviour, filter and renderer start out agreeing on the item's own mesh and material, so
      // a test can recognise a look taken from a car part.
      part->SetMesh(filter);
      part->SetMeshRenderer(renderer);
      part->SetMaterial(renderer->sharedMaterial());
    });
  }

  // A one-slot holder with an interactable area of its own, under `parent`.
  static Engine::Ptr<ItemHolder> HolderWithArea(const std::string& name, Engine::Transform* parent = nullptr) {
    auto holder = TestSupport::BuildItemHolder(name, 1, parent);
    auto provider = CarLooksFixtures::Child(*holder->gameObject(), name + "Area")->AddComponent<Core::InteractableItems::ItemProvider>();
    // The area sits on the provider's object, a child of the holder, so it follows when a state
    // moves the holder.
    provider->interactableArea = provider->gameObject()->AddComponent<Core::Interactions::InteractableArea>();
    // Leaves this as the holder's one provider, which is why AreaOf can simply take the first
    // area.
    holder->itemsProviders = {provider};
    return holder;
  }
  static Core::Interactions::InteractableArea* AreaOf(ItemHolder& holder) {
    auto areas = holder.InteractableAreas();
    return areas.empty() ? nullptr : areas.front().get();
  }
  // Whether the holder's area is shown once its show or hide animation is over (it lets 0.3 s pass).
  bool AreaShown(ItemHolder& holder) {
    // Time passes for everything else too, so a call in the middle of a timed sequence shifts
    // later checks by 0.3 s. A holder without an area counts as not shown.
    Advance(0.3);
    auto* area = AreaOf(holder);
    return area && area->gameObject()->activeSelf();
  }
  template <class Bar = Core::UI::ProgressBar>
  static Engine::Ptr<Bar> MakeBar(const std::string& name) {
    auto root = Engine::GameObject::Create(name);
    // Kept inactive until the bar's parts, and a counter's text, are attached, so the bar does not
    // start half built.
    root->SetActive(false);
    auto bar = root->template AddComponent<Bar>();
    TestSupport::BuildBarParts(*bar, {.name = name});
    // The assignment is compiled only for the counter type, so a plain bar needs no `counterText`
    // field.
    if constexpr (std::is_same_v<Bar, Core::UI::ProgressBarCounter>) {
      bar->counterText = CarLooksFixtures::Child(*root, name + "Count")->AddComponent<Engine::UI::Text>();
    }
    root->SetActive(true);
    return bar;
  }
  // The limit is strict: points 0.00005 apart count as near, points 0.001 apart do not.
  static bool Near(const Vector3& a, const Vector3& b) { return Engine::Distance(a, b) < 1e-4f; }

  // Records completions (time) and every carry need and completion as "need <kind>" / "done <kind>".
  template <class State>
  void Listen(State& state) {
    // Only the time is kept, so completions of several states in one test share one list. The
    // handlers capture the fixture, which must outlive any state that can still publish.
    state.OnStateComplete().Add([this](CarServiceState*, Car*) { completedAt.push_back(Engine::Time::timeAsDouble()); });
    // Checked at compile time, so Listen also accepts states without the two carry events; for
    // those only the completion time is recorded.
    if constexpr (std::is_base_of_v<Core::Interactions::INeedInteraction_Item, State>) {
      state.OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { events.push_back("need " + Describe(t)); });
      state.OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { events.push_back("done " + Describe(t)); });
    }
  }
  static std::string Describe(const ItemsCarrierTask& t) {
    // A null target gives "BatteryOld untargeted"; a target holder named "rack" would give
    // "BatteryOld to rack".
    return ToString(t.needItem) + (t.targetHolder ? " to " + t.targetHolder->gameObject()->name() : " untargeted");
  }
  double Now() const { return Engine::Time::timeAsDouble(); }
  // The line a state writes for a car that lacks the part.
  static std::string Missing(Car* c, const std::string& part) {
    // Logged compares the whole text, so punctuation and colour tags count. A car named "Bare" and
    // the part "engine" give "Something went wrong with car: Bare. Car hasn't engine." between the
    // tags.
    return "<color=red>Something went wrong with car: " + c->gameObject()->name() + ". Car hasn't " + part + ".</color>";
  }
  bool Logged(const std::string& text, const Engine::Object* context = nullptr) const {
    // Looks through the entries still in the log, so a test calls log.Clear() first when an older
    // line could match. A null context accepts an entry about any object; otherwise the entry must
    // refer to that same object, compared by address.
    for (const auto& e : log.entries()) {
      if (e.level == Engine::LogLevel::Info && e.text == text && (!context || e.context.get() == context)) return true;
    }
    return false;
  }
};

}  // namespace PartStates
