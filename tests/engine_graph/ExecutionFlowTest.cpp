/*
 * Runs a small graph by following its execution links with an explicit stack and compares the
 * order in which nodes record themselves. Flow nodes name their successors by output field, and
 * the processor pushes those successors after processing the node. Plain data nodes are never on
 * the stack; they are processed just before the flow node that reads them. A loop is expanded on
 * its first visit, with all its iterations pushed at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/graph/BaseGraphProcessor.h"
#include "engine/graph/Graph.h"

// A processor built on the framework that follows execution links (a branch and a counted loop)
// and processes each executed node's data inputs first, the way game graphs are run.
namespace Engine::Graph {
namespace {

struct Exec {};

struct FlowNode : Node {
  // The nodes across the edges of one execution port, last edge first (a stack pops them).
  std::vector<Node*> Next(const std::string& field) const {
    // Inserting at the front reverses the edges: edges to A then B give B, A, so once pushed, A is
    // on top and runs first.
    std::vector<Node*> out;
    for (Port* p : GetPortsOfField(field))
      for (Edge* e : p->GetEdges()) out.insert(out.begin(), &e->inputNode());
    return out;
  }
  virtual std::vector<Node*> Executed() const { return Next("executes"); }
  Exec executed, executes;
};

struct StartNode : FlowNode {
  StartNode() { Output(executes, "executes"); }
};

struct BranchNode : FlowNode {
  BranchNode() {
    Input(executed, "executed", "", true);
    Input(condition, "condition");
    Output(whenTrue, "true");
    Output(whenFalse, "false");
  }
  // Run asks this after OnProcess, so the branch follows the condition delivered in the current
  // pass.
  std::vector<Node*> Executed() const override { return Next(condition ? "true" : "false"); }
  bool condition = false;
  Exec whenTrue, whenFalse;
};

struct LoopNode : FlowNode {
  LoopNode() {
    Input(executed, "executed", "", true);
    Output(body, "body");
    Output(done, "done");
    Output(index, "index");
  }
  // Each visit moves the index on by one, which is why Run sets it to start - 1 before the
  // iterations.
  void Process() override { ++index; }
  int start = 0, end = 3, index = 0;
  Exec body, done;
};

// Appends its name and value to a vector it does not own, which must outlive the node.
struct RecordNode : FlowNode {
  explicit RecordNode(std::vector<std::string>* out) : out(out) {
    Input(executed, "executed", "", true);
    Input(value, "value");
    Output(executes, "executes");
  }
  void Process() override { out->push_back(name + std::to_string(value)); }
  int value = 0;
  std::vector<std::string>* out;
};

struct BoolNode : Node {
  explicit BoolNode(bool v) : out(v) { Output(out, "out"); }
  bool out;
};

class FlowProcessor : public BaseGraphProcessor {
 public:
  // Start nodes are collected here, so one added later is not run until UpdateComputeOrder is
  // called again.
  explicit FlowProcessor(Graph& g) : BaseGraphProcessor(g) { UpdateComputeOrder(); }
  void UpdateComputeOrder() override { starts_ = graph.GetNodes<StartNode>(); }
  void Run() override {
    // Reversed so that the first start node ends on top of the stack.
    std::vector<Node*> stack(starts_.rbegin(), starts_.rend());
    while (!stack.empty()) {
      Node* node = stack.back();
      stack.pop_back();
      // Inputs that are flow nodes are skipped because they run when execution reaches them. The
      // loop is an input of its own body through "index"; processing it here would advance the
      // index a second time.
      for (Node* input : node->GetInputNodes())
        if (dynamic_cast<FlowNode*>(input) == nullptr) input->OnProcess();
      node->OnProcess();
      // The insert succeeds only on the first visit, which expands the loop. Later visits just run
      // Process and advance the index.
      if (auto* loop = dynamic_cast<LoopNode*>(node); loop && looping_.insert(loop).second) {
        loop->index = loop->start - 1;
        // "done" goes in first, so it comes out last. For 0 to 3 the stack then gives loop, body
        // three times over with index 0, 1, 2, and the node after the loop reads 2. An empty range
        // pushes only "done".
        for (Node* n : loop->Next("done")) stack.push_back(n);
        for (int i = loop->start; i < loop->end; ++i) {
          for (Node* n : loop->Next("body")) stack.push_back(n);
          stack.push_back(loop);
        }
        continue;
      }
      // A loop's successors are already on the stack, so it must not push any here.
      if (auto* flow = dynamic_cast<FlowNode*>(node); flow && !dynamic_cast<LoopNode*>(node))
        for (Node* n : flow->Executed()) stack.push_back(n);
    }
    // Without this, the next Run would take every loop for already expanded and skip its body.
    looping_.clear();
  }

 private:
  std::vector<StartNode*> starts_;
  std::set<LoopNode*> looping_;
};

TEST(ExecutionFlow, ABranchChoosesItsSideAndALoopRunsItsBodyOncePerIndex) {
  std::vector<std::string> trace;
  Graph graph;
  auto& start = graph.AddNode<StartNode>();
  auto& flag = graph.AddNode<BoolNode>(true);
  auto& branch = graph.AddNode<BranchNode>();
  auto& loop = graph.AddNode<LoopNode>();
  auto& body = graph.AddNode<RecordNode>(&trace);
  auto& after = graph.AddNode<RecordNode>(&trace);
  auto& skipped = graph.AddNode<RecordNode>(&trace);
  body.name = "body";
  after.name = "after";
  skipped.name = "skipped";
  ASSERT_TRUE(graph.Connect(start, "executes", branch, "executed"));
  ASSERT_TRUE(graph.Connect(flag, "out", branch, "condition"));
  ASSERT_TRUE(graph.Connect(branch, "true", loop, "executed"));
  ASSERT_TRUE(graph.Connect(branch, "false", skipped, "executed"));
  ASSERT_TRUE(graph.Connect(loop, "body", body, "executed"));
  ASSERT_TRUE(graph.Connect(loop, "index", body, "value"));
  ASSERT_TRUE(graph.Connect(loop, "done", after, "executed"));
  ASSERT_TRUE(graph.Connect(loop, "index", after, "value"));

  FlowProcessor processor(graph);
  processor.Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"body0", "body1", "body2", "after2"}));

  trace.clear();
  // The same processor must pick up the changed flag. The skipped node has no edge on "value", so
  // it records its default 0.
  flag.out = false;
  processor.Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"skipped0"}));
}

}  // namespace
}  // namespace Engine::Graph
