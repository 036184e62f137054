#pragma once
// A counted loop. The processor drives it itself: the body runs end - start times, with `index`
// going start, start + 1, ..., end - 1, then the nodes of "loopCompleted".
#include "engine/core/Log.h"
#include "game/BlueprintGraph/Nodes/ConditionalNode.h"

namespace Core::BlueprintGraphLibrary {

class ForLoopNode : public ConditionalNode {
 public:
  ConditionalLink loopBody;
  ConditionalLink loopCompleted;
  int index = 0;
  int start = 0;
  int end = 10;

  ForLoopNode() {
    name = "ForLoop";
    Output(loopBody, "loopBody", "Loop Body", true);
    Output(loopCompleted, "loopCompleted", "Loop Completed", true);
    Output(index, "index");
  }

  // The loop's order is the processor's; asking the node for it is a mistake of the caller.
  std::vector<IConditionalNode*> GetExecutedNodes() override {
    Engine::Log::Error("Do not use GetExecutedNoes in for loop to get it's dependencies");
    return {};
  }

  std::vector<IConditionalNode*> GetExecutedForLoopBody() const { return ConditionalNodesOnPort("loopBody"); }
  std::vector<IConditionalNode*> GetExecutedForLoopCompleted() const { return ConditionalNodesOnPort("loopCompleted"); }

 protected:
  void Process() override { index++; }
};

}  // namespace Core::BlueprintGraphLibrary
