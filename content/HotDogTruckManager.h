#pragma once
// The hot dog truck's manager: its spot at the back of the lot, its data with a 120 s temporary
// hire, its stats, and the character with the behaviour tree that sends it to the nearest money a
// path reaches.
#include "engine/core/GameObject.h"

class ManagerData;

namespace Content {

// The spot's save key, which the remote switch's "managersData" names.
inline constexpr const char* kTruckManagerSpot = "H1_ManagerSpawner";
inline constexpr const char* kTruckManagerTemplate = "Characters/H1_Manager";
inline constexpr const char* kTruckManagerFreeStats = "Stats/H1_Manager_Free";
inline constexpr const char* kTruckManagerIapStats = "Stats/H1_Manager_IAP";
inline constexpr const char* kTruckManagerProduct = "H1_Manager_Permanent";
inline constexpr float kTruckManagerWorkTime = 120.0f;

// Registers the manager's template, its portrait and its stats assets.
void RegisterHotDogTruckManager();
ManagerData& TruckManagerData();
// The spot, under the scene's site.
void BuildTruckManager(Engine::GameObject& site);

}  // namespace Content
