#pragma once
// A port is one connection point of a node. Ports come from the node's declared fields: a plain
// field gives one port, a field with a custom port behaviour gives as many as the behaviour says.
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine::Graph {

class Node;
class Edge;

enum class PortDirection { Input, Output };

// What a port looks like. `identifier` tells ports of one field apart; it is empty for a field's
// only port.
struct PortData {
  std::string identifier;
  std::string displayName;
  bool acceptMultipleEdges = false;
  bool vertical = false;
};

class Port {
 public:
  Port(Node& owner, std::string fieldName, PortDirection direction, PortData data, const std::type_info& type)
      : owner_(&owner), fieldName_(std::move(fieldName)), direction_(direction), data_(std::move(data)), type_(&type) {}
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  Node& owner() const { return *owner_; }
  const std::string& fieldName() const { return fieldName_; }
  const std::string& identifier() const { return data_.identifier; }
  const PortData& portData() const { return data_; }
  PortDirection direction() const { return direction_; }
  // The field's value type; ports of std::any fields accept every type.
  const std::type_info& type() const { return *type_; }
  const std::vector<Edge*>& GetEdges() const { return edges_; }

 private:
  friend class Node;
  friend class Graph;
  Node* owner_;
  std::string fieldName_;
  PortDirection direction_;
  PortData data_;
  const std::type_info* type_;
  std::vector<Edge*> edges_;
};

}  // namespace Engine::Graph
