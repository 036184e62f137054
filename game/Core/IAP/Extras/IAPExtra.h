#pragma once
// A marker or extra data of a product.
#include "engine/core/DataAsset.h"

namespace Core::IAP {

class IAPExtra : public Engine::DataAsset {};

}  // namespace Core::IAP
