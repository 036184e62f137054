#pragma once
// Keys that each user looks up among its own settings: chain, group, track, grade ids.
#include <string>

#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Generation {

class String_WeightedGenerator : public WeightedGeneratorBase<std::string> {
 public:
  String_WeightedGenerator() = default;
};

}  // namespace Core::Generation
