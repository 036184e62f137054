#pragma once
// The city (CT_City): its street and square, the business slots and the buildings placed in them.
#include <string>

#include "engine/core/Core.h"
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

// A static box whose top, at `center`, is ground to walk on.
Engine::Ptr<Engine::GameObject> Slab(const std::string& name, const Engine::Vector3& center, const Engine::Vector3& size);

}  // namespace Content
