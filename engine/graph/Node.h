#pragma once
// Base of every graph node. A node declares its fields as inputs or outputs in its constructor;
// the graph turns them into ports when the node is added. Processing a node pulls the values of
// its input edges into its input fields, runs `Process`, then pushes its output fields onto its
// output edges.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/graph/Edge.h"
#include "engine/graph/Port.h"

namespace Engine::Graph {

class Graph;

// Gives the ports of one field from the edges connected to it (a variable number of ports).
using CustomPortBehavior = std::function<std::vector<PortData>(const std::vector<Edge*>& edges)>;
// Takes the incoming values of one input field itself, from all the edges of all its ports.
using CustomPortInput = std::function<void(const std::vector<Edge*>& edges)>;

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // Unique within its graph; assigned by the graph when left empty.
  const std::string& id() const { return id_; }
  // Display name; nodes set it in their constructor.
  std::string name = "Node";
  // Lower runs first; the graph recomputes it when its edges change (-1: part of a data loop).
  int computeOrder = 0;

  Graph* graph() const { return graph_; }

  const std::vector<std::unique_ptr<Port>>& inputPorts() const { return inputPorts_; }
  const std::vector<std::unique_ptr<Port>>& outputPorts() const { return outputPorts_; }
  // nullptr when the field has no such port.
  Port* GetPort(const std::string& fieldName, const std::string& identifier = {}) const;
  std::vector<Port*> GetPortsOfField(const std::string& fieldName) const;
  bool HasField(const std::string& fieldName) const { return FindField(fieldName) != nullptr; }

  // The nodes across the edges of the input (or output) ports, one per edge, in port and edge order.
  std::vector<Node*> GetInputNodes() const;
  std::vector<Node*> GetOutputNodes() const;
  std::vector<Edge*> GetAllEdges() const;

  // Pull inputs, `Process`, push outputs.
  void OnProcess();

 protected:
  virtual void Process() {}

  template <class T>
  void Input(T& field, std::string fieldName, std::string displayName = {}, bool acceptMultipleEdges = false) {
    Declare(field, std::move(fieldName), std::move(displayName), PortDirection::Input, acceptMultipleEdges);
  }
  template <class T>
  void Output(T& field, std::string fieldName, std::string displayName = {}, bool acceptMultipleEdges = true) {
    Declare(field, std::move(fieldName), std::move(displayName), PortDirection::Output, acceptMultipleEdges);
  }
  // Call after declaring the field.
  void SetCustomPortBehavior(const std::string& fieldName, CustomPortBehavior behavior);
  void SetCustomPortInput(const std::string& fieldName, CustomPortInput input);

 private:
  friend class Graph;

  struct Field {
    std::string name;
    std::string displayName;
    PortDirection direction;
    bool acceptMultipleEdges;
    const std::type_info* type;
    std::function<std::any()> get;
    std::function<void(const std::any&)> set;
    CustomPortBehavior portBehavior;
    CustomPortInput customInput;
  };

  template <class T>
  void Declare(T& field, std::string fieldName, std::string displayName, PortDirection direction, bool multiple) {
    Field f;
    f.name = std::move(fieldName);
    f.displayName = displayName.empty() ? f.name : std::move(displayName);
    f.direction = direction;
    f.acceptMultipleEdges = multiple;
    f.type = &typeid(T);
    T* target = &field;
    f.get = [target]() -> std::any { return std::any(*target); };
    f.set = [target](const std::any& value) {
      if constexpr (std::is_same_v<T, std::any>) {
        *target = value;
      } else if (const T* v = std::any_cast<T>(&value)) {
        *target = *v;
      }
    };
    AddField(std::move(f));
  }

  void AddField(Field field);
  const Field* FindField(const std::string& name) const;
  std::vector<std::unique_ptr<Port>>& PortsOf(PortDirection direction) {
    return direction == PortDirection::Input ? inputPorts_ : outputPorts_;
  }
  std::vector<Edge*> EdgesOfField(const Field& field) const;
  void BuildPorts();
  // Custom port behaviour, run by the graph on each connection change: the ports a field wants now,
  // then the swap to them once the graph has dropped the edges of ports that go away.
  bool WantedPorts(const std::string& fieldName, std::vector<PortData>& wanted) const;
  void ApplyPorts(const std::string& fieldName, std::vector<PortData> wanted);
  std::vector<std::string> CustomPortFields() const;

  std::string id_;
  Graph* graph_ = nullptr;
  std::vector<Field> fields_;
  std::vector<std::unique_ptr<Port>> inputPorts_;
  std::vector<std::unique_ptr<Port>> outputPorts_;
};

}  // namespace Engine::Graph
