#pragma once
// The hot dog truck's first steps for a new player: the funnel's truck steps, guide lines to the
// truck's area and through the first order served with the customers held back, then the waits on
// the way to the truck's completion.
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
namespace Core::Businesses {
class SpendArea;
}
namespace Core {
class UpgradableStuff;
}
namespace Engine {
class Transform;
}

namespace Core::DoorsSystem {
class OneSideRotateDoor;
}

namespace Content {

inline constexpr const char* kTruckTutorialSaveKey = "H1_HotDog_Truck_Tutorial";

// What the list points at: the customers' spawner, the kitchen's output and where the hero takes
// from it, the first table's seat, pile, plate spot and upgradable piece, and the truck's own area.
struct TruckTutorialParts {
  Core::Spawners::AutoActorSpawn& customers;
  Core::InteractableItems::ItemHolder& hotDogs;
  Engine::Transform& hatchSpot;
  Core::Interactable::HotDogTruckSitPlace& firstSeat;
  Core::Income::IncomeHolder& firstPile;
  Engine::Transform& firstPlateSpot;
  Core::UpgradableStuff& firstTable;
  Core::Businesses::SpendArea& truckArea;
  // The wall across the way back to the city, and the door that swings it aside.
  Engine::GameObject& exitLocker;
  Core::DoorsSystem::OneSideRotateDoor& exitDoor;
};

// The list's object, carrying its TaskController; the scene's queue wakes and starts it after the
// objects it points at.
Engine::Ptr<Engine::GameObject> BuildTruckTutorial(const TruckTutorialParts& parts);

}  // namespace Content
