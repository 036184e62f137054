#pragma once
// Marks a discounted product.
#include "game/Core/IAP/Extras/IAPExtra.h"

namespace Core::IAP {

class IAPDiscount : public IAPExtra {};

}  // namespace Core::IAP
