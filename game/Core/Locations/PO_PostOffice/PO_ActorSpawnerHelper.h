#pragma once
// Hands each newly arrived customer the items it brings to the counter it is sent to first,
// chosen for that counter by a weighted part id.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Characters {
class ICharacter;
}

namespace Core::Locations::PO_PostOffice {

class PO_ActorSpawnerHelper : public Engine::Behaviour {
 public:
  struct AddItemsToActorGeneratePart {
    std::string partId;
    std::vector<Engine::Ptr<::ItemData>> addItems;
  };
  struct AddItemsDependsFromPlacePart {
    Engine::Ptr<Core::Interactable::InteractablePlace> place;
    // Optional: without it the first part is taken.
    Engine::Ptr<Core::Generation::String_WeightedGenerator> addItemsToActorGenerator;
    std::vector<AddItemsToActorGeneratePart> addItemsToActorGenerateParts;
  };

  std::vector<AddItemsDependsFromPlacePart> possibleAddItemsToActor;
  // The one on the same object unless authored.
  Engine::Ptr<Core::Spawners::AutoActorSpawn> autoActorSpawn;

  // The items of the place's chosen part into the customer's stack; nothing for a place without
  // an entry.
  void AddItemsToActor(Core::Characters::ICharacter* character, Core::Interactable::InteractablePlace* place);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AutoActorSpawn_OnActorHasTask(Core::Characters::ICharacter* character, Core::Interactable::InteractablePlace* place);

  Engine::Ptr<Core::Spawners::AutoActorSpawn> subscribed_;
};

}  // namespace Core::Locations::PO_PostOffice
