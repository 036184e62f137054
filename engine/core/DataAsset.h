#pragma once
// An authored data asset: lives for the whole run, owned by whoever registered it (usually the
// asset registry); game code holds Ptr to it like to any engine object.
#include "engine/core/Object.h"

namespace Engine {

class DataAsset : public Object {
 public:
  ~DataAsset() override = default;
};

}  // namespace Engine
