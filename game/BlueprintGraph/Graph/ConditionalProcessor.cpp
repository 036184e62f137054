/*
 * Runs a graph to its end with Run or one node at a time with Step. Both use a GraphExecution,
 * which walks the sorted node list when there are no start nodes and otherwise works off a stack
 * that grows as conditional nodes run. The nodes that come after a waitable node are not part of
 * that run: a handler starts a separate run for them when the waitable node finishes.
 */
#include "game/BlueprintGraph/Graph/ConditionalProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/BlueprintGraph/Nodes/ForLoopNode.h"
#include "game/BlueprintGraph/Nodes/WaitableNode.h"

namespace Core::BlueprintGraphLibrary {

namespace {
Engine::Graph::Node* AsNode(IConditionalNode* c) { return dynamic_cast<Engine::Graph::Node*>(c); }

void PushAll(ConditionalProcessor::NodeStack& stack, const std::vector<IConditionalNode*>& nodes) {
  for (IConditionalNode* c : nodes)
    if (Engine::Graph::Node* n = AsNode(c)) stack.push(n);
}
}  // namespace

ConditionalProcessor::ConditionalProcessor(Engine::Graph::Graph& graph) : BaseGraphProcessor(graph) {
  UpdateComputeOrder();
}

ConditionalProcessor::~ConditionalProcessor() { *alive_ = false; }

void ConditionalProcessor::UpdateComputeOrder() {
  startNodeList_ = graph.GetNodes<StartNode>();
  // Cleared before the early return, so a graph with start nodes has no list left from an earlier
  // call.
  processList_.clear();
  if (!startNodeList_.empty()) return;
  for (const auto& n : graph.nodes()) processList_.push_back(n.get());
  std::stable_sort(processList_.begin(), processList_.end(),
                   [](const Engine::Graph::Node* a, const Engine::Graph::Node* b) {
                     return a->computeOrder < b->computeOrder;
                   });
}

ConditionalProcessor::NodeStack ConditionalProcessor::StartStack() const {
  NodeStack stack;
  for (StartNode* s : startNodeList_) stack.push(s);
  return stack;
}

void ConditionalProcessor::Run() {
  if (startNodeList_.empty()) {
    RunTheGraph();
  } else {
    RunTheGraph(StartStack());
  }
}

void ConditionalProcessor::RunTheGraph() {
  GraphExecution run(*this, processList_);
  while (run.MoveNext()) {
  }
}

void ConditionalProcessor::RunTheGraph(NodeStack nodeToExecute) {
  GraphExecution run(*this, std::move(nodeToExecute));
  while (run.MoveNext()) {
  }
}

void ConditionalProcessor::WaitedRun(NodeStack nodesToRun) { RunTheGraph(std::move(nodesToRun)); }

void ConditionalProcessor::Step() {
  if (!currentGraphExecution_) {
    if (startNodeList_.empty())
      currentGraphExecution_ = std::make_unique<GraphExecution>(*this, processList_);
    else
      currentGraphExecution_ = std::make_unique<GraphExecution>(*this, StartStack());
  }
  currentGraphExecution_->MoveNext();
  // Dropped together with the last pending node, so the next Step starts a new run rather than
  // spending a call on nothing.
  if (!currentGraphExecution_->HasNext()) currentGraphExecution_.reset();
}

std::vector<Engine::Graph::Node*> ConditionalProcessor::GatherNonConditionalDependencies(
    Engine::Graph::Node* node) const {
  // Depth first, without removing duplicates: a node reached along two paths is given twice.
  std::vector<Engine::Graph::Node*> result;
  NodeStack dependencies;
  dependencies.push(node);
  while (!dependencies.empty()) {
    Engine::Graph::Node* dependency = dependencies.top();
    dependencies.pop();
    for (Engine::Graph::Node* input : dependency->GetInputNodes())
      if (dynamic_cast<IConditionalNode*>(input) == nullptr) dependencies.push(input);
    // Consumers come before their inputs, and MoveNext pushes the list onto a stack, so inputs run
    // first. If a node reads A and then B, and A also reads B, the list is B, A, B; keeping just
    // the first B would run A before it.
    if (dependency != node) result.push_back(dependency);
  }
  return result;
}

bool ConditionalProcessor::GraphExecution::MoveNext() {
  if (linear_) {
    if (listIndex_ >= list_.size()) return false;
    list_[listIndex_++]->OnProcess();
    return true;
  }
  while (!stack_.empty()) {
    Engine::Graph::Node* node = stack_.top();
    stack_.pop();
    auto* conditional = dynamic_cast<IConditionalNode*>(node);
    if (conditional == nullptr || skipConditionalHandling_.count(node) != 0) {
      node->OnProcess();
      return true;
    }
    if (dependenciesGathered_.count(node) == 0) {
      // The node waits under its data dependencies, which run first.
      stack_.push(node);
      dependenciesGathered_.insert(node);
      for (Engine::Graph::Node* d : processor_->GatherNonConditionalDependencies(node)) stack_.push(d);
      continue;
    }
    node->OnProcess();
    if (auto* loop = dynamic_cast<ForLoopNode*>(node)) {
      // The loop node is pushed after each body, so it runs (raising `index`) before that body.
      loop->index = loop->start - 1;
      PushAll(stack_, loop->GetExecutedForLoopCompleted());
      // With start 0 and end 3 the stack holds, from the top, loop, body, loop, body, loop, body,
      // completed, and the bodies see index 0, 1, 2. With end not above start only the completed
      // nodes are pushed.
      for (int i = loop->start; i < loop->end; i++) {
        PushAll(stack_, loop->GetExecutedForLoopBody());
        stack_.push(loop);
      }
      skipConditionalHandling_.insert(node);
    } else if (auto* waitable = dynamic_cast<WaitableNode*>(node)) {
      PushAll(stack_, waitable->GetExecutedNodes());
      std::weak_ptr<bool> alive = processor_->alive_;
      ConditionalProcessor* processor = processor_;
      waitable->onProcessFinished.Add([alive, processor](WaitableNode* finished) {
        auto token = alive.lock();
        if (!token || !*token) return;
        NodeStack after;
        PushAll(after, finished->GetExecuteAfterNodes());
        processor->WaitedRun(std::move(after));
        // Removes the handler once used, so a later finish does not run the nodes again unless the
        // node has been processed anew.
        finished->onProcessFinished.Clear();
      });
    } else if (conditional != nullptr) {
      PushAll(stack_, conditional->GetExecutedNodes());
    } else {
      Engine::Log::Error("Conditional node " + node->name + " not handled");
    }
    // Forgotten so that the next visit, such as in another loop pass, processes the data inputs
    // again and they can follow the new index.
    dependenciesGathered_.erase(node);
    return true;
  }
  return false;
}

}  // namespace Core::BlueprintGraphLibrary
