#include "engine/graph/BaseGraphProcessor.h"

#include <algorithm>

#include "engine/graph/GraphLog.h"

namespace Engine::Graph {

ProcessGraphProcessor::ProcessGraphProcessor(Graph& graph) : BaseGraphProcessor(graph) { UpdateComputeOrder(); }

void ProcessGraphProcessor::UpdateComputeOrder() {
  processList_.clear();
  size_t looped = 0;
  for (const auto& n : graph.nodes()) {
    if (n->computeOrder < 0)
      ++looped;
    else
      processList_.push_back(n.get());
  }
  std::stable_sort(processList_.begin(), processList_.end(),
                   [](const Node* a, const Node* b) { return a->computeOrder < b->computeOrder; });
  if (looped > 0)
    detail::LogWarning(std::to_string(looped) + " node(s) sit on a data loop and are not processed.");
}

void ProcessGraphProcessor::Run() {
  // The list is taken as it is now; nodes added while running wait for the next order update.
  std::vector<Node*> list = processList_;
  for (Node* n : list) n->OnProcess();
}

}  // namespace Engine::Graph
