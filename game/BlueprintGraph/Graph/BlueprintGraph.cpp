/*
 * Initialize loads the scene's values into the graph asset and builds a processor over it, which
 * Run then drives to its end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/BlueprintGraph/Graph/BlueprintGraph.h"

namespace Core::BlueprintGraphLibrary {

void BlueprintGraph::Initialize() {
  if (!graph) {
    Engine::Log::Error("Blueprint graph " + gameObject()->name() + " has no graph asset", this);
    // Drops a processor from an earlier call, so that Run reports an error instead of running the
    // old graph.
    graphProcessor.reset();
    return;
  }
  serializedGraph.ToBaseGraphDeserialize(*graph);
  graphProcessor = std::make_unique<ConditionalProcessor>(*graph);
}

void BlueprintGraph::Run() {
  if (!graphProcessor || !graph) {
    Engine::Log::Error("Blueprint graph " + gameObject()->name() + " runs before it is initialized", this);
    return;
  }
  graphProcessor->Run();
}

}  // namespace Core::BlueprintGraphLibrary
