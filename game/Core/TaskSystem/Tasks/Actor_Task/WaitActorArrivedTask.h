#pragma once
// Waits for a customer to arrive at a slot; optionally one already standing there counts.
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::Interactions {
class ActorSlot;
}
namespace Core::Characters::Actors {
class Actor;
}

namespace Core::TaskSystem::Tasks {

class WaitActorArrivedTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Interactions::ActorSlot> targetActorSlot;
  bool checkActorOnStart = false;
  float checkActorOnStartDistance = 0.1f;

  void OnValidate() override {}
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  bool IsActorStanding() const;
  void TargetActorSlot_OnActorEnter(::Core::Characters::Actors::Actor* actor);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
