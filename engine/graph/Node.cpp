/*
 * Keeps a node's declared fields, turns them into ports and moves values between the fields and
 * the edges on those ports. Declaring comes first: custom behaviours attach to a field that
 * already exists, and BuildPorts reads the finished list. Later changes to a custom field take two
 * steps, WantedPorts to ask and ApplyPorts to swap. Values travel through the edges' buffers, so a
 * downstream node sees this run's results only if it is processed afterwards.
 */
#include "engine/graph/Node.h"

#include <algorithm>

namespace Engine::Graph {

const std::string& Edge::inputFieldName() const { return inputPort_->fieldName(); }
const std::string& Edge::outputFieldName() const { return outputPort_->fieldName(); }

void Node::AddField(Field field) {
  auto same = [&](const Field& f) { return f.name == field.name; };
  if (std::any_of(fields_.begin(), fields_.end(), same)) return;  // first declaration wins
  fields_.push_back(std::move(field));
}

const Node::Field* Node::FindField(const std::string& name) const {
  for (const Field& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// AddField keeps names unique, so the behaviour is moved from at most once. An undeclared name
// changes nothing.
void Node::SetCustomPortBehavior(const std::string& fieldName, CustomPortBehavior behavior) {
  for (Field& f : fields_)
    if (f.name == fieldName) f.portBehavior = std::move(behavior);
}

void Node::SetCustomPortInput(const std::string& fieldName, CustomPortInput input) {
  for (Field& f : fields_)
    if (f.name == fieldName) f.customInput = std::move(input);
}

// A plain field's port has an empty identifier, so the default argument finds it.
Port* Node::GetPort(const std::string& fieldName, const std::string& identifier) const {
  for (const auto* list : {&inputPorts_, &outputPorts_})
    for (const auto& p : *list)
      if (p->fieldName() == fieldName && p->identifier() == identifier) return p.get();
  return nullptr;
}

std::vector<Port*> Node::GetPortsOfField(const std::string& fieldName) const {
  std::vector<Port*> result;
  for (const auto* list : {&inputPorts_, &outputPorts_})
    for (const auto& p : *list)
      if (p->fieldName() == fieldName) result.push_back(p.get());
  return result;
}

std::vector<Edge*> Node::EdgesOfField(const Field& field) const {
  std::vector<Edge*> edges;
  for (Port* p : GetPortsOfField(field.name)) edges.insert(edges.end(), p->edges_.begin(), p->edges_.end());
  return edges;
}

// Destroys the old ports without touching edges, which point at their ports, so the node must have
// none when this runs.
void Node::BuildPorts() {
  inputPorts_.clear();
  outputPorts_.clear();
  for (const Field& f : fields_) {
    std::vector<PortData> ports;
    if (f.portBehavior) {
      // The behaviour gets an empty edge list here and must still return the field's starting
      // ports.
      ports = f.portBehavior({});
    } else {
      ports.push_back(PortData{{}, f.displayName, f.acceptMultipleEdges, false});
    }
    for (PortData& d : ports)
      PortsOf(f.direction).push_back(std::make_unique<Port>(*this, f.name, f.direction, std::move(d), *f.type));
  }
}

// Changes nothing on the node, so the caller can compare the answer with the current ports first.
// False means an unknown or plain field, and `wanted` is left as it was.
bool Node::WantedPorts(const std::string& fieldName, std::vector<PortData>& wanted) const {
  const Field* field = FindField(fieldName);
  if (field == nullptr || !field->portBehavior) return false;
  wanted = field->portBehavior(EdgesOfField(*field));
  return true;
}

// Ports missing from `wanted` are destroyed when `old` goes out of scope, so their edges must be
// gone before the call.
void Node::ApplyPorts(const std::string& fieldName, std::vector<PortData> wanted) {
  const Field* field = FindField(fieldName);
  if (field == nullptr) return;
  auto& list = PortsOf(field->direction);
  // Surviving Port objects are kept (edges point at them), in the order the behaviour gives.
  std::vector<std::unique_ptr<Port>> old;
  // Remembers where the field's first port stood. With ports a, x1, x2, b and field x it becomes
  // 1, and the new ports go between a and b. Nothing before that index is removed, so it stays
  // valid after the erase; a field without ports is appended.
  size_t insertAt = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->fieldName() == fieldName) {
      insertAt = std::min(insertAt, i);
      old.push_back(std::move(list[i]));
    }
  }
  std::erase_if(list, [](const std::unique_ptr<Port>& p) { return p == nullptr; });
  insertAt = std::min(insertAt, list.size());
  std::vector<std::unique_ptr<Port>> rebuilt;
  for (PortData& d : wanted) {
    // Entries already reused are null, hence the check on p. A repeated identifier therefore gets
    // a new port the second time.
    auto it = std::find_if(old.begin(), old.end(),
                           [&](const std::unique_ptr<Port>& p) { return p && p->identifier() == d.identifier; });
    if (it != old.end()) {
      (*it)->data_ = std::move(d);
      rebuilt.push_back(std::move(*it));
    } else {
      rebuilt.push_back(std::make_unique<Port>(*this, field->name, field->direction, std::move(d), *field->type));
    }
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(insertAt), std::make_move_iterator(rebuilt.begin()),
              std::make_move_iterator(rebuilt.end()));
}

std::vector<std::string> Node::CustomPortFields() const {
  std::vector<std::string> names;
  for (const Field& f : fields_)
    if (f.portBehavior) names.push_back(f.name);
  return names;
}

// A node joined by two edges appears twice.
std::vector<Node*> Node::GetInputNodes() const {
  std::vector<Node*> nodes;
  for (const auto& p : inputPorts_)
    for (Edge* e : p->edges_) nodes.push_back(&e->outputNode());
  return nodes;
}

std::vector<Node*> Node::GetOutputNodes() const {
  std::vector<Node*> nodes;
  for (const auto& p : outputPorts_)
    for (Edge* e : p->edges_) nodes.push_back(&e->inputNode());
  return nodes;
}

std::vector<Edge*> Node::GetAllEdges() const {
  std::vector<Edge*> edges;
  for (const auto* list : {&inputPorts_, &outputPorts_})
    for (const auto& p : *list) edges.insert(edges.end(), p->edges_.begin(), p->edges_.end());
  return edges;
}

void Node::OnProcess() {
  for (const Field& f : fields_) {
    if (f.direction != PortDirection::Input) continue;
    if (f.customInput) {
      // Called even with no edges, so the handler must accept an empty list.
      f.customInput(EdgesOfField(f));
      continue;
    }
    // Edges are applied in order, so the last one holding a value wins. If no edge holds one, the
    // field keeps what it had.
    for (Edge* e : EdgesOfField(f))
      if (e->passThroughBuffer.has_value()) f.set(e->passThroughBuffer);
  }
  Process();
  for (const Field& f : fields_) {
    if (f.direction != PortDirection::Output) continue;
    std::vector<Edge*> edges = EdgesOfField(f);
    if (edges.empty()) continue;
    // The field is read once, after Process, and each edge receives its own copy of that value.
    std::any value = f.get();
    for (Edge* e : edges) e->passThroughBuffer = value;
  }
}

}  // namespace Engine::Graph
