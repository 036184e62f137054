#pragma once
// The car service's paint and wash bay east of the lift: a car is either painted, once four cans
// of paint stand in the booth's holder, or washed with water from the wash's stock, which asks to
// be kept filled. Beside it the shelves the paint cans and the water come from, and the hire spot
// whose assistants bring every bay of the service what its state asks for.
#include <cstdint>
#include <vector>

#include "content/CarServiceBays.h"
#include "content/Cars.h"
#include "engine/core/Core.h"

class ItemData;
namespace Core {
class Room;
}
namespace Core::InteractableItems {
class ItemHolder;
}
namespace Core::Spawners {
class AssistantSpawner;
}

namespace Content {

inline constexpr const char* kCarPaintItem = "Items/CarPaint";
inline constexpr const char* kCarPaintBay = "Bay_3";
inline constexpr const char* kCarPaintShelf = "PaintShelf";
inline constexpr const char* kCarWaterShelf = "WashWaterShelf";
inline constexpr const char* kCarPaintCans = "PaintBooth Cans";
inline constexpr const char* kCarWashStock = "Wash Stock";
inline constexpr const char* kCarAssistantSpot = "CS_AssistantSpawner";
// The bay's area (opened by the repair bay's), then the hire spot's.
inline constexpr const char* kCarAreaPaint = "CS_SA_Paint";
inline constexpr const char* kCarAreaAssistant = "CS_SA_Assistant";
// What the paint and wash bay pays per car, at its first and second level.
inline constexpr uint64_t kCarPaintBayIncome = 60;
inline constexpr uint64_t kCarUpgradedPaintBayIncome = 90;
// The booth waits for this many cans, and uses them up.
inline constexpr int kCarPaintCansNeeded = 4;

// The road's branch to the bay: it leaves where the lift's lane does and runs north of the road
// past the lift's exit; the car backs out onto the road east of the lift's cars, and both go on
// over the road's last node, where cars go back to their pool.
inline constexpr const char* kCarPaintLane = "Lane_3";
inline constexpr const char* kCarRoadEnd = "End";
std::vector<RoadNodeDescription> PaintBayRoad();

struct PaintBay {
  Bay bay;
  Engine::Ptr<Core::Room> room;
  Engine::Ptr<Core::InteractableItems::ItemHolder> cans, stock, paintShelf, waterShelf;
};
// The bay, its two chains and its supplies under `site`, with the room they are built in.
PaintBay BuildPaintBay(Engine::GameObject& site, const RoadNetwork& road);

// The bay's and the hire spot's areas under `progress`; the hire spot works for `bays` from
// `supplies` (holders with item spawners) and keeps the wash's stock filled.
Engine::Ptr<Core::Spawners::AssistantSpawner> BuildPaintBayAreas(
    Engine::GameObject& progress, Engine::GameObject& site, PaintBay& paint, const std::vector<const Bay*>& bays,
    const std::vector<Core::InteractableItems::ItemHolder*>& supplies);

// Registers the paint can's template.
void RegisterCarServicePaint();
ItemData& CarPaintItemData();

}  // namespace Content
