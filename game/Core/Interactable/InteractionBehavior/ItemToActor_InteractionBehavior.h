#pragma once
// Turns a holder's items into customers standing in actor queues, by rules per item kind: a new
// customer from a spawner, or the customer the item stands for. Each waits for a free queue slot;
// completes after the last item.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

class ItemToActor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class ConvertMode : int32_t { Generate = 0, Cast = 1 };
  struct ConvertRule {
    std::string _name;
    Engine::Ptr<::ItemData> In;
    Engine::Ptr<::Core::Spawners::ActorSpawner> Spawner;
    Engine::Ptr<::ItemData> CastType;
    Engine::Ptr<::Core::Interactions::ActorHolder> Holder;
    ConvertMode Mode = ConvertMode::Generate;
    bool IsResetNavmesh = true;
    bool IsCreateDestinationTask = false;

    bool IsGenerateMode() const { return Mode == ConvertMode::Generate; }
  };

  std::vector<ConvertRule> rules;
  bool isRemoveFromItemsHolder = true;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> sourceItemsHolder;

  // Editor: names each rule after what it turns into what.
  void OnValidate();

  void Init() override;
  void DoNeedInteraction() override;

 private:
  Engine::Routine ConvertRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
