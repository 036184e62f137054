#pragma once
// Base of the objects that run a graph: one decides the order of nodes, the other runs them.
#include "engine/graph/Graph.h"

namespace Engine::Graph {

class BaseGraphProcessor {
 public:
  explicit BaseGraphProcessor(Graph& graph) : graph(graph) {}
  BaseGraphProcessor(const BaseGraphProcessor&) = delete;
  BaseGraphProcessor& operator=(const BaseGraphProcessor&) = delete;
  virtual ~BaseGraphProcessor() = default;

  // Derived processors call this from their own constructor (a base constructor cannot dispatch).
  virtual void UpdateComputeOrder() = 0;
  virtual void Run() = 0;

 protected:
  Graph& graph;
};

// Processes every orderable node once, by compute order (ties keep graph order). Nodes on a data
// loop cannot be ordered and are left out, with a log line. The order is the nodes' current
// `computeOrder`, so an order set by hand after the last edge change is respected.
class ProcessGraphProcessor : public BaseGraphProcessor {
 public:
  explicit ProcessGraphProcessor(Graph& graph);
  void UpdateComputeOrder() override;
  void Run() override;
  const std::vector<Node*>& processList() const { return processList_; }

 private:
  std::vector<Node*> processList_;
};

}  // namespace Engine::Graph
