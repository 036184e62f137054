/*
 * Checks how a Graph connects nodes, orders them and feeds values along edges when a
 * ProcessGraphProcessor runs. Most small node types append their name to a shared trace as they
 * are processed, so a test can compare the order as well as the results. The fixture owns the
 * graph and the trace and points the global at that trace for the length of each test. Other tests
 * cover ports that vary with their edges, refused connections, node ids and exposed parameters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graph/BaseGraphProcessor.h"
#include "engine/graph/Graph.h"
#include "engine/core/Log.h"

namespace Engine::Graph {
namespace {

// Null outside a fixture test; nodes then run without recording.
std::vector<std::string>* g_trace = nullptr;

struct Traced : Node {
  void Process() override {
    if (g_trace) g_trace->push_back(name);
  }
};

struct Constant : Traced {
  explicit Constant(float v) : out(v) {
    name = "Constant";
    Output(out, "out");
  }
  float out;
};

struct Scale : Traced {
  Scale(std::string n, float f) : factor(f) {
    name = std::move(n);
    Input(in, "in");
    Output(out, "out");
  }
  void Process() override {
    // An override has to call the base itself, or the node is missing from the trace.
    Traced::Process();
    out = in * factor;
  }
  float in = 0, out = 0, factor;
};

struct Sum : Traced {
  Sum() {
    name = "Sum";
    Input(a, "a");
    Input(b, "b");
    Output(out, "out");
  }
  void Process() override {
    Traced::Process();
    out = a + b;
  }
  float a = 0, b = 0, out = 0;
};

// A boolean gate that offers one more input port than it has edges, and collects every value.
struct AllTrue : Node {
  AllTrue() {
    Input(in, "in");
    Output(out, "out");
    // Offers ports "0" to "n" for n edges, so one port is free for the next connection: two edges
    // give three ports.
    SetCustomPortBehavior("in", [](const std::vector<Edge*>& edges) {
      std::vector<PortData> ports;
      for (size_t i = 0; i <= edges.size(); ++i) ports.push_back(PortData{std::to_string(i), "In", false, false});
      return ports;
    });
    // Gathers the value of each edge, where a plain input field could keep just one. The pointer
    // form of any_cast yields null for a buffer that holds no bool, so such an edge is skipped
    // instead of throwing. The lambda captures this, so the node must stay at one address.
    SetCustomPortInput("in", [this](const std::vector<Edge*>& edges) {
      for (Edge* e : edges)
        if (auto* v = std::any_cast<bool>(&e->passThroughBuffer)) values.push_back(*v);
    });
  }
  void Process() override {
    // Starting from "not empty" makes a gate without inputs false, where a plain AND over nothing
    // would be true.
    out = !values.empty();
    for (bool v : values) out = out && v;
    // Values are appended on each pass, so ones left over would count in the next run as well.
    values.clear();
  }
  bool in = false, out = false;
  std::vector<bool> values;
};

struct BoolSource : Node {
  explicit BoolSource(bool v) : out(v) { Output(out, "out"); }
  bool out;
};

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  // Cleared here because the trace is a member and goes away with the fixture.
  void TearDown() override { g_trace = nullptr; }
  Graph graph;
  std::vector<std::string> trace;
};

TEST_F(GraphTest, BranchesAreProcessedAfterTheirInputsWhateverTheGraphOrder) {
  // Added sink first so graph order and compute order disagree.
  auto& sum = graph.AddNode<Sum>();
  auto& right = graph.AddNode<Scale>("Right", 3.0f);
  auto& left = graph.AddNode<Scale>("Left", 2.0f);
  auto& source = graph.AddNode<Constant>(5.0f);
  ASSERT_NE(graph.Connect(source, "out", left, "in"), nullptr);
  ASSERT_NE(graph.Connect(source, "out", right, "in"), nullptr);
  ASSERT_NE(graph.Connect(left, "out", sum, "a"), nullptr);
  ASSERT_NE(graph.Connect(right, "out", sum, "b"), nullptr);

  // The order counts steps from the source: the source is 0, both scales 1, the sum 2. Connect
  // keeps it current without a separate call.
  EXPECT_EQ(source.computeOrder, 0);
  EXPECT_EQ(left.computeOrder, 1);
  EXPECT_EQ(sum.computeOrder, 2);

  ProcessGraphProcessor processor(graph);
  processor.Run();
  // Right and Left share order 1, and Right comes first as it was added first. The sum is 5 * 2 +
  // 5 * 3 = 25.
  EXPECT_EQ(trace, (std::vector<std::string>{"Constant", "Right", "Left", "Sum"}));
  EXPECT_FLOAT_EQ(sum.out, 25.0f);
  // Neither list follows the order of adding, in which Right came before Left.
  EXPECT_EQ(sum.GetInputNodes(), (std::vector<Node*>{&left, &right}));
  EXPECT_EQ(source.GetOutputNodes(), (std::vector<Node*>{&left, &right}));
}

// a and b feed each other, so neither can come first and both get -1. The node after them depends
// on the loop and is left out too, while Free hangs on the source alone and still runs.
TEST_F(GraphTest, NodesOnADataLoopAreLeftOutAndTheRestStillRuns) {
  auto& source = graph.AddNode<Constant>(1.0f);
  auto& a = graph.AddNode<Sum>();
  auto& b = graph.AddNode<Scale>("LoopBack", 1.0f);
  auto& after = graph.AddNode<Scale>("After", 1.0f);
  auto& free = graph.AddNode<Scale>("Free", 4.0f);
  graph.Connect(source, "out", a, "a");
  graph.Connect(a, "out", b, "in");
  graph.Connect(b, "out", a, "b");
  graph.Connect(b, "out", after, "in");
  graph.Connect(source, "out", free, "in");

  EXPECT_EQ(a.computeOrder, -1);
  EXPECT_EQ(b.computeOrder, -1);
  EXPECT_EQ(after.computeOrder, -1);
  ProcessGraphProcessor processor(graph);
  processor.Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"Constant", "Free"}));
  EXPECT_FLOAT_EQ(free.out, 4.0f);

  // Removing the edge that closes the loop reorders the graph at once: source 0, a 1, b 2, after
  // 3.
  graph.Disconnect(b, "out", a, "b");
  EXPECT_EQ(a.computeOrder, 1);
  EXPECT_EQ(after.computeOrder, 3);
}

TEST_F(GraphTest, VariablePortsGrowAndShrinkWithTheirEdges) {
  auto& gate = graph.AddNode<AllTrue>();
  auto& t = graph.AddNode<BoolSource>(true);
  auto& f = graph.AddNode<BoolSource>(false);
  ASSERT_EQ(gate.GetPortsOfField("in").size(), 1u);

  ProcessGraphProcessor empty(graph);
  empty.Run();
  EXPECT_FALSE(gate.out);  // no input: false

  // The last argument picks the port by the identifier the gate's port behaviour gave it. The same
  // source may connect twice because the two edges end at different ports.
  ASSERT_NE(graph.Connect(t, "out", gate, "in", "", "0"), nullptr);
  ASSERT_NE(graph.Connect(t, "out", gate, "in", "", "1"), nullptr);
  EXPECT_EQ(gate.GetPortsOfField("in").size(), 3u);
  ProcessGraphProcessor two(graph);
  two.Run();
  EXPECT_TRUE(gate.out);
  EXPECT_TRUE(gate.values.empty());

  Edge* third = graph.Connect(f, "out", gate, "in", "", "2");
  ASSERT_NE(third, nullptr);
  ProcessGraphProcessor three(graph);
  three.Run();
  EXPECT_FALSE(gate.out);

  // Three edges had opened a fourth port; with two left, the gate is back to three.
  graph.Disconnect(*third);
  EXPECT_EQ(gate.GetPortsOfField("in").size(), 3u);
  EXPECT_EQ(graph.edges().size(), 2u);
}

TEST_F(GraphTest, ConnectionRules) {
  auto& source = graph.AddNode<Constant>(1.0f);
  auto& other = graph.AddNode<Constant>(2.0f);
  auto& scale = graph.AddNode<Scale>("S", 1.0f);
  auto& flag = graph.AddNode<BoolSource>(true);
  Graph elsewhere;
  auto& foreign = elsewhere.AddNode<Scale>("F", 1.0f);

  struct Case {
    const char* what;
    Node* out;
    const char* outField;
    Node* in;
    const char* inField;
  };
  // Each row breaks one rule, so a null result points to that rule. All nodes but the foreign one
  // belong to the graph under test.
  const Case refused[] = {
      {"input to output", &scale, "in", &source, "out"},
      {"missing field", &source, "nope", &scale, "in"},
      {"value types differ", &flag, "out", &scale, "in"},
      {"node of another graph", &source, "out", &foreign, "in"},
  };
  LogCapture log;
  for (const Case& c : refused) EXPECT_EQ(graph.Connect(*c.out, c.outField, *c.in, c.inField), nullptr) << c.what;
  EXPECT_TRUE(graph.edges().empty());
  // Counted before the valid connections below, so exactly one warning must come from each
  // refusal.
  EXPECT_EQ(log.Count(LogLevel::Warning), std::size(refused));

  // A data input takes one edge: a second connection replaces the first.
  Edge* first = graph.Connect(source, "out", scale, "in");
  // Repeating a connection returns the edge already there, so no duplicate is made and the pointer
  // stays the same.
  EXPECT_EQ(graph.Connect(source, "out", scale, "in"), first);
  graph.Connect(other, "out", scale, "in");
  ASSERT_EQ(graph.edges().size(), 1u);
  EXPECT_EQ(&graph.edges().front()->outputNode(), &other);

  // Removing a node takes its edges along at both ends, so the port on the surviving node must be
  // empty too.
  graph.RemoveNode(other);
  EXPECT_TRUE(graph.edges().empty());
  EXPECT_TRUE(scale.GetPort("in")->GetEdges().empty());
  EXPECT_EQ(graph.GetNodes<Constant>(), (std::vector<Constant*>{&source}));
  EXPECT_EQ(graph.FindNode(scale.id()), &scale);
}

// A requested id is kept if it is free; a second node asking for it gets another, non-empty one.
TEST_F(GraphTest, NodeIdsStayUnique) {
  Node& a = graph.AddNode(std::make_unique<Constant>(1.0f), "start");
  Node& b = graph.AddNode(std::make_unique<Constant>(1.0f), "start");
  EXPECT_EQ(a.id(), "start");
  EXPECT_NE(b.id(), "start");
  EXPECT_FALSE(b.id().empty());
}

// Adding returns an empty string when the name is taken, and the old value 2 stays. Reading
// converts between number types, so the int 2 reads as 2.0f, but text read as int gives 0. A write
// may change the stored type.
TEST_F(GraphTest, ExposedParametersAreUntyped) {
  EXPECT_FALSE(graph.AddExposedParameter("speed", 2).empty());
  EXPECT_TRUE(graph.AddExposedParameter("speed", 3).empty());
  EXPECT_EQ(graph.GetParameterValue<int>("speed"), 2);
  EXPECT_FLOAT_EQ(graph.GetParameterValue<float>("speed"), 2.0f);
  EXPECT_TRUE(graph.SetParameterValue("speed", std::string("fast")));
  EXPECT_EQ(graph.GetParameterValue<std::string>("speed"), "fast");
  EXPECT_EQ(graph.GetParameterValue<int>("speed"), 0);
  EXPECT_FALSE(graph.SetParameterValue("missing", 1));
  EXPECT_FALSE(graph.GetParameterValue("missing").has_value());
  EXPECT_TRUE(graph.RemoveExposedParameter("speed"));
  EXPECT_TRUE(graph.exposedParameters().empty());
}

}  // namespace
}  // namespace Engine::Graph
