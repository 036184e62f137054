#pragma once
// A correction rule of the player's stars: once `completedBusiness` is completed while
// `notPurchasedBusiness` is still not bought, the player's stars are set to a fixed count.
#include "game/Core/Businesses/LocationKey.h"

namespace Core::Stars {

struct BusinessLevelData {
  LocationKey completedBusiness = LocationKey::None;
  LocationKey notPurchasedBusiness = LocationKey::None;
  int levelStarsOnCompleteBusiness = 0;
};

}  // namespace Core::Stars
