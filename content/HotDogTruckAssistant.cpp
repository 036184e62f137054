/*
 * Builds the spots where assistants are hired, along with the templates, stats and data those
 * assistants are made from. RegisterTruckAssistants files templates and stats under fixed keys,
 * and Kind later looks the template up by the same key, so registration has to come before a spot
 * is built. BuildTruckAssistantSpot gathers the truck's seats and grill into a description, and
 * BuildAssistantSpot turns such a description into a spawner. Payment then reaches the spawner
 * through a handler on the spend area's onComplete.
 */
#include "content/HotDogTruckAssistant.h"

#include <string>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantCarrierBehavior.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Characters/Assistants/AssistantMultiitemsCarrierBehavior.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckProduceMachine.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/AssistantStatsHolder.h"

namespace Content {

using Core::Characters::CharacterType;
using Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

constexpr const char* kDefaultStats = "Characters/H1_AssistantStats_Default";
constexpr const char* kRvStats = "Characters/H1_AssistantStats_Rv";

// A walking assistant: agent, mover, body with a stack of `stackCells`, its behaviour and itself.
template <class Behavior>
void BuildAssistant(GameObject& root, const char* name, int stackCells) {
  // Both kinds share this build; they differ in name, behaviour type and stack size, which is 2
  // cells for the default kind and 3 for the Rv kind.
  root.SetName(name);
  auto agent = root.AddComponent<Engine::NavMeshAgent>();
  agent->radius = 0.35f;
  agent->height = 2.0f;
  root.AddComponent<Core::Characters::Actors::ActorMover>();
  BuildCustomerBody(root, stackCells);
  root.AddComponent<Behavior>();
  root.AddComponent<Core::Characters::Assistants::Assistant>();
}

// The transfer zones of a holder take assistants too.
void AdmitAssistants(Core::InteractableItems::ItemHolderBase* holder) {
  // The cast gives null both for a null holder and for one that is not an ItemHolder, so callers
  // may pass either and it is skipped.
  auto* withZones = dynamic_cast<Core::InteractableItems::ItemHolder*>(holder);
  if (!withZones) return;
  // The flag is or-ed in, so characters already admitted stay admitted and a holder listed twice
  // ends up the same.
  for (const auto& zone : withZones->InteractableAreas())
    if (zone) zone->interactableCharacters = zone->interactableCharacters | CharacterType::Assistant;
}

AssistantData& Kind(const char* id, Core::Spawners::AssistantType type, const char* templateKey, const char* stats,
                    float speed, const char* description) {
  // The lambda captures pointers, not text, so the strings passed in must live at least until the
  // data has been filled.
  return ContentAssets::Current().Get<AssistantData>(id, [=](AssistantData& data) {
    data.assistantType = type;
    data.description = description;
    data.speedMultiplier = speed;
    data.assistantTemplate = Engine::Template::Find(templateKey);
    data.assistantStatsReference = Engine::Assets::AssetReferenceT<AssistantStatsHolder>(stats);
  });
}

}  // namespace

void RegisterTruckAssistants() {
  Engine::Template::Register(kTruckAssistantDefault, [](GameObject& root) {
    BuildAssistant<Core::Characters::Assistants::AssistantCarrierBehavior>(root, "Assistant_Default", 2);
  });
  Engine::Template::Register(kTruckAssistantRv, [](GameObject& root) {
    BuildAssistant<Core::Characters::Assistants::AssistantMultiitemsCarrierBehavior>(root, "Assistant_Rv", 3);
  });
  Engine::Assets::AssetRegistry::RegisterDataAsset<AssistantStatsHolder>(kDefaultStats, [](AssistantStatsHolder& stats) {
    stats.SetName("H1_AssistantStats_Default");
  });
  Engine::Assets::AssetRegistry::RegisterDataAsset<AssistantStatsHolder>(kRvStats, [](AssistantStatsHolder& stats) {
    stats.SetName("H1_AssistantStats_Rv");
    // The default kind sets no speed of its own and keeps the value AssistantStatsHolder starts
    // with.
    stats.defaultMoveSpeed = 1.2f;
  });
}

