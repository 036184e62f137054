#pragma once
// The shared part of AND, OR, NAND and NOR: any number of inputs. Their `In` field offers one
// port per connected edge plus a free one (ids "0", "1", ...), and every edge's value is collected
// in edge order each time the node is processed. A gate with no input gives false, whatever its kind.
#include <any>
#include <string>
#include <vector>

#include "engine/graph/Node.h"

namespace Core::BlueprintGraphLibrary {

class MultipleBoolInputNode : public Engine::Graph::Node {
 public:
  bool In = false;
  bool Out = false;
  std::vector<bool> values;

  MultipleBoolInputNode() {
    Input(In, "In");
    Output(Out, "Out");
    SetCustomPortBehavior("In", [](const std::vector<Engine::Graph::Edge*>& edges) {
      std::vector<Engine::Graph::PortData> ports;
      for (size_t i = 0; i <= edges.size(); ++i) ports.push_back({std::to_string(i), "In", false, false});
      return ports;
    });
    SetCustomPortInput("In", [this](const std::vector<Engine::Graph::Edge*>& edges) {
      for (Engine::Graph::Edge* e : edges)
        if (const bool* v = std::any_cast<bool>(&e->passThroughBuffer)) values.push_back(*v);
        else values.push_back(false);
    });
  }

 protected:
  virtual bool Evaluate(const std::vector<bool>& inputs) const = 0;

  void Process() override {
    Out = false;
    if (values.empty()) return;
    Out = Evaluate(values);
    values.clear();
  }

  static bool All(const std::vector<bool>& v) {
    for (bool b : v)
      if (!b) return false;
    return true;
  }
  static bool Any(const std::vector<bool>& v) {
    for (bool b : v)
      if (b) return true;
    return false;
  }
};

}  // namespace Core::BlueprintGraphLibrary
