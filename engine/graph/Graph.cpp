/*
 * Owns the nodes and edges of a graph, along with a list of named parameters. Edges are also
 * listed by raw pointer in the two ports they join, so an edge has to leave both ports before it
 * is freed. Adding or removing nodes and edges ends by recomputing every node's compute order,
 * which processors read to decide what runs when. Connecting and disconnecting also let the nodes
 * at both ends rebuild their custom ports before that.
 */
#include "engine/graph/Graph.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <unordered_map>

#include "engine/graph/GraphLog.h"

namespace Engine::Graph {

Graph::~Graph() {
  // Ports hold raw edge pointers; clear edges before nodes go.
  edges_.clear();
  nodes_.clear();
}

Node& Graph::AddNode(std::unique_ptr<Node> node, const std::string& id) {
  std::string chosen = id;
  // A taken id does not make the call fail: the node gets a generated id instead, so callers
  // should read the id back from the returned node.
  if (chosen.empty() || FindNode(chosen) != nullptr) {
    if (!chosen.empty()) detail::LogWarning("Node id '" + chosen + "' is already used; a new id is given.");
    do {
      // The counter alone is not enough, because a caller may already have given a node an id such
      // as "node-3".
      chosen = "node-" + std::to_string(nextNodeId_++);
    } while (FindNode(chosen) != nullptr);
  }
  node->id_ = chosen;
  node->graph_ = this;
  // Id and graph are set first, so they are in place while the ports are built.
  node->BuildPorts();
  nodes_.push_back(std::move(node));
  UpdateComputeOrder();
  // The node lives behind a unique_ptr, so this reference stays valid when nodes_ grows, until the
  // node is removed.
  return *nodes_.back();
}

void Graph::RemoveNode(Node& node) {
  if (node.graph_ != this) return;
  for (Edge* e : node.GetAllEdges()) Disconnect(*e);
  // This destroys the node, so the caller's reference must not be used afterwards.
  std::erase_if(nodes_, [&](const std::unique_ptr<Node>& n) { return n.get() == &node; });
  UpdateComputeOrder();
}

Node* Graph::FindNode(const std::string& id) const {
  for (const auto& n : nodes_)
    if (n->id() == id) return n.get();
  return nullptr;
}

Edge* Graph::Connect(Node& outputNode, const std::string& outputField, Node& inputNode, const std::string& inputField,
                     const std::string& outputPortId, const std::string& inputPortId) {
  Port* out = outputNode.GetPort(outputField, outputPortId);
  Port* in = inputNode.GetPort(inputField, inputPortId);
  if (out == nullptr || in == nullptr) {
    detail::LogWarning("Cannot connect " + outputNode.id() + "." + outputField + " to " + inputNode.id() + "." +
                       inputField + ": no such port.");
    return nullptr;
  }
  return Connect(*out, *in);
}

Edge* Graph::Connect(Port& output, Port& input) {
  Node& outNode = output.owner();
  Node& inNode = input.owner();
  if (outNode.graph_ != this || inNode.graph_ != this) {
    detail::LogWarning("Cannot connect nodes of another graph.");
    return nullptr;
  }
  if (output.direction() != PortDirection::Output || input.direction() != PortDirection::Input) {
    detail::LogWarning("Cannot connect " + outNode.id() + "." + output.fieldName() + " to " + inNode.id() + "." +
                       input.fieldName() + ": an edge runs from an output to an input.");
    return nullptr;
  }
  // A std::any port on either side accepts every value type; otherwise the types must be
  // identical, so an int output does not connect to a float input.
  bool anyType = input.type() == typeid(std::any) || output.type() == typeid(std::any);
  if (!anyType && input.type() != output.type()) {
    detail::LogWarning("Cannot connect " + outNode.id() + "." + output.fieldName() + " to " + inNode.id() + "." +
                       input.fieldName() + ": the value types differ.");
    return nullptr;
  }
  // Connecting the same two ports again returns the existing edge and changes nothing.
  for (Edge* e : output.GetEdges())
    if (&e->inputPort() == &input) return e;

  // On a port that takes a single edge, the new edge replaces the old one. This comes after all
  // the refusals above, so a refused connection leaves the existing edges in place. DeleteEdge
  // takes the edge out of the port's list, which is what ends the loop.
  if (!input.portData().acceptMultipleEdges)
    while (!input.edges_.empty()) DeleteEdge(*input.edges_.front());
  if (!output.portData().acceptMultipleEdges)
    while (!output.edges_.empty()) DeleteEdge(*output.edges_.front());

  auto edge = std::unique_ptr<Edge>(new Edge());
  edge->id_ = "edge-" + std::to_string(nextEdgeId_++);
  edge->outputNode_ = &outNode;
  edge->inputNode_ = &inNode;
  edge->outputPort_ = &output;
  edge->inputPort_ = &input;
  output.edges_.push_back(edge.get());
  input.edges_.push_back(edge.get());
  Edge* raw = edge.get();
  edges_.push_back(std::move(edge));
  RefreshCustomPorts(outNode);
  // An edge from a node to itself needs only one refresh.
  if (&inNode != &outNode) RefreshCustomPorts(inNode);
  UpdateComputeOrder();
  return raw;
}

void Graph::Disconnect(Edge& edge) {
  // Both nodes are fetched now because DeleteEdge frees the edge.
  Node& outNode = edge.outputNode();
  Node& inNode = edge.inputNode();
  DeleteEdge(edge);
  RefreshCustomPorts(outNode);
  if (&inNode != &outNode) RefreshCustomPorts(inNode);
  UpdateComputeOrder();
}

void Graph::Disconnect(Node& outputNode, const std::string& outputField, Node& inputNode,
                       const std::string& inputField) {
  // Matches are collected first, since Disconnect erases from edges_ and would disturb a loop
  // running over it.
  std::vector<Edge*> matching;
  for (const auto& e : edges_)
    if (&e->outputNode() == &outputNode && &e->inputNode() == &inputNode && e->outputFieldName() == outputField &&
        e->inputFieldName() == inputField)
      matching.push_back(e.get());
  for (Edge* e : matching) Disconnect(*e);
}

void Graph::RemoveEdgeFromPorts(Edge& edge) {
  std::erase(edge.outputPort_->edges_, &edge);
  std::erase(edge.inputPort_->edges_, &edge);
}

// Unlinks and frees the edge without refreshing ports or the compute order; that is left to the
// caller. The reference is dead on return.
void Graph::DeleteEdge(Edge& edge) {
  RemoveEdgeFromPorts(edge);
  std::erase_if(edges_, [&](const std::unique_ptr<Edge>& e) { return e.get() == &edge; });
}

void Graph::RefreshCustomPorts(Node& node) {
  for (const std::string& field : node.CustomPortFields()) {
    std::vector<PortData> wanted;
    // A false result leaves the ports of this field as they are.
    if (!node.WantedPorts(field, wanted)) continue;
    // Edges on ports that go away are dropped first, so no edge points at a freed port.
    for (Port* p : node.GetPortsOfField(field)) {
      // Ports are matched by identifier. If a field has ports "a" and "b" and now wants "a" and
      // "c", the edges on "b" are deleted here and those on "a" stay.
      bool kept = std::any_of(wanted.begin(), wanted.end(),
                              [&](const PortData& d) { return d.identifier == p->identifier(); });
      if (!kept)
        while (!p->edges_.empty()) DeleteEdge(*p->edges_.front());
    }
    node.ApplyPorts(field, std::move(wanted));
  }
}

// Every computeOrder is overwritten here, including one set by hand.
void Graph::UpdateComputeOrder() {
  // Kahn's algorithm over the edges; the order is the length of the longest path from a source.
  std::unordered_map<const Node*, size_t> pending;
  for (const auto& n : nodes_) pending[n.get()] = 0;
  // Counts incoming edges, not distinct source nodes, so two parallel edges add two and are later
  // taken off one by one.
  for (const auto& e : edges_) ++pending[&e->inputNode()];
  std::vector<Node*> ready;
  for (const auto& n : nodes_) {
    n->computeOrder = -1;
    if (pending[n.get()] == 0) {
      n->computeOrder = 0;
      ready.push_back(n.get());
    }
  }
  // Runs by index because ready grows inside the loop, which could invalidate iterators.
  for (size_t i = 0; i < ready.size(); ++i) {
    Node* n = ready[i];
    for (Edge* e : n->GetAllEdges()) {
      if (&e->outputNode() != n) continue;
      Node& next = e->inputNode();
      // With edges A to B, A to C and B to C, C first gets 1 from A and then 2 from B. It becomes
      // ready only after its last incoming edge is counted, so its order is final before it is
      // passed on.
      next.computeOrder = std::max(next.computeOrder, n->computeOrder + 1);
      if (--pending[&next] == 0) ready.push_back(&next);
    }
  }
  // Nodes on a loop, and those fed by one, never count down to zero. Some may have received an
  // order from a source outside the loop, so it is reset to -1 here.
  for (const auto& n : nodes_)
    if (pending[n.get()] != 0) n->computeOrder = -1;
}

std::string Graph::AddExposedParameter(const std::string& name, std::any value) {
  // Names must be unique because the lookups by name stop at the first match. A refusal is
  // reported to the caller as an empty guid.
  if (name.empty() || GetExposedParameter(name) != nullptr) {
    detail::LogWarning("Exposed parameter '" + name + "' is refused: the name is empty or already used.");
    return {};
  }
  ExposedParameter p;
  p.guid = "param-" + std::to_string(nextParameterId_++);
  p.name = name;
  p.value = std::move(value);
  parameters_.push_back(std::move(p));
  return parameters_.back().guid;
}

bool Graph::RemoveExposedParameter(const std::string& name) {
  return std::erase_if(parameters_, [&](const ExposedParameter& p) { return p.name == name; }) > 0;
}

// The pointer leads into parameters_ itself, so writing through it changes the graph's parameter,
// and it must not be used after that parameter is removed.
ExposedParameter* Graph::GetExposedParameter(const std::string& name) {
  for (ExposedParameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

ExposedParameter* Graph::GetExposedParameterFromGUID(const std::string& guid) {
  for (ExposedParameter& p : parameters_)
    if (p.guid == guid) return &p;
  return nullptr;
}

std::any Graph::GetParameterValue(const std::string& name) const {
  for (const ExposedParameter& p : parameters_)
    if (p.name == name) return p.value;
  // An unknown name gives an empty std::any, which looks the same as a parameter holding no value.
  return {};
}

bool Graph::SetParameterValue(const std::string& name, std::any value) {
  ExposedParameter* p = GetExposedParameter(name);
  if (p == nullptr) {
    detail::LogWarning("No exposed parameter '" + name + "'.");
    return false;
  }
  // The new value replaces the old one whatever its type; the two types are not compared.
  p->value = std::move(value);
  return true;
}

// std::any_cast by pointer matches the exact stored type without conversion, hence one test per
// type. A type not listed, such as short, returns false and leaves out untouched. Integers beyond
// 2^53 may lose their low digits: 9007199254740993 becomes 9007199254740992.
bool Graph::AsNumber(const std::any& v, double& out) {
  if (auto* x = std::any_cast<bool>(&v)) return out = *x ? 1.0 : 0.0, true;
  if (auto* x = std::any_cast<int>(&v)) return out = *x, true;
  if (auto* x = std::any_cast<long>(&v)) return out = static_cast<double>(*x), true;
  if (auto* x = std::any_cast<long long>(&v)) return out = static_cast<double>(*x), true;
  if (auto* x = std::any_cast<unsigned>(&v)) return out = *x, true;
  if (auto* x = std::any_cast<std::uint64_t>(&v)) return out = static_cast<double>(*x), true;
  if (auto* x = std::any_cast<float>(&v)) return out = *x, true;
  if (auto* x = std::any_cast<double>(&v)) return out = *x, true;
  return false;
}

}  // namespace Engine::Graph
