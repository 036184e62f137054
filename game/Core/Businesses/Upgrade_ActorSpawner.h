#pragma once
// Brings the workers or customers that belong to a piece of equipment as it levels up, or as a
// room or stuff builder is built: each pass adds, per template, the difference between the count
// of the level and the actors it has brought so far, and sends each to a free slot of its places.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/ISupportUpgradableStyle.h"
#include "game/Core/Businesses/UpgradableNode.h"
#include "game/Core/Businesses/UpgradeReactionSource.h"
#include "game/Core/Characters/Actors/IActorSpawner.h"

namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Interactable {
class InteractablePlace;
}

namespace Core {

class IBuildedCallbackOwner;
class RoomBuilder;
class StuffBuilder;
class UpgradableStuff;

class Upgrade_ActorSpawner : public Engine::Behaviour, public ::Core::Spawners::IActorSpawner {
 public:
  enum class EventSender { UpgradableStuff = 0, RoomBuilder = 1, StuffBuilder = 2 };

  struct ActorTemplate {
    // An object template carrying an Actor.
    Engine::Template actor;
    // How many actors of the template the equipment has at this level.
    int Count = 0;
  };
  struct StuffUpgradeStyleData : ISupportUpgradableStyle {
    StyleType Style = StyleType::None;
    std::vector<ActorTemplate> Actors;
    std::vector<Engine::Ptr<Interactable::InteractablePlace>> Places;
    StyleType StyleKey() const override { return Style; }
  };
  struct StylizedSpawnPoint : ISupportUpgradableStyle {
    StyleType Style = StyleType::None;
    std::vector<Engine::Ptr<Engine::Transform>> Points;
    StyleType StyleKey() const override { return Style; }
  };

  // The source of level and style of every lookup.
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<RoomBuilder> roomBuilder;
  Engine::Ptr<StuffBuilder> stuffBuilder;
  EventSender eventSender = EventSender::UpgradableStuff;
  // Actors do not walk: their agent is off and they enter their slot at once.
  bool ignoreNavMesh = false;
  float delay = 0.0f;
  std::vector<UpgradableNode<StuffUpgradeStyleData>> upgrades;
  std::vector<UpgradableNode<StylizedSpawnPoint>> stylizedSpawnPoints;
  Engine::Ptr<Engine::Transform> spawnPointsParent;
  std::vector<Engine::Ptr<Engine::Transform>> spawnPoints;

  // Every actor brought so far, by template key, kept across passes for the life of the spawner.
  std::map<std::string, std::vector<Engine::Ptr<::Core::Characters::Actors::Actor>>> spawnedActors;

  static constexpr const char* kNoSlotsLog = "Something went wrong.. No slots for spawned actor. Actor will be destroyed.";

  Engine::Event<::Core::Characters::ICharacter*>& OnActorSpawned() override { return onActorSpawned; }
  bool IsRoomBuilderSender() const { return eventSender == EventSender::RoomBuilder; }
  bool IsStuffBuilderSender() const { return eventSender == EventSender::StuffBuilder; }
  // Authoring aid: the children of spawnPointsParent.
  void CollectSpawnPoints();

  // Starts a pass with the entry of the equipment's level and style, when there is one.
  void StartSpawnActors();
  // The passes still running.
  size_t RunningPasses() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine SpawnActors(std::shared_ptr<StuffUpgradeStyleData> data, int level, StyleType style);
  void Dispatch(::Core::Characters::Actors::Actor& actor, const StuffUpgradeStyleData& data);
  void UpgradableStuff_OnStuffDisplayed(bool shown);
  void Builder_OnBuild(IBuildedCallbackOwner* owner);

  Engine::Event<::Core::Characters::ICharacter*> onActorSpawned;
  UpgradeReactionSource source_;
  // The passes run on the shared routine host; they are stopped with the spawner.
  std::vector<Engine::RoutineHandle> passes;
};

}  // namespace Core
