#pragma once
// True when every input is true.
#include <vector>

#include "game/BlueprintGraph/Nodes/MultipleBoolInputNode.h"

namespace Core::BlueprintGraphLibrary {

class AndNode : public MultipleBoolInputNode {
 public:
  AndNode() { name = "AND"; }

 protected:
  bool Evaluate(const std::vector<bool>& v) const override { return All(v); }
};

}  // namespace Core::BlueprintGraphLibrary
