#pragma once
// What a customer car looks and sounds like, and the parts the car service works on: engine,
// battery, four wheels, a spoiler and the stock and tuned bumpers, each a part with its own mesh;
// the random paint and the see-through body; lights, turning wheels, trail and exhaust, the body's
// wobble, door and hood motion and their sounds. Also the paint jobs the paint booth and the wash
// apply, and the meshes the tuning machine swaps.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/InteractableItems/ItemType.h"

class ItemData;
namespace Engine {
class GameObject;
class Mesh;
}
namespace Core::TrafficSystem {
class CarPaintPreset;
}

namespace Content {

struct CarBodySize;

// A stock body part and the tuned part that replaces it, by item kind.
struct CarTuningPart {
  ItemType stock;
  ItemType tuned;
};
inline constexpr CarTuningPart kCarTuningParts[] = {{ItemType::BumperFrontOld, ItemType::BumperFrontNew},
                                                    {ItemType::BumperRearOld, ItemType::BumperRearNew}};
// The wheels every customer car has.
inline constexpr int kCarWheelCount = 4;

// The looks of the customer car template `kind` (its index in kCustomerCarTemplates) on a root that
// BuildCarParts has built.
void BuildCarLooks(Engine::GameObject& root, const CarBodySize& body, size_t kind);

// The data asset a car part of that kind names (the part is found by this kind).
ItemData& CarPartData(ItemType kind);

// One template's stock mesh of a tuning part and the tuned mesh the tuning machine gives it.
struct CarTuningMesh {
  std::shared_ptr<Engine::Mesh> stock;
  std::shared_ptr<Engine::Mesh> tuned;
};
// Every template's pairs, in template order, then in kCarTuningParts order.
std::vector<CarTuningMesh> CarTuningMeshes();

// The paint jobs the paint booth draws from, and the wash's.
std::vector<Engine::Ptr<Core::TrafficSystem::CarPaintPreset>> CarPaintPresets();
std::vector<Engine::Ptr<Core::TrafficSystem::CarPaintPreset>> CarWashPresets();

}  // namespace Content
