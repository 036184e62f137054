#pragma once
// VIP visitors and VIP cars: the VIP template and its data, the coffee house's VIP spawner over its
// seats, and the VIP cars of the gas station and the car service.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Core::CarService {
class CarServicePlace;
class CarSpawner;
}  // namespace Core::CarService
namespace Core::Interactable {
class DespawnPlace;
class GasStation;
class GasStationCarsSpawner;
}  // namespace Core::Interactable
namespace Core::Locations::C1_CoffeeHouse {
class C1_SitPlace;
}
namespace Core::TrafficSystem {
class CarFactory;
}

namespace Content {

inline constexpr const char* kVipTemplate = "Characters/VIP";
// A VIP about 45 s after the hero comes in, the next two minutes after the previous one left; a
// VIP car from 40 s, the next a minute after the previous driver left.
inline constexpr float kVipStartAfter = 45.0f;
inline constexpr float kVipCooldown = 120.0f;
inline constexpr float kVipCarStartAfter = 40.0f;
inline constexpr float kVipCarCooldown = 60.0f;
// The car service is bought bay by bay: its first VIP car waits until the bays have served their
// first cars with the hero.
inline constexpr float kCarServiceVipCarStartAfter = 300.0f;

void RegisterVipVisitors();

// The coffee house's VIP spawner: visitors come in at `spawnAt`, wait at `waitAt` and leave by `exit`.
void BuildCoffeeHouseVip(const std::vector<Engine::Ptr<Core::Locations::C1_CoffeeHouse::C1_SitPlace>>& seats,
                         Core::Interactable::DespawnPlace& exit, Engine::Vector3 spawnAt, Engine::Vector3 waitAt);
void BuildGasStationVipCars(const std::vector<Engine::Ptr<Core::Interactable::GasStation>>& pumps,
                            Engine::Ptr<Core::Interactable::GasStationCarsSpawner> spawner,
                            Engine::Ptr<Core::TrafficSystem::CarFactory> factory);
void BuildCarServiceVipCars(const std::vector<Engine::Ptr<Core::CarService::CarServicePlace>>& bays,
                            Engine::Ptr<Core::CarService::CarSpawner> spawner, Engine::Ptr<Core::TrafficSystem::CarFactory> factory);

}  // namespace Content
