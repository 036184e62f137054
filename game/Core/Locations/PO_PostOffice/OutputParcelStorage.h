#pragma once
// A dispatch point of the post office. An empty outgoing truck backs to the dock; every packed
// parcel loaded into it adds to its fill and pays its price when it lands; when the fill reaches
// the truck's capacity the truck closes, pays a bonus for the full load and drives off, and the
// next one comes after a pause. Assistants get one carry job per empty cargo slot and kind.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelTrack.h"
#include "game/Core/Locations/PO_PostOffice/ParcelCostSettingsPart.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrackIncomeSettingsPart.h"
#include "game/Core/TrafficSystem/ITrackSpawner.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

namespace Core::Locations::PO_PostOffice {

class OutputParcelStorage : public Engine::Behaviour,
                            public Core::Interactions::INeedInteraction_Item,
                            public Core::TrafficSystem::ITrackSpawner {
 public:
  using Character = Core::Characters::IInteractableObject;
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  // The first truck comes this many seconds after the building is up, drawn uniformly.
  static constexpr float kFirstTruckMinDelay = 1.0f;
  static constexpr float kFirstTruckMaxDelay = 3.0f;
  // A full truck's bonus flies in this many times the pile's bills per payment.
  static constexpr int kFullTruckBillFactor = 3;

  // Carries the building whose completion starts the trucks.
  Engine::Ptr<Engine::GameObject> buildedCallbackOwner_editor;
  // Takes parcels from a character in its area into the docked truck.
  Engine::Ptr<Core::InteractableItems::ItemProvider> itemsProvider;
  Engine::Ptr<Core::Income::IncomeHolder> incomeHolder;
  Engine::Ptr<Core::UI::ProgressBarCounter> progressBarCounter;
  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<Engine::Transform> incomePoint;
  Engine::Ptr<Engine::Transform> fullIncomePoint;
  // A parcel's money starts at incomePoint when set, else at the parcel.
  bool selfIncomePoint = false;
  // The bonus starts at fullIncomePoint when set, else at this point.
  bool selfFullIncomePoint = false;
  Engine::Ptr<Core::TrafficSystem::PathCreator> pathCreator;
  Engine::Ptr<Core::TrafficSystem::PathNode> enterNode;
  Engine::Ptr<Core::TrafficSystem::PathNode> exitNode;
  Engine::Ptr<Core::Generation::String_WeightedGenerator> trackPrefabGenerator;
  std::vector<ParcelTrackIncomeSettingsPart> trackPrefabs;
  bool manualSpawn = false;
  std::vector<ParcelCostSettingsPart> carFillParcelSettings;
  // Between the doors closing and the bonus with the drive off.
  float cartLeaveDelay = 1.0f;
  // Whose income multiplier applies.
  Engine::Ptr<Character> lastInteractedObject;

  std::optional<ParcelTrackIncomeSettingsPart> currentTrackSettings;
  Engine::Ptr<OutputParcelTrack> currentControllTrack;
  Engine::Ptr<ItemHolderBase> controllHolder;
  // 0 .. the cargo's slot count.
  int carFillProggress = 0;
  bool isLeaving = false;
  // The carry jobs published for each cargo slot, by slot index.
  std::vector<std::vector<ItemsCarrierTask>> tasksMap;

  Engine::Event<> OnTrackArrived;
  // The truck kind's id.
  Engine::Event<std::string> OnTrackMoveEnd;
  Engine::Event<> OnLeaveStarted;
  Engine::Event<> OnLeaveFinished;

  // INeedInteraction_Item
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  // One job per empty cargo slot and filter kind; false without a truck or while inactive.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  // ITrackSpawner
  bool ManualSpawn() const override { return manualSpawn; }
  // Calls a truck when this point is active and enabled and has none.
  void TryToSpawnCar() override;
  virtual void SetLastInteractableObject(Character* character) { lastInteractedObject = character; }
  // Pays into the pile, times the income multiplier of the last character who loaded; a bill count
  // below 1 is the pile's own.
  virtual void AddIncome(uint64_t amount, const Engine::Vector3& startPosition, int billCount);

  // Sends the docked truck away at once, unless one is leaving already.
  void LeaveCarManual();
  bool TryGetTrack(Engine::Ptr<OutputParcelTrack>& track) const;
  bool TryGetTrackSettings(ParcelTrackIncomeSettingsPart& settings) const;
  // Lets go of the truck where it stands, its parcels inside, and hands out its fill (0 without a
  // truck); the money pile is cleared.
  void ClearTrack(int& fill);
  // Takes a truck at the dock at once with its kind and fill; refused when this point has a truck.
  bool SetCartImmediately(OutputParcelTrack* track, const ParcelTrackIncomeSettingsPart& settings, int fill);

  // The current truck's doors and sounds, for scene events.
  void OpenDoor();
  void CloseDoor();
  void ParkingOut();
  void TruckOut();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const ParcelCostSettingsPart* CostOf(ItemType kind) const;
  int SlotIndexOf(const Item* item) const;
  void BindTrack(OutputParcelTrack* track, const ParcelTrackIncomeSettingsPart& settings);
  void SpawnTrack();
  void Track_OnArrived();
  void RefreshCounter(bool withShake);
  void StopAccepting();
  // Every job of an empty cargo slot and wanted kind, with the slot's recorded list.
  void ForEachSlotJob(
      const std::function<void(std::vector<ItemsCarrierTask>& recorded, const ItemsCarrierTask& task)>& visit);
  void PublishJobs();
  void WithdrawAllJobs();
  void Leave();
  void DriveAway();
  void Track_OnRoadEnd();
  void SubscribeCargo();
  void UnsubscribeCargo();
  void Building_OnBuild(Core::IBuildedCallbackOwner* owner);
  void Cargo_OnItemAdded(ItemHolderBase* holder, Item* item);
  void Cargo_OnItemAvailable(ItemHolderBase* holder, Item* item);

  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
  Engine::Ptr<Core::IBuildedCallbackOwner> subscribedBuilding_;
  Engine::Ptr<ItemHolderBase> subscribedCargo_;
};

}  // namespace Core::Locations::PO_PostOffice
