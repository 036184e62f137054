#pragma once
// A gate over several transistors, decided by a logic graph: the step completes when a run of its
// graph has set `isAllSuitable`. It looks again only when one of its transistors completes.
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

namespace Core::BlueprintGraphLibrary {
class BlueprintGraph;
}

namespace Core::Interactable::InteractionBehavior {

class TransistorGroup_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::BlueprintGraphLibrary::BlueprintGraph> blueprintGraph;
  bool isStartedBehavior = false;
  // Written by the graph's "Set Suitable" node.
  bool isAllSuitable = false;
  // The transistors of the graph's transistor nodes, in graph order.
  std::vector<Engine::Ptr<Transistor_InteractionBehavior>> transistors;

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

  void SetSuitable(bool value) { isAllSuitable = value; }
  // Completes when the flag is set.
  virtual void TryCompleteInteraction();

  void OnDestroy() override;

 protected:
  virtual void Transistor_OnComplete();

 private:
  void RunGraph();
  void Unsubscribe();

  std::vector<std::pair<Engine::Ptr<Transistor_InteractionBehavior>, Engine::SubscriptionId>> subscriptions_;
};

}  // namespace Core::Interactable::InteractionBehavior
