#pragma once
// A graph asset: an ordered list of nodes, the edges between their ports, and named exposed
// parameters read and written as untyped values. Like other data assets it is built by content
// code and lives for the run.
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/graph/Edge.h"
#include "engine/core/DataAsset.h"
#include "engine/graph/Node.h"

namespace Engine::Graph {

struct ExposedParameter {
  std::string guid;
  std::string name;
  std::any value;
};

class Graph : public DataAsset {
 public:
  Graph() = default;
  ~Graph() override;

  // Nodes, in the order they were added.
  const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
  const std::vector<std::unique_ptr<Edge>>& edges() const { return edges_; }

  template <class T, class... Args>
  T& AddNode(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *node;
    AddNode(std::move(node));
    return ref;
  }
  // `id` is kept when it is free in this graph; otherwise (or when empty) a fresh one is given.
  Node& AddNode(std::unique_ptr<Node> node, const std::string& id = {});
  void RemoveNode(Node& node);
  Node* FindNode(const std::string& id) const;

  template <class T>
  std::vector<T*> GetNodes() const {
    std::vector<T*> result;
    for (const auto& n : nodes_)
      if (T* t = dynamic_cast<T*>(n.get())) result.push_back(t);
    return result;
  }

  // Joins an output port to an input port. Refused (nullptr, with a log line) when a port is
  // missing, the directions are wrong, a node is not in this graph or the value types differ
  // (a std::any field takes any type). A port that takes one edge loses its old edge.
  Edge* Connect(Node& outputNode, const std::string& outputField, Node& inputNode, const std::string& inputField,
                const std::string& outputPortId = {}, const std::string& inputPortId = {});
  Edge* Connect(Port& output, Port& input);
  void Disconnect(Edge& edge);
  void Disconnect(Node& outputNode, const std::string& outputField, Node& inputNode, const std::string& inputField);

  // Each node runs after every node feeding its inputs: 0 for nodes without inputs, else one more
  // than the largest order among its input nodes. Nodes on or behind a cycle get -1.
  void UpdateComputeOrder();

  const std::vector<ExposedParameter>& exposedParameters() const { return parameters_; }
  // Returns the new parameter's guid; an existing name is refused (empty guid).
  std::string AddExposedParameter(const std::string& name, std::any value = {});
  bool RemoveExposedParameter(const std::string& name);
  ExposedParameter* GetExposedParameter(const std::string& name);
  ExposedParameter* GetExposedParameterFromGUID(const std::string& guid);
  // Empty when there is no such parameter.
  std::any GetParameterValue(const std::string& name) const;
  // False when there is no such parameter.
  bool SetParameterValue(const std::string& name, std::any value);

  // The value as T: the stored T, a converted number, or T's default when absent or of another kind.
  template <class T>
  T GetParameterValue(const std::string& name) const {
    std::any v = GetParameterValue(name);
    if (const T* t = std::any_cast<T>(&v)) return *t;
    if constexpr (std::is_arithmetic_v<T>) {
      double d = 0;
      if (AsNumber(v, d)) return static_cast<T>(d);
    }
    return T{};
  }

 private:
  static bool AsNumber(const std::any& v, double& out);
  void RemoveEdgeFromPorts(Edge& edge);
  void DeleteEdge(Edge& edge);
  void RefreshCustomPorts(Node& node);

  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<std::unique_ptr<Edge>> edges_;
  std::vector<ExposedParameter> parameters_;
  unsigned long long nextNodeId_ = 1;
  unsigned long long nextEdgeId_ = 1;
  unsigned long long nextParameterId_ = 1;
};

}  // namespace Engine::Graph
