#pragma once
// The car service's part changes: a battery change through the charger and an engine swap with
// new spark plugs in the repair bay, a tyre change and a tuning line (the tuning and painting
// machines) and a spoiler the player fits in the lift bay. Each comes with a spend area that
// builds its equipment; until it is paid the bays keep the chains they had.
#include <string>
#include <vector>

#include "engine/core/Core.h"

class ItemData;
namespace Core {
class Room;
}
namespace Core::Businesses {
class RoomsController;
}
namespace Core::CarService {
class CarServicePlace;
}

namespace Content {

// The spend areas, in the order they open (after the repair bay's upgrade).
inline constexpr const char* kCarAreaBattery = "CS_SA_Battery";
inline constexpr const char* kCarAreaEngine = "CS_SA_Engine";
inline constexpr const char* kCarAreaTires = "CS_SA_Tires";
inline constexpr const char* kCarAreaTuning = "CS_SA_Tuning";
inline constexpr const char* kCarAreaSpoiler = "CS_SA_Spoiler";

// Object names a player (and a test) finds the equipment by.
inline constexpr const char* kCarBatteryCharger = "BatteryCharger";
inline constexpr const char* kCarTuningMachine = "TuningMachine";
inline constexpr const char* kCarPaintingMachine = "PaintingMachine";
inline constexpr const char* kCarTireShelf = "TireShelf";
inline constexpr const char* kCarTireTrash = "TireTrash";
inline constexpr const char* kCarEngineShelf = "EngineShelf";
inline constexpr const char* kCarSparkPlugShelf = "SparkPlugShelf";
inline constexpr const char* kCarSpoilerShelf = "SpoilerShelf";

// The chains the part changes add, by id.
inline constexpr const char* kCarChainBattery = "Battery";
inline constexpr const char* kCarChainEngine = "EngineSwap";
inline constexpr const char* kCarChainTires = "Tires";
inline constexpr const char* kCarChainTuning = "Tuning";
inline constexpr const char* kCarChainSpoiler = "Spoiler";

// Registers the item kinds the part changes hand around.
void RegisterCarServiceParts();

// What BuildCarServiceParts made, for the location to list and for its areas.
struct CarServiceParts {
  struct Unlock {
    const char* area;
    Engine::Ptr<Core::Room> room;
    Core::CarService::CarServicePlace* bay;
    std::vector<std::string> chains;
  };
  std::vector<Unlock> unlocks;
  std::vector<Engine::Ptr<Core::Room>> Rooms() const;
};
// The part chains on the two bays (before the bays wake, so that they know every chain's states)
// and their equipment in rooms under `site`.
CarServiceParts BuildCarServiceParts(Engine::GameObject& site, Core::CarService::CarServicePlace& repairBay,
                                     Core::CarService::CarServicePlace& liftBay);
// The spend areas under `progress`: each builds its room and lets its bay draw the new chains as
// well as the ones it had.
void BuildCarServicePartsAreas(Engine::GameObject& progress, const CarServiceParts& parts);

// The item kinds' data assets of the current world.
ItemData& CarBatteryOldItemData();
ItemData& CarBatteryNewItemData();
ItemData& CarTireOldItemData();
ItemData& CarTireNewItemData();
ItemData& CarBumperOldItemData();
ItemData& CarBumperRawItemData();
ItemData& CarBumperNewItemData();

}  // namespace Content
