#pragma once
// The city (CT_City): its street and square, the business slots and the buildings placed in them.
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace Core::Businesses {
class BusinessData;
}

namespace Content {

void BuildCityScene(Engine::Scene scene);

// The city building that sells `business`: lock text, spend area, entrance, doors, spawn point
// and purchase pulse. The business data lives for the run, as the catalogue does.
Engine::Template CityBuildingTemplate(Core::Businesses::BusinessData& business);

}  // namespace Content
