#pragma once
// True when no input is true.
#include <vector>

#include "game/BlueprintGraph/Nodes/MultipleBoolInputNode.h"

namespace Core::BlueprintGraphLibrary {

class NOrNode : public MultipleBoolInputNode {
 public:
  NOrNode() { name = "NOR"; }

 protected:
  bool Evaluate(const std::vector<bool>& v) const override { return !Any(v); }
};

}  // namespace Core::BlueprintGraphLibrary
