#pragma once
// Takes landed items of a kind out of a holder and despawns them: one (Single), or one a frame
// until none is left (Multiple). The first pass runs inside its start.
#include <cstdint>

#include "engine/routines/Routine.h"
#include "game/Core/Interactable/Enums/RemoveItemSource.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace Core::Interactable::InteractionBehavior {

class RemoveAllItemsFromHolder_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class RemoveMode : int32_t { Single = 0, Multiple = 1 };

  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> itemsHolder;
  Enums::RemoveItemSource removeSource = Enums::RemoveItemSource::FromHolder;
  RemoveMode removeMode = RemoveMode::Single;
  ::ItemType removeType = ::ItemType::Any;
  bool withVFX = true;
  Engine::RoutineHandle removeRoutine;

  bool IsFromHolder() const { return removeSource == Enums::RemoveItemSource::FromHolder; }

  void DoNeedInteraction() override;

 private:
  Engine::Routine RemoveRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
