#pragma once
// A gate over several transistors: it completes 0.01 s after it is needed while all their gates
// are open, or 0.01 s after a member's step completes with all gates open while it waits.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class SuperTransistor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Transistor_InteractionBehavior>> transistors;
  bool isStartedBehavior = false;

  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool AllActive() const;
  void Transistor_OnComplete();

  std::vector<std::pair<Engine::Ptr<Transistor_InteractionBehavior>, Engine::SubscriptionId>> subscriptions_;
  std::vector<Engine::Tweening::Tween> pendingCompletes_;
};

}  // namespace Core::Interactable::InteractionBehavior
