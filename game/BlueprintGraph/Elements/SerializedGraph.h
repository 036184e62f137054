#pragma once
// One scene's stored values for the nodes of a graph asset, by node id. The asset is shared by
// scenes; each scene writes its own values into the nodes when its graph component initialises.
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "game/BlueprintGraph/Elements/SerializableDictionary.h"
#include "game/BlueprintGraph/Elements/SerializedNode.h"

namespace Core::BlueprintGraphLibrary {

class SerializedGraph {
 public:
  SerializableDictionary<std::string, std::shared_ptr<SerializedNode>> nodes;

  std::vector<std::string> Keys() const { return nodes.Keys(); }
  // None when the id is not stored.
  std::shared_ptr<SerializedNode> Get(const std::string& nodeId) const;
  void Set(const std::string& nodeId, std::shared_ptr<SerializedNode> node) { nodes.Set(nodeId, std::move(node)); }
  void Remove(const std::string& nodeId) { nodes.Remove(nodeId); }

  // Drops stored ids that no node of the graph has.
  void RemoveDeprecatedNodes(const Engine::Graph::Graph& graph);
  // Gives every node of the graph that has no entry an empty one.
  void UpdateNodes(const Engine::Graph::Graph& graph);
  void SyncGraphNodesWith(const Engine::Graph::Graph& graph);
  // Scene values into the graph's nodes.
  void ToBaseGraphDeserialize(Engine::Graph::Graph& graph);
  // The graph's nodes' values into the scene store.
  void SerializeFromBaseGraph(Engine::Graph::Graph& graph);
};

}  // namespace Core::BlueprintGraphLibrary
