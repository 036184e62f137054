#pragma once
// The end of an assembly: the finished item appears where the assembly stood, the shown parts
// go, and the step completes when the finished item is taken from its spawner.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Core::Interactable::InteractionBehavior {

class ItemAssemblyEnd_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemSpawner;
  Engine::Ptr<Engine::Transform> referenceModel;
  std::vector<Engine::Ptr<Engine::GameObject>> hideOnComplete;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 itemOffset{0.0f};
  Engine::Ptr<Engine::ParticleSystem> completeVfx;

  void DoNeedInteraction() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void ItemSpawner_OnItemRemoved();
  void Unsubscribe();

  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> subscribed_;
  Engine::SubscriptionId removedId_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
