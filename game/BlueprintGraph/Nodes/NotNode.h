#pragma once
// The negation of its input.
#include "engine/graph/Node.h"

namespace Core::BlueprintGraphLibrary {

class NotNode : public Engine::Graph::Node {
 public:
  bool In = false;
  bool Out = false;

  NotNode() {
    name = "NOT";
    Input(In, "In");
    Output(Out, "Out");
  }

 protected:
  void Process() override { Out = !In; }
};

}  // namespace Core::BlueprintGraphLibrary
