#pragma once
// The zoo, built in the city part by part: each of its two businesses is a building whose parts
// the player pays, styles and waits out one after another; the finished building buys its
// business.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/BuildSystem/BuildingPartData.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Core::Businesses {
class AllSpendAreaData;
class BusinessBuilding;
class BusinessData;
class SpendAreaData;
}  // namespace Core::Businesses

namespace Content {

// The two zoo businesses.
bool IsZooBusiness(LocationKey key);
// The id of the building made of parts that buys `key`, "Z1_Zoo_Part_1" for the first.
std::string ZooPartialBusinessID(LocationKey key);
// The authored part rows of that building, in build order.
std::vector<Core::BuildSystem::BuildingPartData> ZooPartRows(LocationKey key);
// The spend area of one part.
Core::Businesses::SpendAreaData& ZooPartArea(const std::string& partId);
// The star count every part of the business waits for.
int ZooRequiredStars(LocationKey key);
// Shown at the safari's parts until the first zoo is completed, which they wait for as well.
inline constexpr const char* kZooSafariRequirementText = "COMPLETE\nTHE ZOO";

// Puts the parts, their areas, panels, looks and cameras on the zoo business's city building.
void AddZooParts(Engine::GameObject& root, Core::Businesses::BusinessBuilding& building,
                 Core::Businesses::BusinessData& business);
void AddZooSpendAreas(Core::Businesses::AllSpendAreaData& areas);

}  // namespace Content
