#pragma once
// The hot dog truck's first steps for a new player: the funnel's truck steps, the first order served
// with the customers held back, then the walk to the truck's completion.
#include "engine/core/Core.h"

namespace Core::Spawners {
class AutoActorSpawn;
}
namespace Core::InteractableItems {
class ItemHolder;
}
namespace Core::Interactable {
class HotDogTruckSitPlace;
}
namespace Core::Income {
class IncomeHolder;
}

namespace Content {

inline constexpr const char* kTruckTutorialSaveKey = "H1_HotDog_Truck_Tutorial";

// The list's object, carrying its TaskController; the scene's queue wakes and starts it after the
// objects it points at. `hotDogs` is the kitchen's output, `firstSeat` and `firstPile` the first table's.
Engine::Ptr<Engine::GameObject> BuildTruckTutorial(Core::Spawners::AutoActorSpawn& customers,
                                                   Core::InteractableItems::ItemHolder& hotDogs,
                                                   Core::Interactable::HotDogTruckSitPlace& firstSeat,
                                                   Core::Income::IncomeHolder& firstPile);

}  // namespace Content
