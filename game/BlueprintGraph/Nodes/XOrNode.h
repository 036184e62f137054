#pragma once
// True when its two inputs differ.
#include "engine/graph/Node.h"

namespace Core::BlueprintGraphLibrary {

class XOrNode : public Engine::Graph::Node {
 public:
  bool InA = false;
  bool InB = false;
  bool Out = false;

  XOrNode() {
    name = "XOR";
    Input(InA, "InA", "In A");
    Input(InB, "InB", "In B");
    Output(Out, "Out");
  }

 protected:
  void Process() override { Out = InA != InB; }
};

}  // namespace Core::BlueprintGraphLibrary
