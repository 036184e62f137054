#pragma once
// The line offer's stages and stage lists by grade are the snake offer's.
#include "game/Core/Offers/SnakeOffers/SnakeOfferData.h"

namespace Core::Offers {

using LineOfferData = SnakeOfferData;
using LineOfferGradeData = SnakeOfferGradeData;

}  // namespace Core::Offers
