#pragma once
// True when not every input is true.
#include <vector>

#include "game/BlueprintGraph/Nodes/MultipleBoolInputNode.h"

namespace Core::BlueprintGraphLibrary {

class NAndNode : public MultipleBoolInputNode {
 public:
  NAndNode() { name = "NAND"; }

 protected:
  bool Evaluate(const std::vector<bool>& v) const override { return !All(v); }
};

}  // namespace Core::BlueprintGraphLibrary
