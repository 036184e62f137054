#pragma once
// The assistant that goes and stands where a worker is needed: empty-handed, it serves its places'
// needs first come, first served, and stays at a place until that place says the need is over.
// Its own trigger in the place's area is what makes the place work.
#include <optional>
#include <vector>

#include "game/Core/Characters/Assistants/AssistantBehavior.h"

namespace Core::Interactions {
class INeedInteraction;
}

namespace Core::Characters::Assistants {

class AssistantInteractorBehavior : public AssistantBehavior {
 public:
  // One need of a place for an assistant standing at its assistant point. Records are values:
  // the one ending a need is a different, equal record.
  struct InteractionAssistantTask {
    Engine::Ptr<Core::Interactions::INeedInteraction> needPlace;

    InteractionAssistantTask() = default;
    explicit InteractionAssistantTask(Engine::Ptr<Core::Interactions::INeedInteraction> place)
        : needPlace(std::move(place)) {}
    InteractionAssistantTask(const InteractionAssistantTask& other) = default;
    InteractionAssistantTask& operator=(const InteractionAssistantTask& other) = default;

    // Overwrites the place of this record.
    void Create(Engine::Ptr<Core::Interactions::INeedInteraction> place) { needPlace = std::move(place); }
    // Same place, same need; a destroyed place reads as absent.
    bool Equals(const InteractionAssistantTask* other) const { return other && *this == *other; }
    bool operator==(const InteractionAssistantTask& other) const { return needPlace == other.needPlace; }
  };

  std::optional<InteractionAssistantTask> currentTarget;
  std::vector<InteractionAssistantTask> needInteractionPlaces;
  std::vector<Engine::Ptr<Core::Interactions::INeedInteraction>> allWorkPlaces;

  void Init(Assistant* assistant, const std::vector<IAssistantInteractable*>& interactablePlaces,
            const std::vector<IItemSpawner*>& workItemsSpawners,
            const std::vector<IDeletedItemsPlace*>& workDeletedItemPlaces, AssistantSpawner* spawner) override;

  void StartNewTask();
  void MoveToTarget();
  void ReturnToWaitPoint();
  void RestorablePlace_OnSpoiled(InteractionAssistantTask task);
  void RestorablePlace_OnRestored(InteractionAssistantTask task);

 protected:
  void OnDestroy() override;
};

}  // namespace Core::Characters::Assistants
