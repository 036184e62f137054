#pragma once
// The post office's intake at the dock road. It calls a parcel truck only when the shelves it
// supplies have room for the whole load, fills the truck with parcels for a random choice of the
// empty shelf slots, and lets characters unload it through its transfer point; an empty truck
// closes, waits and drives off, and the shelves are checked again.
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/GenerateTrackPart.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"
#include "game/Core/TrafficSystem/ITrackSpawner.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

namespace Core::Locations::PO_PostOffice {

class ColorParcelItemSpawner : public Engine::Behaviour,
                               public Core::Interactions::IItemSpawner,
                               public Core::TrafficSystem::ITrackSpawner {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  // Re-checks come this many seconds after their trigger, drawn uniformly, both ends included.
  static constexpr float kRecheckMinDelay = 1.0f;
  static constexpr float kRecheckMaxDelay = 5.0f;

  Engine::Ptr<Core::IBuildedCallbackOwner> buildedCallbackOwner;
  Engine::Ptr<Core::UI::ProgressBarCounter> progressBarCounter;
  // Gives parcels from the docked truck to a character in its area.
  Engine::Ptr<Core::InteractableItems::ItemProvider> itemsProvider;
  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<Core::TrafficSystem::PathCreator> pathCreator;
  Engine::Ptr<Core::TrafficSystem::PathNode> enterNode;
  Engine::Ptr<Core::TrafficSystem::PathNode> exitNode;
  Engine::Ptr<Core::Generation::String_WeightedGenerator> trackPrefabGenerator;
  std::vector<GenerateTrackPart> trackPrefabSettings;
  std::vector<Engine::Ptr<::ItemData>> posibleItemToSpawn;
  bool manualSpawn = false;
  float cartLeaveDelay = 1.0f;
  std::vector<Engine::Ptr<Core::InteractableItems::ItemHolder>> controllItemsHolder;

  Engine::Ptr<ParcelTrack> currentControllTrack;
  Engine::Template nextCarToSpawn;

  Engine::Event<> OnTrackArrived;

  // IItemSpawner
  ItemHolderBase* SpawnedItemsHolder() const override { return spawnedItemsHolder_.get(); }
  const std::unordered_set<ItemType>& SpawnedItem() const override { return spawnedItem_; }
  bool IsEmpty() const override;
  Engine::Event<Core::Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return onItemSpawned_; }
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  // ITrackSpawner
  bool ManualSpawn() const override { return manualSpawn; }
  // Calls a truck when there is none and the active shelves have room for its whole load.
  void TryToSpawnCar() override;

  // The current truck's doors and sounds, for scene events.
  void OpenDoor();
  void CloseDoor();
  void ParkingOut();
  void TruckOut();

  // The empty slots of the next truck's cargo space.
  int NextCarCapacity() const { return nextCarCapacity_; }
  // Empty slots over the shelves that are active and enabled.
  int ShelvesRoom() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ChooseNextTrack();
  void SpawnTrack();
  // One kind per empty slot of the active shelves, each from its shelf's filter, shuffled; the
  // order repeats the list to `count` entries.
  std::vector<ItemType> FormOrder(int count) const;
  void FillTrack(ItemHolderBase& cargo, const std::vector<ItemType>& order);
  void Track_OnArrived();
  void Leave();
  void Track_OnRoadEnd();
  void ScheduleRecheck();
  void SubscribeCargo();
  void UnsubscribeCargo();
  void RefreshCounter(bool withShake);

  void Building_OnBuild(Core::IBuildedCallbackOwner* owner);
  void Shelf_OnItemChanged(ItemHolderBase* holder, Item* item);
  void Cargo_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void Cargo_OnLastItemRemoved(ItemHolderBase* holder, Item* item);

  std::unordered_set<ItemType> spawnedItem_;
  Engine::Event<Core::Interactions::IItemSpawner*, ItemType> onItemSpawned_;
  Engine::Ptr<ItemHolderBase> spawnedItemsHolder_;
  Engine::Ptr<ItemHolderBase> subscribedCargo_;
  std::vector<Engine::Ptr<Core::InteractableItems::ItemHolder>> subscribedShelves_;
  Engine::Ptr<Core::IBuildedCallbackOwner> subscribedBuilding_;
  int nextCarCapacity_ = 0;
};

}  // namespace Core::Locations::PO_PostOffice
