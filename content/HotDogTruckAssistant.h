#pragma once
// The hot dog truck's assistant hire spot: opened by its own spend area once the terrace is paid;
// its assistants carry hot dogs from the kitchen's hatch to the seats that order.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
}
namespace Core::Businesses {
class SpendArea;
}
namespace Core::Interactable {
class HotDogTruckProduceMachine;
class HotDogTruckSitPlace;
}
namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::Spawners {
class AssistantSpawner;
}

namespace Content {

inline constexpr const char* kTruckAreaAssistant = "H1_SA_Assistant";
inline constexpr const char* kTruckAssistantSpot = "H1_AssistantSpawner";
// The two kinds the spot offers: a single-item carrier, and a faster one that fills its hands first.
inline constexpr const char* kTruckAssistantDefault = "Characters/H1_Assistant_Default";
inline constexpr const char* kTruckAssistantRv = "Characters/H1_Assistant_Rv";

// Registers the assistants' templates and their stats assets.
void RegisterTruckAssistants();

// The hire spot at `at` under `parent`, working for `seats` from the kitchen's `grill`, opened when
// `area` is paid. The seats' and the hatch's transfer zones take assistants as well as the hero.
Engine::Ptr<Core::Spawners::AssistantSpawner> BuildTruckAssistantSpot(
    Engine::GameObject& parent, Engine::Vector3 at, Core::Businesses::SpendArea& area,
    Core::Interactable::HotDogTruckProduceMachine& grill, const std::vector<Core::Interactable::HotDogTruckSitPlace*>& seats);

// Any venue's hire spot `id` at `at` under `parent`, offering the two kinds above: its assistants
// work for `places` (objects publishing carry tasks) from `supplies` (objects with item spawners),
// and the transfer zones of `holders` take assistants as well as the hero. Opened when `area` is
// paid. The kinds' data are saved under `kindsPrefix` ("H1" gives "H1_AssistantData_Default").
struct AssistantSpotDesc {
  const char* id = "";
  const char* kindsPrefix = "";
  const char* defaultDescription = "";
  const char* rvDescription = "";
  std::vector<Engine::GameObject*> places;
  std::vector<Engine::GameObject*> supplies;
  std::vector<Core::InteractableItems::ItemHolderBase*> holders;
};
Engine::Ptr<Core::Spawners::AssistantSpawner> BuildAssistantSpot(Engine::GameObject& parent, Engine::Vector3 at,
                                                                 Core::Businesses::SpendArea& area,
                                                                 const AssistantSpotDesc& desc);

}  // namespace Content
