#pragma once
// Marks a product whose first purchase in the shop pays double.
#include "game/Core/IAP/Extras/IAPExtra.h"

namespace Core::IAP {

class IAPDoubleReward : public IAPExtra {};

}  // namespace Core::IAP
