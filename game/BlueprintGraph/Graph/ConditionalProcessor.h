#pragma once
// Runs a blueprint graph. Without start nodes every node is processed once, by compute order.
// With start nodes the run follows the execution links: each conditional node first has the data
// nodes behind its inputs processed (deepest first), then runs and pushes the nodes it executes.
// The pending nodes form a stack, so of several nodes pushed at once the last runs first.
#include <memory>
#include <stack>
#include <unordered_set>
#include <vector>

#include "engine/graph/BaseGraphProcessor.h"
#include "game/BlueprintGraph/Nodes/StartNode.h"

namespace Core::BlueprintGraphLibrary {

class ConditionalProcessor : public Engine::Graph::BaseGraphProcessor {
 public:
  using NodeStack = std::stack<Engine::Graph::Node*>;

  // One run in progress, advanced node by node.
  class GraphExecution {
   public:
    GraphExecution(ConditionalProcessor& processor, NodeStack nodes) : processor_(&processor), stack_(std::move(nodes)) {}
    GraphExecution(ConditionalProcessor& processor, std::vector<Engine::Graph::Node*> list)
        : processor_(&processor), list_(std::move(list)), linear_(true) {}
    // Processes the next node; false when nothing was left to process.
    bool MoveNext();
    bool HasNext() const { return linear_ ? listIndex_ < list_.size() : !stack_.empty(); }

   private:
    ConditionalProcessor* processor_;
    NodeStack stack_;
    std::unordered_set<Engine::Graph::Node*> dependenciesGathered_;
    std::unordered_set<Engine::Graph::Node*> skipConditionalHandling_;
    std::vector<Engine::Graph::Node*> list_;
    size_t listIndex_ = 0;
    bool linear_ = false;
  };

  explicit ConditionalProcessor(Engine::Graph::Graph& graph);
  ~ConditionalProcessor() override;

  void UpdateComputeOrder() override;
  // Drives the whole run to its end; it does not touch the stepped run.
  void Run() override;
  // Advances the stepped run by one node, starting one when none is in progress.
  void Step();
  // Runs the nodes after a waitable node once it has finished.
  void WaitedRun(NodeStack nodesToRun);
  std::vector<Engine::Graph::Node*> GatherNonConditionalDependencies(Engine::Graph::Node* node) const;
  void RunTheGraph();
  void RunTheGraph(NodeStack nodeToExecute);

  const std::vector<Engine::Graph::Node*>& processList() const { return processList_; }
  const std::vector<StartNode*>& startNodeList() const { return startNodeList_; }
  bool HasGraphExecution() const { return currentGraphExecution_ != nullptr; }

 private:
  NodeStack StartStack() const;

  std::vector<Engine::Graph::Node*> processList_;
  std::vector<StartNode*> startNodeList_;
  std::unique_ptr<GraphExecution> currentGraphExecution_;
  // Handlers left on waitable nodes check it, so a finished node never calls a processor that is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core::BlueprintGraphLibrary
