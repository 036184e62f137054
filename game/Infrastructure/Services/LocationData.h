#pragma once
// One row of the location table.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "game/Core/Businesses/LocationKey.h"

namespace Infrastructure::Services {

struct LocationData {
  LocationKey locationKey = LocationKey::None;
  std::string sceneBuildName;
  std::string locationName;
  std::shared_ptr<const Engine::UI::Sprite> locationSplash;
};

}  // namespace Infrastructure::Services
