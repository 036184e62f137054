#pragma once
// An item that a worker holds in one hand while a tool step runs. It tells when it is despawned,
// so whoever handed it out can let go of it.
#include "engine/core/Core.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Tools/HandType.h"

namespace Core::InteractableItems::Tools {

class Tool : public Items::Item {
 public:
  HandType toolHandType = HandType::Right;

  Engine::Event<Tool*> OnDespawned;

  HandType ToolHandType() const { return toolHandType; }

  void Init() override;
  void OnDestroy() override;

 private:
  void DespawnableBehavior_OnDespawned(IDespawnableBehavior* part);
  void Unsubscribe();

  Engine::Ptr<IDespawnableBehavior> despawnable_;
};

}  // namespace Core::InteractableItems::Tools
