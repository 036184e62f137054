#pragma once
// The hospital's emergency entrance. Once its building is built, ambulances come one at a time:
// each drives in along its road, opens its doors and rolls a stretcher out with a lying patient,
// who waits in the pick-up holder as a carryable item. When the patient has been taken the
// stretcher rolls back, the ambulance drives off and the next one comes 1 to 5 s after it has gone.
// Nothing is saved.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/PO_PostOffice/GenerateTrackPart.h"
#include "game/Core/Locations/PO_PostOffice/ParcelTrack.h"
#include "game/Core/Locations/HS_Hospital/HS_StretcherEmergancy.h"

namespace Core::Locations::HS_Hospital {

class AmbulanceTrackSpawner : public Engine::Behaviour, public Core::Interactions::IItemSpawner {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;
  using Path = Core::Interactable::InteractionBehavior::Path_InteractionBehavior;

  // The ambulance is the post office's delivery vehicle; one template under the id the generator
  // draws.
  using ParcelTrack = ::Core::Locations::PO_PostOffice::ParcelTrack;
  using GenerateTrackPart = ::Core::Locations::PO_PostOffice::GenerateTrackPart;

  static constexpr float kMinRespawnDelay = 1.0f;
  static constexpr float kMaxRespawnDelay = 5.0f;

  // The scene object whose built events start the ambulances.
  Engine::Ptr<Engine::GameObject> buildedCallbackOwner_editor;
  // The kind a patient counts as while carried.
  ::ItemType generatedItem = ::ItemType::EmergancyCharacter;
  Engine::Ptr<Path> roadPath;
  Engine::Ptr<Path> revertRoadPath;
  Engine::Ptr<Path> stretcherPath;
  Engine::Ptr<Path> revertStretcherPath;
  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<Core::Spawners::ActorSpawner> actorSpawner;
  // Where the waiting patient lies as an item.
  Engine::Ptr<ItemHolderBase> charactersItemsHolder;
  // The pick-up area at the stretcher; the scene decides when it shows.
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<Core::Generation::String_WeightedGenerator> trackPrefabGenerator;
  std::vector<GenerateTrackPart> trackPrefabSettings;
  Engine::Template stretcherPrefab;

  Engine::Ptr<ParcelTrack> currentTrack;
  Engine::Ptr<HS_StretcherEmergancy> currentStretcher;

  // IItemSpawner, IAssistantInteractable.
  ItemHolderBase* SpawnedItemsHolder() const override { return charactersItemsHolder.get(); }
  // Always empty: the patient is announced by the chain, not offered as a kind.
  const std::unordered_set<::ItemType>& SpawnedItem() const override { return spawnedItem_; }
  bool IsEmpty() const override { return !charactersItemsHolder || charactersItemsHolder->IsEmpty(); }
  Engine::Event<Core::Interactions::IItemSpawner*, ::ItemType>& OnItemSpawned() override { return onItemSpawned_; }
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  // Calls an ambulance when the entrance is active and has none on the road.
  void TryToSpawnCar();
  // Announces the waiting patient's kind; nothing when no patient waits.
  void InvokeOnSpawned();

  // The current ambulance's doors and sounds.
  void OpenDoor();
  void CloseDoor();
  void ParkingOut();
  void TrackOut();

  // Editor check: a building object that is not built by anything is cleared.
  virtual void OnValidate();
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Template ChooseTrackPrefab() const;
  void SpawnStretcher();
  void SpawnPatient(HS_StretcherEmergancy& stretcher);
  void ScheduleTryToSpawnCar();
  // Moves `moved` along the path, then runs `next`; at once without a path or an object.
  void Follow(Path* path, Engine::Transform* moved, void (AmbulanceTrackSpawner::*next)());
  void BuildedCallbackOwner_OnBuild(Core::IBuildedCallbackOwner* owner);
  void Track_OnArrived();
  void Stretcher_OnRolledOut();
  void CharactersItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void Stretcher_OnRolledIn();
  void Track_OnGone();
  void UnsubscribeHolder();

  std::unordered_set<::ItemType> spawnedItem_;
  Engine::Event<Core::Interactions::IItemSpawner*, ::ItemType> onItemSpawned_;
  Engine::Ptr<Core::IBuildedCallbackOwner> buildedCallbackOwner_;
  Engine::Ptr<ItemHolderBase> subscribedHolder_;
  // The leg being driven: its path and the follower moving the ambulance or the stretcher.
  struct Leg {
    Engine::Ptr<Path> path;
    Engine::RoutineHandle routine;
  };
  Leg following_;
};

}  // namespace Core::Locations::HS_Hospital
