/*
 * Keeps a scene's stored entries in step with a graph's nodes and copies values between the two.
 * Both directions first sync the entries by node id, then hand each node that implements
 * ISerializeNode its entry to read from or write to.
 */
#include "game/BlueprintGraph/Elements/SerializedGraph.h"

#include "game/BlueprintGraph/Elements/ISerializeNode.h"

namespace Core::BlueprintGraphLibrary {

std::shared_ptr<SerializedNode> SerializedGraph::Get(const std::string& nodeId) const {
  if (const auto* n = nodes.Find(nodeId)) return *n;
  return nullptr;
}

void SerializedGraph::RemoveDeprecatedNodes(const Engine::Graph::Graph& graph) {
  // Keys() returns its own vector, so removing entries here does not disturb the loop.
  for (const std::string& id : Keys())
    if (graph.FindNode(id) == nullptr) nodes.Remove(id);
}

void SerializedGraph::UpdateNodes(const Engine::Graph::Graph& graph) {
  for (const auto& node : graph.nodes())
    if (!nodes.ContainsKey(node->id())) nodes.Set(node->id(), std::make_shared<SerializedNode>());
}

void SerializedGraph::SyncGraphNodesWith(const Engine::Graph::Graph& graph) {
  RemoveDeprecatedNodes(graph);
  UpdateNodes(graph);
}

void SerializedGraph::ToBaseGraphDeserialize(Engine::Graph::Graph& graph) {
  SyncGraphNodesWith(graph);
  for (const auto& node : graph.nodes()) {
    auto* s = dynamic_cast<ISerializeNode*>(node.get());
    if (!s) continue;
    std::shared_ptr<SerializedNode> stored = Get(node->id());
    if (!stored) {
      // An entry stored as none reads as an empty one.
      stored = std::make_shared<SerializedNode>();
      nodes.Set(node->id(), stored);
    }
    // Values are replaced even when the entry is new and empty: a FloatNode set to 2.5 in the
    // asset then gets 0.0.
    s->FromSerializedNodeOverwrite(*stored);
  }
}

void SerializedGraph::SerializeFromBaseGraph(Engine::Graph::Graph& graph) {
  SyncGraphNodesWith(graph);
  for (const auto& node : graph.nodes()) {
    auto* s = dynamic_cast<ISerializeNode*>(node.get());
    if (!s) continue;
    std::shared_ptr<SerializedNode> stored = Get(node->id());
    if (!stored) {
      stored = std::make_shared<SerializedNode>();
      // Put into the store as well, otherwise the values written below would be lost with the
      // local pointer.
      nodes.Set(node->id(), stored);
    }
    s->ToSerializedNode(*stored);
  }
}

}  // namespace Core::BlueprintGraphLibrary
