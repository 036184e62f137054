/*
 * Wires small node graphs by hand, runs them with ConditionalProcessor and compares the order in
 * which recording nodes fired. Probe, Act and Wait push names into one shared trace, which the
 * GraphTest fixture empties before each test. Exec joins execution ports and Data joins value
 * ports, and a graph has to be wired before it is run. Further tests drive the loop, gate and
 * console nodes from case tables, then check how BlueprintGraph loads scene values into an asset's
 * nodes.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "game/BlueprintGraph/Graph/BlueprintGraph.h"
#include "game/BlueprintGraph/Graph/ConditionalProcessor.h"
#include "game/BlueprintGraph/Nodes/AndNode.h"
#include "game/BlueprintGraph/Nodes/BoolNode.h"
#include "game/BlueprintGraph/Nodes/ConsoleNode.h"
#include "game/BlueprintGraph/Nodes/FloatNode.h"
#include "game/BlueprintGraph/Nodes/ForLoopNode.h"
#include "game/BlueprintGraph/Nodes/IfNode.h"
#include "game/BlueprintGraph/Nodes/NAndNode.h"
#include "game/BlueprintGraph/Nodes/NOrNode.h"
#include "game/BlueprintGraph/Nodes/NotNode.h"
#include "game/BlueprintGraph/Nodes/OrNode.h"
#include "game/BlueprintGraph/Nodes/SceneObjectNode.h"
#include "game/BlueprintGraph/Nodes/StartNode.h"
#include "game/BlueprintGraph/Nodes/TransistorBehaviorNode.h"
#include "game/BlueprintGraph/Nodes/WaitableNode.h"
#include "game/BlueprintGraph/Nodes/XOrNode.h"
#include "test_support/WorldFixture.h"

using namespace Core::BlueprintGraphLibrary;
using Engine::Graph::Graph;
using Engine::Graph::Node;

namespace {

// Shared by the three recording node classes. A test that compares two runs of one graph has to
// clear it in between.
std::vector<std::string> trace;

// A data node that records when it is processed and gives out `value`.
class Probe : public Node {
 public:
  std::any In;
  bool Out = false;
  bool value = false;
  explicit Probe(std::string n, bool v = false) : value(v) {
    name = std::move(n);
    Input(In, "In", "In", true);
    Output(Out, "Out");
  }

 protected:
  void Process() override {
    trace.push_back(name);
    Out = value;
  }
};

// An execution node that records when it runs, with the loop index it was handed.
class Act : public LinearConditionalNode {
 public:
  std::any In;
  int index = -1;
  explicit Act(std::string n) {
    name = std::move(n);
    Input(In, "In", "In", true);
    Input(index, "index");
  }

 protected:
  // Index 2 turns body into body2. The initial -1 means that no index was handed over and records
  // the bare name, while 0 counts as an index.
  void Process() override { trace.push_back(index >= 0 ? name + std::to_string(index) : name); }
};

// Process does not report completion, so the node stays unfinished until the test calls
// ProcessFinished itself.
class Wait : public WaitableNode {
 public:
  Wait() { name = "W"; }

 protected:
  void Process() override { trace.push_back(name); }
};

class GraphTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    trace.clear();
  }
  // A failed ASSERT returns from this helper alone: the test is marked failed, but its body goes
  // on without the edge.
  void Exec(Node& from, Node& to, const std::string& port = "executes") { ASSERT_TRUE(graph.Connect(from, port, to, "executed")); }
  // Edges leave from the port named Out, so the loop's index has to be connected directly. inPort
  // picks one of several ports of the same field, as a gate's ports 0 and 1.
  void Data(Node& from, Node& to, const std::string& in = "In", const std::string& inPort = {}) {
    ASSERT_TRUE(graph.Connect(from, "Out", to, in, {}, inPort));
  }
  // A new processor for each call: nothing pending carries over from an earlier run, while the
  // nodes keep their field values.
  void Run() { ConditionalProcessor(graph).Run(); }
  Graph graph;
};

// Adding order alone does not decide the result. A and E have no incoming edge and go first, in
// the order they were added; B needs A, and C needs B.
TEST_F(GraphTest, WithoutStartNodesEveryNodeRunsOnceByComputeOrder) {
  auto& c = graph.AddNode<Probe>("C");
  auto& b = graph.AddNode<Probe>("B");
  auto& a = graph.AddNode<Probe>("A");
  auto& e = graph.AddNode<Act>("E");
  Data(a, b);
  Data(b, c);
  ConditionalProcessor p(graph);
  EXPECT_TRUE(p.startNodeList().empty());
  p.Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "E", "B", "C"}));
  (void)e;
}

// Pending start nodes are taken from the end, as from a stack: s2 was added after s1, so E2 is
// recorded before E1.
TEST_F(GraphTest, TheStartNodeListedLastRunsFirst) {
  auto& s1 = graph.AddNode<StartNode>();
  auto& s2 = graph.AddNode<StartNode>();
  auto& e1 = graph.AddNode<Act>("E1");
  auto& e2 = graph.AddNode<Act>("E2");
  Exec(s1, e1);
  Exec(s2, e2);
  Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"E2", "E1"}));
}

// The edge to C was connected after the edge to B, so C runs first. Reordering the Connect calls
// changes what a graph does.
TEST_F(GraphTest, LastEdgeOfAnExecutionPortRunsFirst) {
  auto& s = graph.AddNode<StartNode>();
  auto& a = graph.AddNode<Act>("A");
  auto& b = graph.AddNode<Act>("B");
  auto& c = graph.AddNode<Act>("C");
  Exec(s, a);
  Exec(a, b);
  Exec(a, c);
  Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "C", "B"}));
}

// The branch pulls in its inputs before it decides: a1 then a for port 0, b1 then b for port 1.
// The gate and the branch record nothing themselves. Two true values take the true port, so T runs
// and F does not.
TEST_F(GraphTest, BranchProcessesItsDataChainDeepestFirstInTheSameRun) {
  auto& s = graph.AddNode<StartNode>();
  auto& a1 = graph.AddNode<Probe>("a1");
  auto& a = graph.AddNode<Probe>("a", true);
  auto& b1 = graph.AddNode<Probe>("b1");
  auto& b = graph.AddNode<Probe>("b", true);
  auto& gate = graph.AddNode<AndNode>();
  auto& branch = graph.AddNode<IfNode>();
  auto& yes = graph.AddNode<Act>("T");
  auto& no = graph.AddNode<Act>("F");
  Data(a1, a);
  Data(b1, b);
  Data(a, gate, "In", "0");
  Data(b, gate, "In", "1");
  Data(gate, branch, "condition");
  Exec(s, branch);
  Exec(branch, yes, "true");
  Exec(branch, no, "false");
  Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a", "b1", "b", "T"}));

  // One changed value makes the And false, so F runs. The data chain is recorded again: the
  // condition is worked out in each run, not remembered.
  b.value = false;
  trace.clear();
  Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a", "b1", "b", "F"}));
}

// Results are not shared between paths: E pulls P1, which pulls D, then P2, which pulls D again. A
// data node must tolerate being processed more than once in a run.
TEST_F(GraphTest, DataNodeReachedAlongTwoPathsIsProcessedTwice) {
  auto& s = graph.AddNode<StartNode>();
  auto& d = graph.AddNode<Probe>("D");
  auto& p1 = graph.AddNode<Probe>("P1");
  auto& p2 = graph.AddNode<Probe>("P2");
  auto& e = graph.AddNode<Act>("E");
  Data(d, p1);
  Data(d, p2);
  Data(p1, e);
  Data(p2, e);
  Exec(s, e);
  Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"D", "P1", "D", "P2", "E"}));
}

struct LoopCase {
  // The range is half open: end itself is not visited.
  int start, end;
  std::vector<std::string> expected;
};

class ForLoopTest : public GraphTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(ForLoopTest, BodyRunsOncePerIndexThenCompleted) {
  auto& s = graph.AddNode<StartNode>();
  auto& loop = graph.AddNode<ForLoopNode>();
  auto& body = graph.AddNode<Act>("body");
  auto& done = graph.AddNode<Act>("done");
  loop.start = GetParam().start;
  loop.end = GetParam().end;
  Exec(s, loop);
  Exec(loop, body, "loopBody");
  Exec(loop, done, "loopCompleted");
  // Without this edge the entries would read body and not body0. The done node has no such edge
  // and keeps its bare name.
  ASSERT_TRUE(graph.Connect(loop, "index", body, "index"));
  Run();
  EXPECT_EQ(trace, GetParam().expected);
}

// An empty range (3 to 3) and a reversed one (5 to 1) skip the body and still go on to
// loopCompleted.
INSTANTIATE_TEST_SUITE_P(Ranges, ForLoopTest,
                         ::testing::Values(LoopCase{0, 3, {"body0", "body1", "body2", "done"}},
                                           LoopCase{2, 4, {"body2", "body3", "done"}},
                                           LoopCase{3, 3, {"done"}}, LoopCase{5, 1, {"done"}}));

TEST_F(GraphTest, ForLoopRefusesToListItsExecutedNodes) {
  auto& loop = graph.AddNode<ForLoopNode>();
  EXPECT_TRUE(loop.GetExecutedNodes().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Do not use GetExecutedNoes in for loop to get it's dependencies"));
}

TEST_F(GraphTest, WaitableNodeRunsItsAfterLinksOnlyWhenFinished) {
  auto& s = graph.AddNode<StartNode>();
  auto& w = graph.AddNode<Wait>();
  auto& next = graph.AddNode<Act>("next");
  auto& after = graph.AddNode<Act>("after");
  Exec(s, w);
  Exec(w, next);
  Exec(w, after, "executeAfter");
  // A named processor, unlike the temporary inside Run(), is still alive when ProcessFinished is
  // called further down.
  ConditionalProcessor p(graph);
  p.Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"W", "next"}));
  // No second Run or Step is needed: the node linked to executeAfter runs inside this call.
  w.ProcessFinished();
  EXPECT_EQ(trace, (std::vector<std::string>{"W", "next", "after"}));
  w.ProcessFinished();  // the handler went with the first report
  EXPECT_EQ(trace.size(), 3u);
}

// The start node uses up a step of its own though it records nothing, so A is still pending after
// the first step and runs in the second.
TEST_F(GraphTest, StepAdvancesOneProcessedNodeAtATime) {
  auto& s = graph.AddNode<StartNode>();
  auto& a = graph.AddNode<Act>("A");
  Exec(s, a);
  ConditionalProcessor p(graph);
  p.Step();  // the start node
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(p.HasGraphExecution());
  p.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A"}));
  EXPECT_FALSE(p.HasGraphExecution());
}

// Lets a test parameter carry the node kind. AddNode needs a type at compile time, so a switch in
// the test maps the value to it.
enum class Gate { And, Or, NAnd, NOr };

struct GateCase {
  Gate gate;
  std::vector<bool> inputs;
  bool expected;
};

class GateTest : public GraphTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, CollectsEveryConnectedInput) {
  const GateCase& c = GetParam();
  MultipleBoolInputNode* gate = nullptr;
  switch (c.gate) {
    case Gate::And: gate = &graph.AddNode<AndNode>(); break;
    case Gate::Or: gate = &graph.AddNode<OrNode>(); break;
    case Gate::NAnd: gate = &graph.AddNode<NAndNode>(); break;
    case Gate::NOr: gate = &graph.AddNode<NOrNode>(); break;
  }
  for (size_t i = 0; i < c.inputs.size(); ++i) {
    auto& b = graph.AddNode<BoolNode>();
    b.In = c.inputs[i];
    Data(b, *gate, "In", std::to_string(i));
  }
  EXPECT_EQ(gate->GetPortsOfField("In").size(), c.inputs.size() + 1);  // always one free port
  Run();
  EXPECT_EQ(gate->Out, c.expected);
  // Checked directly because the second run could not reveal leftovers: the same inputs taken
  // twice, such as true, false, true, false, give each gate the same result.
  EXPECT_TRUE(gate->values.empty());
  Run();  // values are collected anew each time
  EXPECT_EQ(gate->Out, c.expected);
}

// With no inputs the four kinds all yield false, so NAnd and NOr are not the opposite of And and
// Or there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GateTest,
    ::testing::Values(GateCase{Gate::And, {}, false}, GateCase{Gate::Or, {}, false}, GateCase{Gate::NAnd, {}, false},
                      GateCase{Gate::NOr, {}, false}, GateCase{Gate::And, {true, true, true}, true},
                      GateCase{Gate::And, {true, false, true}, false}, GateCase{Gate::Or, {false, true}, true},
                      GateCase{Gate::Or, {false, false}, false}, GateCase{Gate::NAnd, {true, true}, false},
                      GateCase{Gate::NAnd, {true, false}, true}, GateCase{Gate::NOr, {false, false}, true},
                      GateCase{Gate::NOr, {false, true}, false}));

TEST_F(GraphTest, NotAndXor) {
  auto& t = graph.AddNode<BoolNode>();
  auto& f = graph.AddNode<BoolNode>();
  t.In = true;
  auto& notT = graph.AddNode<NotNode>();
  auto& xorTF = graph.AddNode<XOrNode>();
  auto& xorTT = graph.AddNode<XOrNode>();
  Data(t, notT);
  Data(t, xorTF, "InA");
  Data(f, xorTF, "InB");
  Data(t, xorTT, "InA");
  Data(t, xorTT, "InB");
  Run();
  EXPECT_FALSE(notT.Out);
  EXPECT_TRUE(xorTF.Out);
  EXPECT_FALSE(xorTT.Out);
}

struct ConsoleCase {
  ConsoleNode::LogType type;
  bool withObject;
  Engine::LogLevel level;
  const char* text;
  size_t count;
};

class ConsoleTest : public GraphTest, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(ConsoleTest, WritesAtTheChosenLevel) {
  const ConsoleCase& c = GetParam();
  auto& s = graph.AddNode<StartNode>();
  auto& console = graph.AddNode<ConsoleNode>();
  console.logType = c.type;
  // Written when no object is connected; a connected object's name takes its place, as the Lamp
  // rows show.
  console.logText = "fallback";
  Exec(s, console);
  auto go = Engine::GameObject::Create("Lamp");
  auto& obj = graph.AddNode<SceneObjectNode>();
  obj.InitializeNodeFromObject(go.get());
  if (c.withObject) {
    ASSERT_TRUE(graph.Connect(obj, "Out", console, "obj"));
  }
  // Drops whatever was logged while the graph was being built, so the exact count below covers the
  // run alone.
  log.Clear();
  Run();
  EXPECT_EQ(log.Count(c.level), c.count);
  if (c.count > 0) {
    EXPECT_TRUE(log.Contains(c.level, c.text));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ConsoleTest,
                         ::testing::Values(ConsoleCase{ConsoleNode::LogType::Log, false, Engine::LogLevel::Info, "fallback", 1},
                                           ConsoleCase{ConsoleNode::LogType::Log, true, Engine::LogLevel::Info, "Lamp", 1},
                                           ConsoleCase{ConsoleNode::LogType::Warning, false, Engine::LogLevel::Warning, "fallback", 1},
                                           ConsoleCase{ConsoleNode::LogType::Error, false, Engine::LogLevel::Error, "fallback", 1},
                                           ConsoleCase{ConsoleNode::LogType::Exception, true, Engine::LogLevel::Error, "Lamp", 1},
                                           ConsoleCase{ConsoleNode::LogType::Assert, false, Engine::LogLevel::Info, "", 0}));

TEST(ConsoleNodeText, ValuesReadAsTheGameWritesThem) {
  EXPECT_EQ(ConsoleNode::TextOf(std::any(1.5f)), "1.5");
  EXPECT_EQ(ConsoleNode::TextOf(std::any(true)), "True");
  EXPECT_EQ(ConsoleNode::TextOf(std::any(7)), "7");
  EXPECT_EQ(ConsoleNode::TextOf(std::any()), "");
}

TEST_F(GraphTest, InitializeDropsStaleEntriesAndReadsSceneValues) {
  auto go = Engine::GameObject::Create("Graph");
  auto bp = go->AddComponent<BlueprintGraph>();
  auto asset = std::make_unique<Graph>();
  auto& b = asset->AddNode<BoolNode>();
  auto& f = asset->AddNode<FloatNode>();
  auto& sceneObj = asset->AddNode<SceneObjectNode>();
  auto& transistor = asset->AddNode<TransistorBehaviorNode>();
  f.In = 7.5f;  // an asset value that this scene does not store: reset to the default

  // Entries are keyed by node id and must be in the store before Initialize, which copies them
  // into the asset's nodes.
  auto stored = std::make_shared<SerializedNode>();
  stored->BoolFieldSerialize("In", true);
  bp->serializedGraph.Set(b.id(), stored);
  bp->serializedGraph.Set("gone", std::make_shared<SerializedNode>());
  auto wrongKind = std::make_shared<SerializedNode>();
  wrongKind->ObjectFieldSerialize("Out", Engine::Ptr<Engine::Object>(bp.get()));  // a component, not a scene object
  bp->serializedGraph.Set(sceneObj.id(), wrongKind);
  auto wrongKind2 = std::make_shared<SerializedNode>();
  wrongKind2->ObjectFieldSerialize("Out", Engine::Ptr<Engine::Object>(go.get()));  // not a transistor
  bp->serializedGraph.Set(transistor.id(), wrongKind2);

  bp->graph = asset.get();
  bp->Initialize();
  EXPECT_TRUE(b.In);
  EXPECT_FLOAT_EQ(f.In, 0.0f);
  // A stored object of the wrong type leaves the reference null.
  EXPECT_FALSE(sceneObj.Out);
  EXPECT_FALSE(transistor.Out);
  EXPECT_EQ(bp->serializedGraph.Get("gone"), nullptr);
  EXPECT_NE(bp->serializedGraph.Get(f.id()), nullptr);
  // There were four entries before Initialize as well: gone was dropped and f gained one. The
  // count alone would not show that, hence the two checks above.
  EXPECT_EQ(bp->serializedGraph.Keys().size(), 4u);
  EXPECT_EQ(bp->GetNodes<BoolNode>().size(), 1u);

  // The editor's direction writes the nodes' values back into the scene store.
  f.In = 2.0f;
  bp->serializedGraph.SerializeFromBaseGraph(*asset);
  EXPECT_FLOAT_EQ(bp->serializedGraph.Get(f.id())->FloatFieldDeserialize("In"), 2.0f);
}

TEST_F(GraphTest, ParametersAndRunBeforeInitialize) {
  auto go = Engine::GameObject::Create("Graph");
  auto bp = go->AddComponent<BlueprintGraph>();
  bp->Run();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "runs before it is initialized"));
  bp->Initialize();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no graph asset"));

  Graph asset;
  asset.AddExposedParameter("speed", 1.5f);
  bp->graph = &asset;
  // Parameters are reachable once graph is set, with no further Initialize. Reading the float 1.5
  // as int drops the fraction and gives 1.
  EXPECT_EQ(bp->GetParameterValue<int>("speed"), 1);
  bp->SetParameterValue<float>("speed", 4.0f);
  EXPECT_FLOAT_EQ(bp->GetParameterValue<float>("speed"), 4.0f);
  EXPECT_EQ(bp->GetSerializedGraphEditorOnly(), nullptr);
}

TEST(SerializableDictionaryTest, ListRoundTripKeepsOrderAndRejectsRepeats) {
  Engine::LogCapture capture;
  SerializableDictionary<std::string, int> d;
  d.Set("b", 2);
  d.Set("a", 1);
  d.OnBeforeSerialize();
  ASSERT_EQ(d.keyValues.size(), 2u);
  EXPECT_EQ(d.keyValues[0].Key, "b");
  d.keyValues.push_back({"b", 9});
  // Rebuilds the dictionary from the list. The repeated b is refused with one logged error, and
  // its first value, 2, wins over 9.
  d.OnAfterDeserialize();
  EXPECT_EQ(d.Count(), 2u);
  EXPECT_EQ(*d.Find("b"), 2);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);

  SerializedNodeValue<int> v;
  EXPECT_EQ(v.Get("missing"), 0);
}

}  // namespace
