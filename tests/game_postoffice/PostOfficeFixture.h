#pragma once
// Small post office scenes: a dock road, truck templates with a cargo space and two doors, the
// building that starts the trucks, transfer points and a worker who carries a stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelTrack.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrackMoveController.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace PostOfficeTest {

using namespace Engine;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Items::Item;
using Core::Locations::PO_PostOffice::OutputParcelTrack;
using Core::Locations::PO_PostOffice::ParcelTrack;

class Building : public Behaviour, public Core::IBuildedCallbackOwner {
 public:
  Event<IBuildedCallbackOwner*>& OnBuildComplete() override { return complete; }
  Event<IBuildedCallbackOwner*>& OnBuildImmediately() override { return immediately; }
  void Finish() { complete.Invoke(this); }
  void FoundBuilt() { immediately.Invoke(this); }

  Event<IBuildedCallbackOwner*> complete;
  Event<IBuildedCallbackOwner*> immediately;
};

// The player with a stack and an income multiplier.
class Worker : public Behaviour,
               public Core::Characters::IInteractableObject,
               public Core::Characters::IItemHolderOwner,
               public Core::Characters::IStatsOwner,
               public Core::Characters::IIncomeMultiplierStatValue {
 public:
  Ptr<ItemHolderBase> stack;
  float income = 1.0f;
  Core::Characters::CharacterType Type() const override { return Core::Characters::CharacterType::Player; }
  GameObject* SceneObject() const override { return gameObject(); }
  ItemHolderBase* ItemsHolder() const override { return stack.get(); }
  Object* StatHolder() const override { return const_cast<Worker*>(this); }
  float IncomeMultiplier() const override { return income; }
};

// A road whose arrival piece backs from (0, 0, 12) to the dock at the origin and whose departure
// piece runs from the dock to (12, 0, 0), both relative to `at`.
struct Road {
  Ptr<Core::TrafficSystem::PathCreator> creator;
  Ptr<Core::TrafficSystem::PathNode> enter;
  Ptr<Core::TrafficSystem::PathNode> exit;
};

inline Ptr<Core::TrafficSystem::PathNode> RoadPiece(const std::string& name, Vector3 from, Vector3 to) {
  auto node = GameObject::Create(name)->AddComponent<Core::TrafficSystem::PathNode>();
  node->path = std::make_shared<SmoothPath>(std::vector<SmoothPath::Waypoint>{{from, 0.0f}, {to, 0.0f}});
  return node;
}

inline Road BuildRoad(const std::string& name, Vector3 at = Vector3(0.0f)) {
  Road road;
  road.enter = RoadPiece(name + " In", at, at + Vector3(0, 0, 12));
  road.exit = RoadPiece(name + " Out", at, at + Vector3(12, 0, 0));
  road.creator = GameObject::Create(name)->AddComponent<Core::TrafficSystem::PathCreator>();
  road.creator->startNode = road.enter;
  road.creator->endNode = road.exit;
  return road;
}

// A truck with `slots` cargo cells accepting `filter`, and doors whose open markers turn 90
// degrees about y.
template <class Truck>
Template TruckTemplate(const std::string& key, int slots, std::vector<ItemType> filter = {ItemType::Any}) {
  return Template(key, [slots, filter](GameObject& root) {
    root.AddComponent<Core::Locations::PO_PostOffice::ParcelTrackMoveController>();
    auto cargo = TestSupport::BuildItemHolder(root.name() + " Cargo", slots, root.transform());
    cargo->inputItemsFilter = filter;
    auto door = [&root](const std::string& side) {
      auto go = GameObject::Create(side + "Door");
      go->transform()->SetParent(root.transform(), false);
      auto marker = GameObject::Create(side + "Open");
      marker->transform()->SetParent(go->transform(), false);
      marker->transform()->SetLocalEulerAngles(Vector3(0, side == "Left" ? -90.0f : 90.0f, 0));
      return std::pair{Ptr<Transform>(go->transform()), Ptr<Transform>(marker->transform())};
    };
    auto [left, leftOpen] = door("Left");
    auto [right, rightOpen] = door("Right");
    auto truck = root.AddComponent<Truck>();
    truck->itemHolder = cargo;
    truck->leftDoor = left;
    truck->leftDoorOpenTarget = leftOpen;
    truck->rightDoor = right;
    truck->rightDoorOpenTarget = rightOpen;
  });
}

class PostOfficeScene : public TestSupport::WorldTest {
 protected:
  ItemData& Kind(ItemType type, const std::string& key) {
    kinds.push_back(std::make_unique<ItemData>());
    TestSupport::DefineItemKind(*kinds.back(), {.type = type, .key = key});
    return *kinds.back();
  }

  Ptr<Building> NewBuilding() { return GameObject::Create("Building")->AddComponent<Building>(); }

  // A transfer point of the given kind whose area admits the player when told. The area has an
  // object of its own: a hidden area switches its object off, which would end the point's flights.
  Ptr<ItemProvider> NewProvider(const std::string& name, ProviderType type) {
    auto go = GameObject::Create(name);
    go->SetActive(false);
    auto areaGo = GameObject::Create(name + " area");
    areaGo->transform()->SetParent(go->transform(), false);
    auto area = areaGo->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    auto provider = go->AddComponent<ItemProvider>();
    provider->interactableArea = area;
    provider->providerType = type;
    go->SetActive(true);
    return provider;
  }

  Ptr<Core::UI::ProgressBarCounter> NewCounter(const std::string& name) {
    auto counter = TestSupport::BuildBar<Core::UI::ProgressBarCounter>({.name = name});
    auto text = GameObject::Create(name + "_count");
    text->transform()->SetParent(counter->transform(), false);
    counter->counterText = text->AddComponent<UI::Text>();
    return counter;
  }

  Ptr<Worker> NewWorker(int cells) {
    auto worker = GameObject::Create("Hero")->AddComponent<Worker>();
    worker->stack = TestSupport::BuildCharacterItemHolder("Hero stack", cells, worker->transform());
    return worker;
  }

  static std::string CounterText(const Core::UI::ProgressBarCounter& counter) {
    return counter.counterText ? counter.counterText->text() : std::string();
  }
  static int Count(const ItemHolderBase& holder, ItemType kind) {
    int n = 0;
    for (const auto& item : holder.RealItems())
      if (item && item->Type() == kind) ++n;
    return n;
  }

  std::vector<std::unique_ptr<ItemData>> kinds;
};

}  // namespace PostOfficeTest