Ptr<Core::Spawners::AssistantSpawner> BuildAssistantSpot(GameObject& parent, Vector3 at, Core::Businesses::SpendArea& area,
                                                        const AssistantSpotDesc& desc) {
  // `at` is a scene position while Child takes an offset: a spot at (5, 0, 3) under a parent at
  // (2, 0, 1) gets (3, 0, 2).
  auto go = Child(desc.id, parent, at - parent.transform()->position());
  // Kept inactive until its fields are filled, so the spawner does not wake with an empty id or
  // empty lists.
  go->SetActive(false);
  auto spot = go->AddComponent<Core::Spawners::AssistantSpawner>();
  spot->uniqueID = desc.id;
  for (auto* place : desc.places)
    if (place) spot->workInteractablePlaces_Editor.emplace_back(place);
  for (auto* supply : desc.supplies)
    if (supply) spot->workItemsSpawners_Editor.emplace_back(supply);
  // Null entries need no test here, as AdmitAssistants skips them.
  for (auto* holder : desc.holders) AdmitAssistants(holder);
  // A std::string is needed for the joins below, since two C strings cannot be added.
  const std::string prefix = desc.kindsPrefix;
  spot->assistantsData = {
      Ptr<AssistantData>(&Kind((prefix + "_AssistantData_Default").c_str(), Core::Spawners::AssistantType::Default,
                               kTruckAssistantDefault, kDefaultStats, 1.0f, desc.defaultDescription)),
      Ptr<AssistantData>(&Kind((prefix + "_AssistantData_Rv").c_str(), Core::Spawners::AssistantType::Rv, kTruckAssistantRv,
                               kRvStats, 1.3f, desc.rvDescription)),
  };
  spot->spawnSounds = {Audio::AudioKey::Room_Building_1};
  go->SetActive(true);
  // The handler keeps its own Ptr because the local one is gone by the time the area is paid, and
  // tests it before use.
  Ptr<Core::Spawners::AssistantSpawner> hire = spot;
  area.onComplete.Add([hire] {
    if (hire) hire->ActivateAssistant();
  });
  return spot;
}

Ptr<Core::Spawners::AssistantSpawner> BuildTruckAssistantSpot(GameObject& parent, Vector3 at, Core::Businesses::SpendArea& area,
                                                             Core::Interactable::HotDogTruckProduceMachine& grill,
                                                             const std::vector<Core::Interactable::HotDogTruckSitPlace*>& seats) {
  AssistantSpotDesc desc{.id = kTruckAssistantSpot,
                         .kindsPrefix = "H1",
                         .defaultDescription = "Carries hot dogs to the tables",
                         .rvDescription = "Faster, and carries three at once"};
  for (auto* seat : seats) {
    // A null seat is left out altogether; a seat without an items holder still counts as a work
    // place.
    if (!seat) continue;
    // A carrier hands the order over where the hero does: in the plate's transfer zone.
    if (!seat->assistantPoint && seat->itemsHolder && !seat->itemsHolder->itemsProviders.empty()) {
      // Reached when the seat has no point yet and has at least one provider, which makes front()
      // valid; a point set earlier is kept.
      auto& zone = *seat->itemsHolder->itemsProviders.front()->gameObject();
      seat->assistantPoint = Child(seat->gameObject()->name() + " AssistantPoint", zone)->transform();
    }
    // This may add a null holder, which AdmitAssistants later passes over.
    desc.holders.push_back(seat->itemsHolder.get());
    desc.places.push_back(seat->gameObject());
  }
  // The grill plays two parts: its holder's zones must admit assistants, and its object is the
  // supply they carry from.
  desc.holders.push_back(grill.SpawnedItemsHolder());
  desc.supplies.push_back(grill.gameObject());
  return BuildAssistantSpot(parent, at, area, desc);
}

}  // namespace Content
