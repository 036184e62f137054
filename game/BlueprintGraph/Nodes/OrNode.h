#pragma once
// True when any input is true.
#include <vector>

#include "game/BlueprintGraph/Nodes/MultipleBoolInputNode.h"

namespace Core::BlueprintGraphLibrary {

class OrNode : public MultipleBoolInputNode {
 public:
  OrNode() { name = "OR"; }

 protected:
  bool Evaluate(const std::vector<bool>& v) const override { return Any(v); }
};

}  // namespace Core::BlueprintGraphLibrary
