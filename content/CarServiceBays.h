#pragma once
// What the car service's bays are made of, shared by the files that add bays and chains to it: a
// bay on the road with its slot, wait slot, equipment, pile, fill helper and builder, the
// generator that always draws one chain, and a state made on a child of the bay.
#include <cstdint>
#include <string>

#include "content/CarService.h"
#include "content/Cars.h"
#include "content/Child.h"
#include "engine/core/Core.h"

namespace Core {
class StuffBuilder;
class UpgradableStuff;
}  // namespace Core
namespace Core::CarService {
class CarServicePlace;
}
namespace Core::Generation {
class String_WeightedGenerator;
}
namespace Core::LocationFillSystem {
class CarPlaceFillHelper;
}

namespace Content {

struct Bay {
  Engine::Ptr<Engine::GameObject> root;
  Engine::Ptr<Core::CarService::CarServicePlace> place;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<Core::StuffBuilder> builder;
  Engine::Ptr<Core::LocationFillSystem::CarPlaceFillHelper> fill;
};

// The generator that always draws `chain`: each bay offers one chain.
Engine::Ptr<Core::Generation::String_WeightedGenerator> OneChain(const std::string& chain);

// A bay south of the road at x: the car parks at the end of `node` and backs out over `exit`; the
// driver waits east of it, the bay pays into the pile in front of it, `income` per car at its first
// level and `upgradedIncome` at its second. Left hidden until built.
Bay BuildBay(Engine::GameObject& parent, const std::string& name, float x, const RoadNetwork& road,
             const std::string& node, const std::string& exit, int stars, uint64_t income = kCarBayIncome,
             uint64_t upgradedIncome = kCarUpgradedBayIncome);

template <class T>
Engine::Ptr<T> State(Engine::GameObject& bay, const std::string& name) {
  return Child(name, bay)->AddComponent<T>();
}

}  // namespace Content
