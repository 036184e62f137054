#pragma once
// A scene component that runs a shared graph asset with this scene's own stored node values.
// Inert until its owner calls Initialize.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graph/Graph.h"
#include "game/BlueprintGraph/Elements/SerializedGraph.h"
#include "game/BlueprintGraph/Graph/ConditionalProcessor.h"

namespace Core::BlueprintGraphLibrary {

class BlueprintGraph : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Graph::Graph> graph;
  SerializedGraph serializedGraph;
  std::unique_ptr<ConditionalProcessor> graphProcessor;

  // Writes this scene's values into the graph's nodes and makes a new processor over the graph.
  virtual void Initialize();
  // One whole run.
  virtual void Run();

  template <class T>
  std::vector<T*> GetNodes() const {
    if (!graph) return {};
    return graph->GetNodes<T>();
  }
  template <class T>
  T GetParameterValue(const std::string& parameterName) const {
    if (!graph) return T{};
    return graph->GetParameterValue<T>(parameterName);
  }
  template <class T>
  void SetParameterValue(const std::string& parameterName, T value) {
    if (graph) graph->SetParameterValue(parameterName, std::any(std::move(value)));
  }

  // An editor hook: none in the game.
  SerializedGraph* GetSerializedGraphEditorOnly() { return nullptr; }

  void OnDestroy() override { graphProcessor.reset(); }
};

}  // namespace Core::BlueprintGraphLibrary
