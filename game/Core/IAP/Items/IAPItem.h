#pragma once
// One reward of a product, granted by Use when the purchase completes.
#include "engine/core/DataAsset.h"

namespace Core::IAP {

class IAPItem : public Engine::DataAsset {
 public:
  virtual void Use() = 0;
};

}  // namespace Core::IAP
