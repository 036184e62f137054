#pragma once
// An edge joins an output port to an input port and carries the last value pushed along it.
#include <any>
#include <string>

namespace Engine::Graph {

class Node;
class Port;

class Edge {
 public:
  Edge(const Edge&) = delete;
  Edge& operator=(const Edge&) = delete;

  const std::string& id() const { return id_; }
  // The node on the receiving side, and the node the value comes from.
  Node& inputNode() const { return *inputNode_; }
  Node& outputNode() const { return *outputNode_; }
  Port& inputPort() const { return *inputPort_; }
  Port& outputPort() const { return *outputPort_; }
  const std::string& inputFieldName() const;
  const std::string& outputFieldName() const;

  // Filled when the output node pushes, read when the input node pulls.
  std::any passThroughBuffer;

 private:
  friend class Graph;
  Edge() = default;
  std::string id_;
  Node* inputNode_ = nullptr;
  Node* outputNode_ = nullptr;
  Port* inputPort_ = nullptr;
  Port* outputPort_ = nullptr;
};

}  // namespace Engine::Graph
